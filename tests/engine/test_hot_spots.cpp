/*
 * Checks which hot spots the main window shows at each node, and that the table behind them holds
 * together. The fixture test writes a node and its progress flags into modGlobal, makes every hot
 * spot visible, runs SpecialRequests, then compares the visibility and pixel geometry of the panel
 * and the three camera buttons with each case. The table test walks every row of HotSpotRows,
 * tries all progress combinations through HotSpotsAt, and requires that some combination returns
 * that row's own placements. It also requires that each rectangle fits the window and that a panel
 * never shares a row with other placements.
 */
#include "engine/HotSpots.h"
#include "engine/ModGlobal.h"
#include "mainwindow/FrmMain.h"
#include "platform/Controls.h"
#include "tests/support/GameFixture.h"

#include <QRect>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Converts x, y, width and height one at a time, so the expected rectangle is built the same way
// whatever the window's own rounding of a twips rectangle as a whole.
QRect PixelsOf(const QRect& twips)
{
    return {vb::TwipsToPixels(twips.x()), vb::TwipsToPixels(twips.y()), vb::TwipsToPixels(twips.width()),
            vb::TwipsToPixels(twips.height())};
}

// A node is world, position and heading, in the order Place writes them to intWorld, intPosition
// and intFacing.
struct Node {
    int16_t world, position, heading;
};

struct Case {
    const char* what;
    Node node;
    engine::HotSpotFlags progress;  // bad endings, water state, transport door open
    std::optional<QRect> panel;     // imgPanel's rectangle in twips when shown
    // Independent of panel: the camera views case expects no panel and all three buttons.
    bool cameras = false;           // the three camera buttons at their rectangles
};

class HotSpotPlacement : public GameFixture {
protected:
    // Each case first sets all four visible, so a control that SpecialRequests fails to hide makes
    // the case fail instead of passing on a state left by the case before.
    std::vector<vb::VbImage*> AllHotSpots()
    {
        return {frmMain->imgPanel, frmMain->imgRed, frmMain->imgBlue, frmMain->imgGreen};
    }

    // SpecialRequests reads only these globals, so Place must run before it for every case.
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
    const QRect kCodePanelIced(13200, 6600, 2055, 975);
    const QRect kCodePanelMelted(13200, 4980, 2055, 975);
    const QRect kWormholePanel(5880, 6780, 5415, 4455);
    const QRect kShip(1920, 3480, 6495, 3915);
    // Progress written {} leaves the flags at their defaults. Node (11, 10, 1) shows how progress
    // picks between rectangles: water 0 gives the iced panel at top 6600, water 1 or 2 the melted
    // one at 4980, and an open door with bad endings shows none.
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
    // Member pointers let one loop check each camera button by name against its expected
    // rectangle.
    const struct {
        const char* name;
        vb::VbImage* FrmMain::*control;
        QRect twips;
    } kCameras[] = {
        {"imgRed", &FrmMain::imgRed, {780, 7260, 1035, 1035}},
        {"imgBlue", &FrmMain::imgBlue, {1920, 7260, 1035, 1035}},
        {"imgGreen", &FrmMain::imgGreen, {3060, 7260, 1035, 1035}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever the node before showed must go.
        for (vb::VbImage* spot : AllHotSpots())
            vb::SetVisible(*spot, true);
        Place(c.node, c.progress);

        // The call under test: from the node and flags just placed, it shows, hides and moves the
        // hot spots on frmMain.
        modGlobal.SpecialRequests();

        EXPECT_EQ(vb::IsVisible(*frmMain->imgPanel), c.panel.has_value());
        if (c.panel) {
            EXPECT_EQ(frmMain->imgPanel->geometry(), PixelsOf(*c.panel));
        }
        for (const auto& camera : kCameras) {
            // Get yields the FrmMain object, and .* applies the member pointer to reach that
            // button.
            vb::VbImage& button = *(frmMain.Get().*camera.control);
            EXPECT_EQ(vb::IsVisible(button), c.cameras) << camera.name;
            if (c.cameras) {
                EXPECT_EQ(button.geometry(), PixelsOf(camera.twips)) << camera.name;
            }
        }
    }
}

// Every row can be reached: no earlier row of the same node hides it under every progress, and every rectangle lies
// on the 15360 x 11520 twips of the window; two by the right edge reach one pixel past it, as they always have.
TEST(HotSpotTable, EveryRowIsReachableAndLiesOnTheWindow)
{
    // The extra 15 twips let the two rows by the right edge reach one pixel past 15360 and still
    // count as inside.
    const QRect window(0, 0, 15360 + 15, 11520);
    // Two values of bad endings times three water states times two door states gives twelve
    // combinations.
    std::vector<engine::HotSpotFlags> everyProgress;
    for (const bool badEndings : {false, true})
        for (const int16_t water : {int16_t{0}, int16_t{1}, int16_t{2}})
            for (const bool doorOpen : {false, true})
                everyProgress.push_back({badEndings, water, doorOpen});

    for (const engine::HotSpotRow& row : engine::HotSpotRows()) {
        SCOPED_TRACE(testing::Message() << "(" << row.world << ", " << row.position << ", " << row.heading << ")");
        ASSERT_FALSE(row.placements.empty());
        bool reached = false;
        for (const engine::HotSpotFlags& flags : everyProgress) {
            const auto shown = engine::HotSpotsAt(row.world, row.position, row.heading, flags);
            // Compares data pointers, not contents: a row counts as reached only when HotSpotsAt
            // returns this very row's placements. An earlier row of the same node with equal
            // rectangles would therefore still hide it.
            reached |= shown.data() == row.placements.data();
        }
        EXPECT_TRUE(reached);
        for (const engine::HotSpotPlacement& placement : row.placements) {
            const QRect rect(placement.rect.left, placement.rect.top, placement.rect.width, placement.rect.height);
            EXPECT_TRUE(window.contains(rect)) << rect.x() << "," << rect.y() << " " << rect.width() << "x"
                                               << rect.height();
            // Holds both ways: a Panel placement must be its row's only one, and a row with a
            // single placement must be a Panel.
            EXPECT_EQ(placement.control == engine::HotSpotControl::Panel, row.placements.size() == 1);
        }
    }
}

}  // namespace
