/*
 * Tests the main window's panel hot spot: one click must open the form for the player's location,
 * run that form's set-up, leave the player in place and refresh the zip menu, and recap movies
 * must play once after their machine. The HotSpotDispatch fixture starts a new game with
 * transitions off and the zip menu pinned. Place puts the player at a node and hides the zip
 * frame, so its visibility after the click shows the dispatch refreshed it. Open registers modal
 * expectations with the test seams before clicking, first the form and then any movie. Recaps
 * turns recaps on, and MissingFile moves a movie file away to test retries and fallbacks.
 */
#include "engine/FrmSequence.h"
#include "engine/GameState.h"
#include "engine/ModCamera.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModMovies.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "engine/ModWormhole.h"
#include "mainwindow/FrmDecide.h"
#include "mainwindow/FrmMain.h"
#include "panels/FrmPanel.h"
#include "platform/Controls.h"
#include "puzzles/artilect/FrmCommunications.h"
#include "puzzles/artilect/FrmDeadPanel.h"
#include "puzzles/artilect/FrmLPCharlie.h"
#include "puzzles/power/FrmHeater.h"
#include "puzzles/power/FrmLPPlant.h"
#include "puzzles/power/FrmWormhole.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"

#include <QDialog>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A player location, passed to PlacePlayer as world, position and heading in that order.
struct Node {
    int16_t world, position, heading;
};

// Formats a node for SCOPED_TRACE, e.g. {2, 9, 1} gives "(2, 9, 1)", so a failing row names its
// location.
std::string Name(const Node& node)
{
    return "(" + std::to_string(node.world) + ", " + std::to_string(node.position) + ", " +
           std::to_string(node.heading) + ")";
}

class HotSpotDispatch : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        modGlobal.blnUseTransitions = false;
        ResetForNewGame();
        modGlobal.StartTheGame();
        // Pinned and hidden: the frame shows again exactly when the dispatch refreshes it.
        modGlobal.blnPinZipMenu = true;
    }

    // Loads the image and runs the special requests as at a real arrival, then hides the zip frame
    // last, so only the click under test can make it visible again.
    static void Place(const Node& node)
    {
        PlacePlayer(node.world, node.position, node.heading);
        modTransition.LoadImage();
        modGlobal.SpecialRequests();
        vb::SetVisible(*frmMain->frmZip, false);
    }

    static bool ZipMenuRefreshed() { return vb::IsVisible(*frmMain->frmZip); }

    // Expects the movie window to come up for the movie file (after the program folder) and be closed.
    static void ExpectMovie(const QString& relativePath)
    {
        // The handler runs when frmSequence is shown modally: the movie file must be the program
        // folder plus the relative path, e.g. strAppPath + "movies\\recap1.CRM", and the play
        // timer must already be running; hiding the dialog ends the modal show.
        tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [relativePath](QDialog& movie) {
            EXPECT_EQ(modMovies.strMovieFile, modGlobal.strAppPath + relativePath);
            EXPECT_TRUE(frmSequence->tmrPlay->Enabled());
            movie.hide();
        });
    }

    // Opens the hot spot at `node`, expecting `form` to be shown; `whileShown` checks its set-up. A `movie`
    // (after the program folder) must follow the form.
    static void Open(const Node& node, const QString& form, const std::function<void()>& whileShown = {},
                     const QString& movie = {})
    {
        Place(node);
        // Registered before the click because the form is shown modally during imgPanel_Click;
        // hiding it ends that show so the click can return.
        tst::Seams().modal.Expect(form, [&](QDialog& shown) {
            if (whileShown)
                whileShown();
            shown.hide();
        });
        // No movie expectation is set for an empty path, so any movie shown by that click is
        // unexpected.
        if (!movie.isEmpty())
            ExpectMovie(movie);
        frmMain->imgPanel_Click();
    }
};

// Values a previous visit may have left behind, which the set-up of each panel must replace.
void LeaveStaleValues()
{
    // 99 is no row's panel number, so ExpectDataPanel passes only if the frmPanel set-up wrote
    // intPanel.
    modText.intPanel = 99;
    modGlobal.intPlantMenuMode = 0;
    modGlobal.intPlantMenu = 4;
    modCharlie.intCharlieComment = 7;
    modCharlie.intDoorUnlockStep = 33;
    modCharlie.intCharlieSetting8000 = 1;
    modCharlie.intCharlieSetting100 = 1;
    modCharlie.intCharlieSetting20 = 1;
    modWormhole.intSecureCursor = 5;
    modWormhole.intWormBootStep = 120;
    frmWormhole->tmrBootPanel->SetEnabled(true);
    for (vb::VbImage* button : {frmWormhole->imgGreen, frmWormhole->imgBlue, frmWormhole->imgRed})
        vb::SetVisible(*button, false);
    modHeater.blnDrainSelected = true;
    modHeater.blnSurgeSelected = true;
    modHeater.blnVarianceSelected = true;
    // Any colour other than 0xFF8080, which ExpectHeater requires of every selector.
    frmHeater->shpSurge->SetFillColor(0x0000FF);
    // The gallery left open.
    FrmDeadPanel& dead = *frmDeadPanel;
    for (QWidget* control : std::initializer_list<QWidget*>{dead.lblMenu(0), dead.lblDoor(0), dead.lblDoor(1),
                                                            dead.lblDead})
        vb::SetVisible(*control, false);
    for (QWidget* control :
         std::initializer_list<QWidget*>{dead.lblGallery(0), dead.lblGallery(1), dead.imgArt, dead.imgRed})
        vb::SetVisible(*control, true);
    // ExpectDeadPanel needs x() * 15 == 2880, i.e. x of 192, so a panel that skips its set-up
    // keeps 400 and fails.
    dead.imgArt->move(400, 104);
}

void ExpectDataPanel(int16_t panel)
{
    EXPECT_EQ(modText.intPanel, panel);
}

void ExpectPlantConsole()
{
    EXPECT_EQ(modGlobal.intPlantMenuMode, 1);
    EXPECT_EQ(modGlobal.intPlantMenu, 0);
}

void ExpectArtilectPanel()
{
    EXPECT_EQ(modCharlie.intCharlieComment, 1);
    EXPECT_EQ(modCharlie.intCharlieSetting8000, 8000);
    EXPECT_EQ(modCharlie.intCharlieSetting100, 100);
    EXPECT_EQ(modCharlie.intCharlieSetting20, 20);
    EXPECT_EQ(modCharlie.intDoorUnlockStep, 0);
    EXPECT_EQ(frmLPCharlie->lblDoorCheck->Caption(), QStringLiteral("LOCKED")) << "a new game's door is locked";
}

void ExpectDeadPanel()
{
    const FrmDeadPanel& dead = *frmDeadPanel;
    // The main dispatch test runs with blnTransporterOn false; the red-button test below covers
    // the other case.
    EXPECT_FALSE(vb::IsVisible(*dead.imgRed)) << "the transporter is off";
    for (const QWidget* control : std::initializer_list<const QWidget*>{dead.lblMenu(0), dead.lblDoor(0),
                                                                        dead.lblDoor(1), dead.lblDead})
        EXPECT_TRUE(vb::IsVisible(*control));
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{dead.lblGallery(0), dead.lblGallery(1), dead.imgArt})
        EXPECT_FALSE(vb::IsVisible(*control));
    EXPECT_EQ(dead.imgArt->x() * 15, 2880);
}

void ExpectHeater()
{
    EXPECT_FALSE(modHeater.blnDrainSelected);
    EXPECT_FALSE(modHeater.blnSurgeSelected);
    EXPECT_FALSE(modHeater.blnVarianceSelected);
    for (const vb::VbShape* selector : {frmHeater->shpPowerDrain, frmHeater->shpSurge, frmHeater->shpVariance})
        EXPECT_EQ(selector->FillColor(), 0xFF8080u);
    EXPECT_EQ(frmHeater->lblPowerCheck->Caption(), QStringLiteral("LEVEL 2")) << "InitializeForm shows the level";
}

void ExpectWormholePanel()
{
    EXPECT_EQ(modWormhole.intSecureCursor, 0);
    EXPECT_EQ(modWormhole.intWormBootStep, 0);
    EXPECT_FALSE(frmWormhole->tmrBootPanel->Enabled());
    for (const vb::VbImage* button : {frmWormhole->imgGreen, frmWormhole->imgBlue, frmWormhole->imgRed})
        EXPECT_TRUE(vb::IsVisible(*button));
    // A new game's code blocks are dark grey.
    EXPECT_EQ(vb::BgrFromColor(frmWormhole->lblSecureBlock(4)->palette().color(QPalette::Window)), 0x404040u);
}

TEST_F(HotSpotDispatch, EveryNodeOpensItsPanelWithItsSetUpAndRefreshesTheZipMenu)
{
    struct Row {
        Node node;
        const char* form;
        std::function<void()> setUp;
    };
    // Builds a row's set-up check, e.g. data(4) checks that modText.intPanel is 4.
    const auto data = [](int16_t panel) { return [panel] { ExpectDataPanel(panel); }; };
    // Heading counts as much as position: (10, 4, 1) opens frmHeater while (10, 4, 3) opens data
    // panel 9, and several nodes share one panel.
    const Row rows[] = {
        {{2, 9, 1}, "frmPanel", data(1)},
        {{2, 11, 2}, "frmPanel", data(1)},
        {{2, 11, 3}, "frmPanel", data(1)},
        {{2, 12, 3}, "frmPanel", data(1)},
        {{3, 4, 4}, "frmPanel", data(2)},
        {{3, 6, 2}, "frmPanel", data(4)},
        {{3, 7, 3}, "frmPanel", data(4)},
        {{4, 1, 3}, "frmPanel", data(4)},
        {{4, 1, 4}, "frmPanel", data(4)},
        {{4, 6, 4}, "frmPanel", data(4)},
        {{3, 12, 4}, "frmPanel", data(5)},
        {{3, 13, 2}, "frmPanel", data(5)},
        {{3, 13, 3}, "frmPanel", data(5)},
        {{5, 1, 3}, "frmPanel", data(5)},
        {{3, 11, 3}, "frmPanel", data(7)},
        {{7, 1, 4}, "frmPanel", data(7)},
        {{5, 5, 2}, "frmLPPlant", ExpectPlantConsole},
        {{6, 1, 2}, "frmPanel", data(20)},
        {{6, 1, 3}, "frmPanel", data(20)},
        {{8, 12, 1}, "frmLPCharlie", ExpectArtilectPanel},
        {{8, 13, 1}, "frmLPCharlie", ExpectArtilectPanel},
        {{9, 1, 2}, "frmDeadPanel", ExpectDeadPanel},
        {{9, 2, 3}, "frmDeadPanel", ExpectDeadPanel},
        {{9, 3, 3}, "frmDeadPanel", ExpectDeadPanel},
        {{9, 4, 4}, "frmDeadPanel", ExpectDeadPanel},
        {{10, 3, 2}, "frmPanel", data(9)},
        {{10, 3, 3}, "frmPanel", data(9)},
        {{10, 4, 3}, "frmPanel", data(9)},
        {{10, 4, 1}, "frmHeater", ExpectHeater},
        {{10, 5, 4}, "frmHeater", ExpectHeater},
        {{10, 6, 3}, "frmHeater", ExpectHeater},
        {{10, 5, 1}, "frmPanel", data(11)},
        {{10, 6, 2}, "frmPanel", data(11)},
        {{11, 12, 1}, "frmWormhole", ExpectWormholePanel},
        {{12, 1, 3}, "frmPanel", data(14)},
        {{12, 1, 4}, "frmPanel", data(14)},
        {{12, 2, 3}, "frmPanel", data(14)},
    };
    // Every recap's story has happened, but none may play: the setting is off.
    modGlobal.blnShowRecaps = false;
    // These match every happen lambda in kRecapCases, and no movie expectation is registered in
    // this loop, so any recap shown would fail the row.
    modGlobal.blnDoorMelted = true;
    modGlobal.blnHoloDoorVisible = true;
    modGlobal.blnPlantMeltdown = true;
    modGlobal.intWaterState = 2;
    modGlobal.blnTransporterOn = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(Name(row.node));
        // Stale values are reset before every row, so each check proves this row's own set-up
        // rather than one left by an earlier row.
        LeaveStaleValues();
        Open(row.node, QString::fromLatin1(row.form), row.setUp);
        EXPECT_TRUE(ZipMenuRefreshed());
        // The dispatch must not move the player to open the panel.
        EXPECT_EQ(modGlobal.intWorld, row.node.world) << "the player stays where the panel is";
        EXPECT_EQ(modGlobal.intPosition, row.node.position);
        EXPECT_EQ(modGlobal.intFacing, row.node.heading);
    }
}

TEST_F(HotSpotDispatch, ANodeInNoRowOpensNothingAndOnlyRefreshesTheZipMenu)
{
    // (9, 1, 4) and (3, 4, 2) differ from the rows (9, 1, 2) and (3, 4, 4) only by heading, so
    // they check that the heading selects the hot spot.
    for (const Node node : {Node{1, 1, 1}, Node{9, 1, 4}, Node{3, 4, 2}}) {
        SCOPED_TRACE(Name(node));
        Place(node);
        frmMain->imgPanel_Click();  // an unexpected modal show fails the test
        EXPECT_TRUE(ZipMenuRefreshed());
    }
}

TEST_F(HotSpotDispatch, AClickHidesAnUnpinnedZipMenu)
{
    // With the pin off the click hides the menu instead; (1, 1, 1) opens no form, so no modal
    // expectation is needed.
    modGlobal.blnPinZipMenu = false;
    Place({1, 1, 1});
    vb::SetVisible(*frmMain->frmZip, true);
    frmMain->imgPanel_Click();
    EXPECT_FALSE(vb::IsVisible(*frmMain->frmZip));
}

TEST_F(HotSpotDispatch, TheDeadPanelShowsItsRedButtonOnlyWithTheTransporterOn)
{
    modGlobal.blnTransporterOn = true;
    // Same node as a dispatch row, but with the transporter on the red button must show during
    // set-up.
    Open({9, 2, 3}, QStringLiteral("frmDeadPanel"), [] { EXPECT_TRUE(vb::IsVisible(*frmDeadPanel->imgRed)); });
}

TEST_F(HotSpotDispatch, TheHeaterFillsItsPipeListsOnceARun)
{
    // Expected lists hold codes (1) to (92), then [OUT] and [END], 94 items, in each of the five
    // cool and five air lists.
    Open({10, 4, 1}, QStringLiteral("frmHeater"));
    QStringList expected;
    for (int code = 1; code <= 92; ++code)
        expected << QStringLiteral("(%1)").arg(code);
    expected << QStringLiteral("[OUT]") << QStringLiteral("[END]");
    for (int index = 0; index <= 4; ++index) {
        for (QComboBox* list : {frmHeater->cboCoolPipe(index), frmHeater->cboAirPipe(index)}) {
            QStringList items;
            for (int item = 0; item < list->count(); ++item)
                items << list->itemText(item);
            EXPECT_EQ(items, expected) << "list " << index;
        }
    }
    // The counters are left at their loop exits: index 5 after 0 to 4, code 93 after 1 to 92.
    EXPECT_EQ(modHeater.intPipeIndex, 5) << "the loop counters stay at their exit values";
    EXPECT_EQ(modHeater.intPipeCode, 93);

    // Zeroing the counters and finding them still 0 after the second visit shows the fill loops
    // did not run again, not just that they added no items.
    modHeater.intPipeIndex = 0;
    modHeater.intPipeCode = 0;
    Open({10, 6, 3}, QStringLiteral("frmHeater"));
    EXPECT_EQ(frmHeater->cboAirPipe(0)->count(), 94) << "a second visit adds nothing";
    EXPECT_EQ(frmHeater->cboCoolPipe(4)->count(), 94);
    EXPECT_EQ(modHeater.intPipeIndex, 0);
    EXPECT_EQ(modHeater.intPipeCode, 0);
}

// ---- Recaps ----

class Recaps : public HotSpotDispatch {
protected:
    void SetUp() override
    {
        HotSpotDispatch::SetUp();
        // Turned on after the base set-up, which starts the game with recaps in their default
        // state.
        modGlobal.blnShowRecaps = true;
    }

    // Visits the machine at `node`, whose form is `form`, expecting `movie` to follow.
    static void Visit(const Node& node, const char* form, const char* movie = nullptr)
    {
        // A null movie becomes an empty QString, so no movie expectation is registered and any
        // movie show fails.
        Open(node, QString::fromLatin1(form), {}, movie ? QString::fromLatin1(movie) : QString());
    }
};

// Moves a file of the suite's game folder away for the life of the object.
class MissingFile {
public:
    // The rename must succeed, or the test would not really lack the file; the copy is kept at the
    // same path plus ".aside".
    explicit MissingFile(const QString& nativePath) : path_(nativePath), aside_(path_ + QStringLiteral(".aside"))
    {
        EXPECT_TRUE(QFile::rename(path_, aside_));
    }
    // Renames back when the object is destroyed, even after a failed expectation, so later tests
    // find the file again.
    ~MissingFile() { QFile::rename(aside_, path_); }
    MissingFile(const MissingFile&) = delete;
    MissingFile& operator=(const MissingFile&) = delete;

private:
    QString path_;
    QString aside_;
};

struct RecapCase {
    int16_t recap;
    Node machine;
    const char* form;
    std::function<void()> happen;
    const char* movie;
};

// Each case gives the recap number, the machine's node and form, a lambda that makes its story
// true, and the movie path under the program folder.
const RecapCase kRecapCases[] = {
    {1, {8, 12, 1}, "frmLPCharlie", [] { modGlobal.blnDoorMelted = true; }, "movies\\recap1.CRM"},
    {2, {8, 13, 1}, "frmLPCharlie", [] { modGlobal.blnHoloDoorVisible = true; }, "movies\\recap2.CRM"},
    {3, {5, 5, 2}, "frmLPPlant", [] { modGlobal.blnPlantMeltdown = true; }, "movies\\recap3.CRM"},
    {4, {10, 5, 4}, "frmHeater", [] { modGlobal.intWaterState = 2; }, "movies\\recap4.CRM"},
    {5, {11, 12, 1}, "frmWormhole", [] { modGlobal.blnTransporterOn = true; }, "movies\\recap5.CRM"},
};

TEST_F(Recaps, EachRecapPlaysOnceAfterItsMachineOnceItsStoryHasHappened)
{
    for (const RecapCase& c : kRecapCases) {
        SCOPED_TRACE("recap " + std::to_string(c.recap));
        // The wormhole panel's hot spot stands only once the room is drained; the dispatch does not ask.
        Visit(c.machine, c.form);
        // In the fresh game the story flag is not set yet, so the first visit plays nothing.
        EXPECT_FALSE(modGlobal.blnAnimationSeen(c.recap)) << "its story has not happened yet";

        // Now the second visit must show the movie after the form, and the third visit, with no
        // movie expected, shows it is not repeated.
        c.happen();
        Visit(c.machine, c.form, c.movie);
        EXPECT_TRUE(modGlobal.blnAnimationSeen(c.recap));
        EXPECT_TRUE(ZipMenuRefreshed()) << "after the movie too";

        Visit(c.machine, c.form);  // no second showing
    }
}

TEST_F(Recaps, NoRecapWhenTheSettingIsOff)
{
    modGlobal.blnShowRecaps = false;
    for (const RecapCase& c : kRecapCases) {
        SCOPED_TRACE("recap " + std::to_string(c.recap));
        // Each story happens, yet with the setting off the visit registers no movie and the recap
        // stays unseen.
        c.happen();
        Visit(c.machine, c.form);
        EXPECT_FALSE(modGlobal.blnAnimationSeen(c.recap));
    }
}

TEST_F(Recaps, AMissingRecapStaysUnseenAndIsTriedAgainNextVisit)
{
    modGlobal.blnPlantMeltdown = true;
    {
        // The scope ends before the second visit, so the file is back for the retry.
        const MissingFile missing(Folder().file(QStringLiteral("movies\\recap3.CRM")));
        Visit({5, 5, 2}, "frmLPPlant");
        // A recap that could not play is not marked seen, which is why the next visit tries it
        // again.
        EXPECT_FALSE(modGlobal.blnAnimationSeen(3));
        EXPECT_TRUE(ZipMenuRefreshed());
    }
    Visit({5, 5, 2}, "frmLPPlant", "movies\\recap3.CRM");
    EXPECT_TRUE(modGlobal.blnAnimationSeen(3));
}

TEST_F(Recaps, AfterTheArtilectRecapTwoComesBeforeRecapOne)
{
    modGlobal.blnDoorMelted = true;
    modGlobal.blnHoloDoorVisible = true;
    // Both stories hold at (8, 12, 1), recap 1's own machine, yet recap 2 plays first and only one
    // movie is shown.
    Visit({8, 12, 1}, "frmLPCharlie", "movies\\recap2.CRM");
    EXPECT_TRUE(modGlobal.blnAnimationSeen(2));
    EXPECT_FALSE(modGlobal.blnAnimationSeen(1)) << "at most one recap a visit";

    Visit({8, 12, 1}, "frmLPCharlie", "movies\\recap1.CRM");
    EXPECT_TRUE(modGlobal.blnAnimationSeen(1));
}

TEST_F(Recaps, RecapOneFollowsTheArtilectWhenRecapTwoCannotPlay)
{
    modGlobal.blnDoorMelted = true;
    modGlobal.blnHoloDoorVisible = true;
    // With recap 2's file missing, recap 1 plays on the same visit instead, at recap 2's machine.
    const MissingFile missing(Folder().file(QStringLiteral("movies\\recap2.CRM")));
    Visit({8, 13, 1}, "frmLPCharlie", "movies\\recap1.CRM");
    EXPECT_FALSE(modGlobal.blnAnimationSeen(2));
    EXPECT_TRUE(modGlobal.blnAnimationSeen(1));
}

}  // namespace
