/*
 * Tests the main window's quick-travel frame (frmZip with its lblZip entries): which entries a
 * refresh shows for a given progress, the frame's docked and popped-up geometry in twips, how
 * pinning decides whether it stays, where a click on an entry moves the player, and the hover
 * colours. Progress and Apply write six progress flags into modGlobal. ManageZipMenu(0) refreshes
 * the frame, ManageZipMenu(9) pops it up at the seam's cursor, and PopUpZipMenu places it at a
 * given point. The fixture starts a game before each test, so every test begins from the opening
 * position with no progress.
 */
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/GamePaths.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

// A place as the three values the click sets: intWorld, intPosition and intFacing.
struct Node {
    int16_t world, position, heading;
};

// Fields are in Apply's order so cases can set them by position, e.g. {true, 2} sets plantOn and
// powerState and leaves the rest false.
struct Progress {
    bool plantOn = false;
    int16_t powerState = 0;
    bool doorMelted = false;
    bool holoDoor = false;
    bool emergencyLights = false;
    bool transportDoor = false;
};

const Progress kEverything = {true, 2, true, true, true, true};

// All six flags are written on every call, so applying less progress also clears what an earlier
// case set.
void Apply(const Progress& p)
{
    modGlobal.blnPowerPlantOn = p.plantOn;
    modGlobal.intPowerState = p.powerState;
    modGlobal.blnDoorMelted = p.doorMelted;
    modGlobal.blnHoloDoorVisible = p.holoDoor;
    modGlobal.blnEmergencyLights = p.emergencyLights;
    modGlobal.blnTransportDoorOpen = p.transportDoor;
}

// The frame's left, top, width and height in twips.
QRect FrameTwips()
{
    // Each edge is converted on its own from pixels, so the result compares directly with the twip
    // values in the cases.
    const QRect px = frmMain->frmZip->geometry();
    return {vb::PixelsToTwips(px.x()), vb::PixelsToTwips(px.y()), vb::PixelsToTwips(px.width()),
            vb::PixelsToTwips(px.height())};
}

bool FrameShown()
{
    return vb::IsVisible(*frmMain->frmZip);
}

// The text colour as a BGR integer, for comparison with constants such as 0x80C0FF.
uint32_t Colour(int entry)
{
    return vb::BgrFromColor(frmMain->lblZip[entry]->palette().color(QPalette::WindowText));
}

bool HasPanel(const Node& node)
{
    return HasPanelHotSpot(node.world, node.position, node.heading);
}

class QuickTravel : public GameFixture {
protected:
    // The game is started after the fixture's own setup, so the quick-travel state is that of a
    // fresh game.
    void SetUp() override
    {
        GameFixture::SetUp();
        modGlobal.StartTheGame();
    }
};

TEST_F(QuickTravel, TheDockedFrameListsThePlacesProgressHasOpened)
{
    // The entries a refresh shows with no progress at all; each case adds its own to these.
    const std::set<int> first = {0, 1, 8, 9, 11, 12};
    struct StageCase {
        const char* what;
        Progress progress;
        std::set<int> added;
        int height;
        int top;
    };
    // In this order: a later case with less progress shows that nothing is remembered between calls.
    const StageCase cases[] = {
        {"a new game", {}, {}, 1695, 9780},
        {"plant output", {true, 2}, {4}, 2115, 9360},
        {"door melted", {true, 2, true}, {4, 5, 7}, 2595, 8880},
        {"holographic door", {true, 2, true, true}, {4, 5, 7, 6}, 2835, 8640},
        {"emergency lights", {true, 2, true, true, true}, {4, 5, 7, 6, 10, 2}, 3075, 8400},
        {"transport door", kEverything, {4, 5, 7, 6, 10, 2, 3}, 3315, 8160},
        {"plant at full output", {true, 1, true, true, true, true}, {}, 1695, 9780},
        {"plant off with output", {false, 2, true, true, true, true}, {}, 1695, 9780},
        {"door still frozen", {true, 2, false, true, true, true}, {4}, 2115, 9360},
    };
    // The frame's bottom stays at 11475 twips while it grows upward: 9780 + 1695 for the six base
    // entries, 9360 + 2115 with one more. Each further entry adds 240 (2595 for nine, up to 3315
    // for all thirteen).
    for (const StageCase& c : cases) {
        Apply(c.progress);
        frmMain->ManageZipMenu(0);
        std::set<int> expected = first;
        expected.insert(c.added.begin(), c.added.end());
        EXPECT_EQ(ZipEntriesShown(), expected) << c.what;
        EXPECT_EQ(FrameTwips(), QRect(11820, c.top, 3495, c.height)) << c.what;
    }
}

TEST_F(QuickTravel, EveryPlaceButThePowerPlantShowsItsAccessLetterUnderlined)
{
    // Every entry is drawn with and without its access letter; only entry 8 must look the same
    // both ways.
    for (int i = 0; i <= 12; ++i) {
        vb::VbLabel& label = *frmMain->lblZip[i];
        const QString caption = label.Caption();
        const QImage drawn = label.grab().toImage();
        label.SetCaption(vb::CaptionText(caption));  // the same text, no access letter
        const QImage unmarked = label.grab().toImage();
        // The caption is restored so the label is left as it was found.
        label.SetCaption(caption);
        EXPECT_EQ(drawn != unmarked, i != 8) << "lblZip(" << i << ") " << caption.toStdString();
    }
}

TEST_F(QuickTravel, ARefreshShowsOnlyAPinnedFrameAndLeavesAnUnpinnedOneAsItWas)
{
    EXPECT_FALSE(FrameShown()) << "the start of a game shows no unpinned frame";

    // An unpinned frame is first popped up away from its dock, then refreshed, so the check below
    // shows the refresh moved it to 11820, 9780.
    frmMain->PopUpZipMenu(frmMain->mapToGlobal(QPoint(10, 10)));
    frmMain->ManageZipMenu(0);
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(FrameTwips().topLeft(), QPoint(11820, 9780)) << "a refresh docks the frame";

    modGlobal.blnPinZipMenu = true;
    // The pinned frame is hidden by hand, so only the refresh can bring it back.
    vb::SetVisible(*frmMain->frmZip, false);
    frmMain->ManageZipMenu(0);
    EXPECT_TRUE(FrameShown());
}

TEST_F(QuickTravel, ThePopUpStaysWhollyInsideTheWindow)
{
    struct PopUpCase {
        const char* what;
        Progress progress;
        QPoint cursor;  // pixels in the window
        QPoint at;      // twips
    };
    // Here a pixel is 15 twips (100, 200 becomes 1500, 3000), and the frame is kept inside 15360
    // by 11520 twips. Near the right edge, for example, its left becomes 15360 − 3495 = 11865; a
    // cursor above and left of the window clamps to 0, 0.
    const PopUpCase cases[] = {
        {"at the mouse", {}, {100, 200}, {1500, 3000}},
        {"near the right edge", {}, {1000, 300}, {15360 - 3495, 4500}},
        {"near the bottom", {}, {300, 760}, {4500, 11520 - 1695}},
        {"near the bottom, taller", kEverything, {300, 760}, {4500, 11520 - 3315}},
        {"in the far corner", kEverything, {1023, 767}, {15360 - 3495, 11520 - 3315}},
        {"above and left of the window", {}, {-40, -10}, {0, 0}},
    };
    for (const PopUpCase& c : cases) {
        Apply(c.progress);
        frmMain->ManageZipMenu(0);
        // The size comes from a refresh for the case's progress; the frame is then hidden, so the
        // pop-up must both show it and keep that size.
        const QSize size = FrameTwips().size();
        vb::SetVisible(*frmMain->frmZip, false);
        frmMain->PopUpZipMenu(frmMain->mapToGlobal(c.cursor));
        EXPECT_EQ(FrameTwips(), QRect(c.at, size)) << c.what;
        EXPECT_TRUE(FrameShown()) << c.what;
    }
}

TEST_F(QuickTravel, ModeNinePopsTheFrameUpAtTheMouseWithItsNewSize)
{
    struct PointerCase {
        const char* what;
        Progress progress;
        QPoint pointer;  // pixels in the window
        QRect frame;     // twips
    };
    const PointerCase cases[] = {
        {"everything open, in the far corner", kEverything, {1000, 760}, {15360 - 3495, 11520 - 3315, 3495, 3315}},
        {"a new game, at the mouse", {}, {100, 200}, {1500, 3000, 3495, 1695}},
        {"the plant on, off the top left", {true, 2}, {-5, -30}, {0, 0, 3495, 2115}},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Apply(c.progress);
        vb::SetVisible(*frmMain->frmZip, false);
        tst::Seams().cursor.position = frmMain->mapToGlobal(c.pointer);
        // With no refresh first, the frame must take the size of the current progress in this same
        // call: 2115 high for the last case.
        frmMain->ManageZipMenu(9);
        EXPECT_EQ(FrameTwips(), c.frame);
        EXPECT_TRUE(FrameShown()) << "popped up without being pinned";
    }
    // The last case's progress leaves seven entries: the six base ones and entry 4.
    EXPECT_EQ(ZipEntriesShown().size(), 7u);
}

TEST_F(QuickTravel, EachPlaceTakesThePlayerThere)
{
    struct TargetCase {
        int16_t entry;
        int16_t waterState;
        Node target;
    };
    // Entry 2's target depends on intWaterState: states 0 and 2 lead to one spot, state 1 to
    // another.
    const TargetCase cases[] = {
        {0, 0, {3, 7, 2}},   {1, 0, {2, 5, 1}},   {3, 0, {12, 1, 4}},  {4, 0, {8, 13, 1}},  {5, 0, {8, 3, 2}},
        {6, 0, {10, 5, 4}},  {7, 0, {9, 4, 4}},   {8, 0, {5, 5, 2}},   {9, 0, {7, 5, 2}},   {10, 0, {6, 1, 4}},
        {11, 0, {2, 11, 1}}, {12, 0, {1, 2, 3}},
        // The wormhole laboratory: under ice, under water and drained.
        {2, 0, {11, 12, 1}}, {2, 1, {11, 2, 4}},  {2, 2, {11, 12, 1}},
    };
    Apply(kEverything);
    for (const TargetCase& c : cases) {
        const std::string what = "entry " + std::to_string(c.entry) + ", water " + std::to_string(c.waterState);
        modGlobal.intWaterState = c.waterState;
        // Each value is set so the click's effect shows: the ahead table is filled with −1, the
        // image name cleared, the transition set to 3 and both controls shown.
        modGlobal.intAhead.Fill(-1);
        modTransition.strCurrentImage.clear();
        modTransition.intTransition = 3;
        vb::SetVisible(*frmMain->imgPanel, true);
        vb::SetVisible(*frmMain->frmZip, true);

        frmMain->lblZip_Click(c.entry);

        EXPECT_EQ(modGlobal.intWorld, c.target.world) << what;
        EXPECT_EQ(modGlobal.intPosition, c.target.position) << what;
        EXPECT_EQ(modGlobal.intFacing, c.target.heading) << what;
        // The click names the place's image; loading it must succeed and leave that name as it
        // was.
        const QString shown = modTransition.strCurrentImage;
        EXPECT_TRUE(modTransition.LoadImage()) << what << ": the place must be pictured";
        EXPECT_EQ(shown.toStdString(), modTransition.strCurrentImage.toStdString()) << what;
        EXPECT_EQ(modTransition.intTransition, 3) << what;
        EXPECT_FALSE(FrameShown()) << what;

        EXPECT_EQ(vb::IsVisible(*frmMain->imgPanel), HasPanel(c.target)) << what << ": hot spots of the new place";

        // The table the click loaded must equal the one read afresh from the target world's
        // location file.
        const auto loaded = AheadTable();
        modGlobal.LoadLocationFile(modGlobal.LocationFilePath(c.target.world));
        EXPECT_EQ(loaded, AheadTable()) << what << ": the area's own ahead table";
    }
}

TEST_F(QuickTravel, APlaceWithoutAPictureStillMovesThePlayer)
{
    // The test works in a private copy of the game folder, so deleting a picture leaves the shared
    // folder whole.
    TempGameFolder own;
    vb::SetGameFolder(own.path());
    modGlobal.strAppPath = vb::AppPath();
    modGlobal.StartTheGame();
    // Take the cafeteria's picture away, then go back to the crater.
    const Node cafeteria = {3, 7, 2};
    // This first click only learns the cafeteria's image name so its file can be removed; the game
    // is then restarted at the crater.
    frmMain->lblZip_Click(0);
    ASSERT_TRUE(QFile::remove(vb::ResolveGamePath(modTransition.strCurrentImage)));
    modGlobal.StartTheGame();
    const QString crater = modTransition.strCurrentImage;
    // The panel is set to the opposite of what the cafeteria needs, so the check below shows the
    // click still updated it.
    vb::SetVisible(*frmMain->imgPanel, !HasPanel(cafeteria));
    vb::SetVisible(*frmMain->frmZip, true);

    frmMain->lblZip_Click(0);
    EXPECT_EQ(modGlobal.intWorld, cafeteria.world);
    EXPECT_EQ(modGlobal.intPosition, cafeteria.position);
    EXPECT_EQ(modGlobal.intFacing, cafeteria.heading);
    // With the picture gone, the crater's image stays current while the position still changes.
    EXPECT_EQ(modTransition.strCurrentImage, crater);
    EXPECT_EQ(vb::IsVisible(*frmMain->imgPanel), HasPanel(cafeteria)) << "the rest of the click still runs";
    EXPECT_FALSE(FrameShown());
}

TEST_F(QuickTravel, OnlyAPinnedFrameSurvivesAPlaceOrAClickOnTheBareWindow)
{
    // Clicks as the player makes them: on an entry, and on the window where no control stands.
    const auto clickEntry = [](int entry) { QTest::mouseClick(frmMain->lblZip[entry], Qt::LeftButton); };
    const auto clickWindow = [] { QTest::mouseClick(&*frmMain, Qt::LeftButton, {}, QPoint(512, 4)); };

    modGlobal.blnPinZipMenu = true;
    frmMain->ManageZipMenu(0);
    // Entry 11 moves the player to position 11, and the pinned frame stays up.
    clickEntry(11);
    EXPECT_EQ(modGlobal.intPosition, 11);
    EXPECT_TRUE(FrameShown());
    clickWindow();
    EXPECT_TRUE(FrameShown());

    modGlobal.blnPinZipMenu = false;
    clickWindow();
    // Unpinned, a left click on bare window hides the frame.
    EXPECT_FALSE(FrameShown());

    frmMain->PopUpZipMenu(frmMain->mapToGlobal(QPoint(10, 10)));
    QTest::mouseClick(&*frmMain, Qt::RightButton, {}, QPoint(512, 4));
    EXPECT_TRUE(FrameShown()) << "only the left button clicks";
    clickEntry(12);
    // Entry 12 leads to world 1, and the unpinned frame closes.
    EXPECT_EQ(modGlobal.intWorld, 1);
    EXPECT_FALSE(FrameShown());
}

TEST_F(QuickTravel, TheEntryUnderTheMouseLightsUpAndTheOthersTakeTheirFloorsColour)
{
    constexpr uint32_t kFirstFloor = 0x80C0FF;
    constexpr uint32_t kBasement = 0xFFC0C0;
    constexpr uint32_t kLit = 0x80FFFF;
    const auto expectLit = [&](int lit) {
        for (int i = 0; i <= 12; ++i) {
            // Entries 2 to 7 take the basement colour and all others the first-floor colour.
            const uint32_t rest = i >= 2 && i <= 7 ? kBasement : kFirstFloor;
            EXPECT_EQ(Colour(i), i == lit ? kLit : rest) << "entry " << i << " with " << lit << " lit";
        }
    };
    // −1 matches no entry, so every entry must show its floor's colour.
    expectLit(-1);

    frmMain->lblZip_MouseMove(2);
    expectLit(2);

    // A real move over another entry: the first one goes back to its floor's colour.
    vb::VbLabel& power = *frmMain->lblZip[8];
    // A real event sent to entry 8 checks that the label's own mouse-move wiring lights it, and
    // that entry 2 goes back to its floor's colour.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), power.mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&power, &move);
    expectLit(8);
}

}  // namespace
