/*
 * Tests that ModGlobal::SpecialRequests shows the right hot spot for the current node and
 * progress, and that the engine's hot spot table is consistent. Place writes a node and progress
 * flags into modGlobal, SpecialRequests reads them, and the tests then check which of imgPanel and
 * the three camera buttons are visible and where. Expected rectangles are written in twips and
 * turned into pixels by PixelsOf before they are compared with control geometry. The last test
 * skips the form and checks every table row through engine::HotSpotsAt, trying each combination of
 * progress flags.
 */
#include "engine/HotSpots.h"
#include "engine/ModGlobal.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "windows/mainwindow/FrmMain.h"

#include <QRect>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Converts each of the four components on its own with vb::TwipsToPixels, so width and height are
// converted as lengths rather than found from the converted corners.
QRect PixelsOf(const QRect& twips)
{
    return {vb::TwipsToPixels(twips.x()), vb::TwipsToPixels(twips.y()), vb::TwipsToPixels(twips.width()),
            vb::TwipsToPixels(twips.height())};
}

// A location as the three indices Place copies into modGlobal.intWorld, intPosition and intFacing.
struct Node {
    int16_t world, position, heading;
};

// One expectation: at node with progress, imgPanel is visible exactly when panel holds a
// rectangle, and the camera buttons are visible exactly when cameras is true.
struct Case {
    const char* what;
    Node node;
    engine::HotSpotFlags progress;  // bad endings, water state, transport door open
    std::optional<QRect> panel;     // imgPanel's rectangle in twips when shown
    bool cameras = false;           // the three camera buttons at their rectangles
};

class HotSpotPlacement : public GameFixture {
protected:
    // The four images a hot spot can use; the first test makes all of them visible before each
    // case, so a case expecting a hidden control shows that SpecialRequests hid it.
    std::vector<vb::VbImage*> AllHotSpots()
    {
        return {frmMain->imgPanel, frmMain->imgRed, frmMain->imgBlue, frmMain->imgGreen};
    }

    // Sets only these six globals and does not call SpecialRequests; each test calls it after
    // Place.
    void Place(const Node& node, const engine::HotSpotFlags& progress)
    {
        modGlobal.intWorld = node.world;
        modGlobal.intPosition = node.position;
        modGlobal.intFacing = node.heading;
        modGlobal.blnBadEndings = progress.badEndings;
        modGlobal.intWaterState = progress.waterState;
        modGlobal.blnTransportDoorOpen = progress.transportDoorOpen;
    }
};

TEST_F(HotSpotPlacement, EachNodeShowsItsOwnHotSpotAndHidesTheRest)
{
    // The two code panel rectangles differ only in their top, 6600 against 4980 twips; both the
    // water and the drained cases expect the melted one.
    const QRect kCodePanelIced(13200, 6600, 2055, 975);
    const QRect kCodePanelMelted(13200, 4980, 2055, 975);
    const QRect kWormholePanel(5880, 6780, 5415, 4455);
    const QRect kShip(1920, 3480, 6495, 3915);
    // Conditioned nodes appear under several progress values: the ship shows only with bad
    // endings, the wormhole panel shows here only with water state 2, and the door code panel
    // hides once the door is open. The last three rows expect nothing at a panel's position under
    // another heading, at the cameras' position under another heading and at no area.
    const Case cases[] = {
        {"data panel in the canyon", {2, 11, 2}, {}, QRect(5280, 4860, 855, 975)},
        {"at the window's left edge", {2, 11, 3}, {}, QRect(0, 4620, 675, 1455)},
        {"one pixel in from the left", {10, 4, 1}, {}, QRect(15, 5280, 4275, 3795)},
        {"the plant console, whatever the progress", {5, 5, 2}, {true, 2, true}, QRect(5160, 8040, 5475, 1935)},
        {"the last row", {12, 2, 3}, {}, QRect(6600, 3360, 1755, 2295)},
        {"camera views", {9, 1, 4}, {}, std::nullopt, true},
        {"the dead desk panel beside the cameras", {9, 1, 2}, {}, QRect(12060, 6240, 1815, 1695)},
        {"the ship with bad endings", {1, 1, 3}, {true, 0, false}, kShip},
        {"the ship without bad endings", {1, 1, 3}, {false, 2, true}, std::nullopt},
        {"the wormhole panel drained", {11, 12, 1}, {false, 2, false}, kWormholePanel},
        {"the wormhole panel drained, door open", {11, 12, 1}, {false, 2, true}, kWormholePanel},
        {"the wormhole panel iced", {11, 12, 1}, {true, 0, false}, std::nullopt},
        {"the wormhole panel under water", {11, 12, 1}, {true, 1, false}, std::nullopt},
        {"the door code panel, iced", {11, 10, 1}, {false, 0, false}, kCodePanelIced},
        {"the door code panel, water", {11, 10, 1}, {false, 1, false}, kCodePanelMelted},
        {"the door code panel, drained", {11, 10, 1}, {false, 2, false}, kCodePanelMelted},
        {"the door open, iced", {11, 10, 1}, {true, 0, true}, std::nullopt},
        {"the door open, drained", {11, 10, 1}, {true, 2, true}, std::nullopt},
        {"the start node", {1, 1, 1}, {true, 2, true}, std::nullopt},
        {"a panel node's position at another heading", {2, 11, 1}, {}, std::nullopt},
        {"the cameras' position facing the holographic door", {9, 1, 1}, {}, std::nullopt},
        {"no area", {0, 0, 0}, {}, std::nullopt},
    };
    // Member pointers let one loop fetch each button from the form and compare it with its own
    // rectangle; name labels any failure.
    const struct {
        const char* name;
        vb::VbImage* FrmMain::*control;
        QRect twips;
    } kCameras[] = {
        {"imgRed", &FrmMain::imgRed, {780, 7260, 1035, 1035}},
        {"imgBlue", &FrmMain::imgBlue, {1920, 7260, 1035, 1035}},
        {"imgGreen", &FrmMain::imgGreen, {3060, 7260, 1035, 1035}},
    };

    // All cases share one fixture in order, so only what this loop resets and Place writes is
    // fresh for each case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever the node before showed must go.
        for (vb::VbImage* spot : AllHotSpots())
            vb::SetVisible(*spot, true);
        Place(c.node, c.progress);

        // The call under test; everything checked below follows from the globals just set.
        modGlobal.SpecialRequests();

        // Geometry is checked only when the panel is expected to show; a hidden panel's rectangle
        // is not part of the expectation.
        EXPECT_EQ(vb::IsVisible(*frmMain->imgPanel), c.panel.has_value());
        if (c.panel) {
            EXPECT_EQ(frmMain->imgPanel->geometry(), PixelsOf(*c.panel));
        }
        for (const auto& camera : kCameras) {
            // frmMain.Get() gives the FrmMain object, and .* applies the stored member pointer to
            // reach the button.
            vb::VbImage& button = *(frmMain.Get().*camera.control);
            EXPECT_EQ(vb::IsVisible(button), c.cameras) << camera.name;
            if (c.cameras) {
                EXPECT_EQ(button.geometry(), PixelsOf(camera.twips)) << camera.name;
            }
        }
    }
}

// Every row of the table, as the table gives it: a node without a condition shows its rectangle whatever the
// progress; the conditioned rows are checked above and here under each of their cases.
TEST_F(HotSpotPlacement, EveryRowOfTheTableShowsItsRectangle)
{
    // row is the table's row number and is used only in trace messages; rows 1, 39 and 40 depend
    // on progress and are checked in the conditioned list below.
    struct Row {
        int row;
        Node node;
        QRect twips;  // Left, Top, Width, Height
    };
    const Row rows[] = {
        {2, {2, 11, 2}, {5280, 4860, 855, 975}},     {3, {2, 12, 3}, {1980, 4920, 615, 975}},
        {4, {3, 4, 4}, {7440, 5760, 975, 1215}},     {5, {3, 7, 3}, {3000, 4080, 1335, 1755}},
        {6, {3, 12, 4}, {4980, 4980, 675, 855}},     {7, {3, 13, 3}, {2460, 3660, 1575, 2175}},
        {8, {3, 11, 3}, {8880, 4260, 1215, 1575}},   {9, {2, 9, 1}, {13440, 4860, 555, 1095}},
        {10, {2, 11, 3}, {0, 4620, 675, 1455}},      {11, {3, 6, 2}, {14160, 4620, 975, 1215}},
        {12, {3, 13, 2}, {14340, 4260, 975, 1575}},  {13, {4, 1, 3}, {13920, 4500, 1395, 1695}},
        {14, {4, 1, 4}, {0, 4800, 435, 1395}},       {15, {4, 6, 4}, {7620, 4740, 435, 1335}},
        {16, {5, 1, 3}, {14040, 3960, 915, 1815}},   {17, {5, 5, 2}, {5160, 8040, 5475, 1935}},
        {18, {6, 1, 2}, {14880, 4680, 495, 1215}},   {19, {6, 1, 3}, {1800, 4680, 915, 1215}},
        {20, {7, 1, 4}, {1560, 4020, 1515, 1815}},   {21, {7, 9, 1}, {5220, 4140, 4935, 1875}},
        {22, {8, 13, 1}, {10680, 6600, 1875, 1335}}, {23, {8, 12, 1}, {1440, 6780, 2355, 1575}},
        {24, {8, 14, 3}, {6720, 5760, 1575, 615}},   {25, {8, 8, 3}, {12780, 5340, 2475, 1275}},
        {27, {9, 3, 3}, {11820, 6480, 3375, 1935}},  {28, {9, 2, 3}, {2820, 6540, 3375, 1935}},
        {29, {9, 1, 2}, {12060, 6240, 1815, 1695}},  {30, {9, 4, 4}, {2640, 6180, 1335, 1455}},
        {31, {10, 3, 3}, {120, 1260, 2475, 3135}},   {32, {10, 3, 2}, {12900, 2220, 1395, 2535}},
        {33, {10, 4, 1}, {15, 5280, 4275, 3795}},    {34, {10, 4, 3}, {3240, 3420, 1395, 1695}},
        {35, {10, 5, 1}, {10620, 3180, 1455, 1815}}, {36, {10, 5, 4}, {3120, 5220, 9255, 2895}},
        {37, {10, 6, 3}, {11040, 5160, 4275, 2415}}, {38, {10, 6, 2}, {2520, 960, 1515, 3495}},
        {41, {12, 1, 4}, {780, 4140, 1035, 1515}},   {42, {12, 1, 3}, {14760, 4140, 615, 1575}},
        {43, {12, 2, 3}, {6600, 3360, 1755, 2295}},
    };
    // No progress at all and every progress set: a row without a condition must give the same
    // rectangle under both.
    const engine::HotSpotFlags kNothing{false, 0, false};
    const engine::HotSpotFlags kEverything{true, 2, true};
    for (const Row& row : rows) {
        for (const engine::HotSpotFlags& progress : {kNothing, kEverything}) {
            // The two passes are told apart by badEndings, the one flag that differs between them.
            SCOPED_TRACE(testing::Message() << "row " << row.row << (progress.badEndings ? " with progress" : ""));
            Place(row.node, progress);
            modGlobal.SpecialRequests();
            // Unlike the first test, visibility is not reset here, so this checks what
            // SpecialRequests leaves after the previous row.
            EXPECT_TRUE(vb::IsVisible(*frmMain->imgPanel));
            EXPECT_EQ(frmMain->imgPanel->geometry(), PixelsOf(row.twips));
            for (vb::VbImage* camera : {frmMain->imgRed, frmMain->imgBlue, frmMain->imgGreen})
                EXPECT_FALSE(vb::IsVisible(*camera));
        }
    }

    // The conditioned rows under each of their cases.
    const Case conditioned[] = {
        {"row 1 with bad endings", {1, 1, 3}, {true, 0, false}, QRect(1920, 3480, 6495, 3915)},
        {"row 1 without", {1, 1, 3}, {false, 2, true}, std::nullopt},
        {"row 39 drained", {11, 12, 1}, {false, 2, false}, QRect(5880, 6780, 5415, 4455)},
        {"row 39 iced", {11, 12, 1}, {true, 0, false}, std::nullopt},
        {"row 39 under water", {11, 12, 1}, {true, 1, true}, std::nullopt},
        {"row 40 closed, iced", {11, 10, 1}, {false, 0, false}, QRect(13200, 6600, 2055, 975)},
        {"row 40 closed, water", {11, 10, 1}, {false, 1, false}, QRect(13200, 4980, 2055, 975)},
        {"row 40 closed, drained", {11, 10, 1}, {true, 2, false}, QRect(13200, 4980, 2055, 975)},
        {"row 40 open", {11, 10, 1}, {false, 0, true}, std::nullopt},
    };
    // Each conditioned row is checked under the flags that show it and under ones that hide it.
    for (const Case& c : conditioned) {
        SCOPED_TRACE(c.what);
        Place(c.node, c.progress);
        modGlobal.SpecialRequests();
        EXPECT_EQ(vb::IsVisible(*frmMain->imgPanel), c.panel.has_value());
        if (c.panel) {
            EXPECT_EQ(frmMain->imgPanel->geometry(), PixelsOf(*c.panel));
        }
    }
}

// Every row can be reached: no earlier row of the same node hides it under every progress, and every rectangle lies
// on the 15360 x 11520 twips of the window; two by the right edge reach one pixel past it, as they always have.
TEST(HotSpotTable, EveryRowIsReachableAndLiesOnTheWindow)
{
    // Widened by 15 twips on the right so that the two rectangles ending one pixel past the edge,
    // such as left 14760 plus width 615 giving 15375, still count as contained.
    const QRect window(0, 0, 15360 + 15, 11520);
    // All 2 x 3 x 2 = 12 combinations of bad endings, water state and door state.
    std::vector<engine::HotSpotFlags> everyProgress;
    for (const bool badEndings : {false, true})
        for (const int16_t water : {int16_t{0}, int16_t{1}, int16_t{2}})
            for (const bool doorOpen : {false, true})
                everyProgress.push_back({badEndings, water, doorOpen});

    // Walks the engine's own table, not the hand-written lists above, so a row added there is
    // covered here too.
    for (const engine::HotSpotRow& row : engine::HotSpotRows()) {
        SCOPED_TRACE(testing::Message() << "(" << row.world << ", " << row.position << ", " << row.heading << ")");
        // ASSERT ends the whole test at the first empty row, not just this iteration.
        ASSERT_FALSE(row.placements.empty());
        bool reached = false;
        for (const engine::HotSpotFlags& flags : everyProgress) {
            const auto shown = engine::HotSpotsAt(row.world, row.position, row.heading, flags);
            // A row counts as reached only when the returned sequence points at this row's own
            // storage; an earlier row with equal rectangles answering first does not count.
            reached |= shown.data() == row.placements.data();
        }
        EXPECT_TRUE(reached);
        for (const engine::HotSpotPlacement& placement : row.placements) {
            // The table's rectangles are in twips, like window, so no pixel conversion is needed.
            const QRect rect(placement.rect.left, placement.rect.top, placement.rect.width, placement.rect.height);
            EXPECT_TRUE(window.contains(rect)) << rect.x() << "," << rect.y() << " " << rect.width() << "x"
                                               << rect.height();
            // A placement is the panel exactly when its row has a single placement, so one-entry
            // rows must be the panel and rows of several entries, the camera buttons, must hold no
            // panel.
            EXPECT_EQ(placement.control == engine::HotSpotControl::Panel, row.placements.size() == 1);
        }
    }
}

}  // namespace
