/*
 * Tests how a click on the main window's panel hot spot is dispatched from the player's node to
 * the modal form for that node, and what follows: each panel's fresh set-up, recap movies,
 * elevator rides, the ship's return-home question, the camera buttons and the vending view's exit
 * key. Each test starts a new game through HotSpotDispatch::SetUp, places the player with Place,
 * registers each expected modal window with tst::Seams().modal.Expect, and only then clicks. Each
 * registered handler runs while its window is shown, checks state there, and must hide the window.
 * A modal window that was not registered fails the test, so a test that registers nothing proves
 * that nothing opened. The zip-to frame is pinned, then hidden by Place, so seeing it again shows
 * that the dispatch refreshed it.
 */
#include "engine/GameState.h"
#include "engine/HotSpotDispatch.h"
#include "engine/HotSpots.h"
#include "engine/ModCamera.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModMovies.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "engine/ModWormhole.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/artilect/FrmLPCharlie.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/gallery/FrmDeadPanel.h"
#include "windows/mainwindow/FrmDecide.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmSequence.h"
#include "windows/panels/FrmCodePanel.h"
#include "windows/panels/FrmElevatorPanel.h"
#include "windows/panels/FrmPanel.h"
#include "windows/plant/FrmHeater.h"
#include "windows/plant/FrmLPPlant.h"
#include "windows/vending/FrmVending.h"
#include "windows/wormhole/FrmWormhole.h"

#include <QDialog>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The player's place as three numbers, in the int16_t width of the modGlobal fields it is compared
// with.
struct Node {
    int16_t world, position, heading;
};

// Builds a trace label such as "(2, 9, 1)" for Node{2, 9, 1}.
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
        // The new game is reset before it is started, so every test begins from the same state.
        ResetForNewGame();
        modGlobal.StartTheGame();
        // Pinned and hidden: the frame shows again exactly when the dispatch refreshes it.
        modGlobal.blnPinZipMenu = true;
    }

    static void Place(const Node& node)
    {
        // The order matters: the player's node is set first, then its picture is loaded, then
        // SpecialRequests runs for that node, and the frame is hidden last so nothing these steps
        // show can pass for a refresh.
        PlacePlayer(node.world, node.position, node.heading);
        modTransition.LoadImage();
        modGlobal.SpecialRequests();
        vb::SetVisible(*frmMain->frmZip, false);
    }

    // Visibility serves as the signal: Place has just hidden the frame, and because it is pinned,
    // only a refresh shows it again.
    static bool ZipMenuRefreshed() { return vb::IsVisible(*frmMain->frmZip); }

    // Expects the movie window to come up for the movie file (after the program folder) and be closed.
    static void ExpectMovie(const QString& relativePath)
    {
        // The path is captured by value because the handler runs later, while the click is in
        // progress.
        tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [relativePath](QDialog& movie) {
            // The expected path is the program folder followed by the relative path exactly as
            // written, backslashes included.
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
        // Capturing by reference is enough here: the handler runs during imgPanel_Click below,
        // before Open returns and its arguments go away.
        tst::Seams().modal.Expect(form, [&](QDialog& shown) {
            if (whileShown)
                whileShown();
            shown.hide();
        });
        // Registered after the form, so the movie is expected to follow the form, not to come
        // before it.
        if (!movie.isEmpty())
            ExpectMovie(movie);
        frmMain->imgPanel_Click();
    }
};

// Values a previous visit may have left behind, which the set-up of each panel must replace.
void LeaveStaleValues()
{
    // Each value below is one the matching Expect function rejects, so a passing row proves that
    // the panel's set-up overwrote it; for example, 99 is no panel number that any row expects.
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
    frmHeater->shpSurge->SetFillColor(0x0000FF);
    // The gallery left open.
    FrmDeadPanel& dead = *frmDeadPanel;
    for (QWidget* control : std::initializer_list<QWidget*>{dead.lblMenu(0), dead.lblDoor(0), dead.lblDoor(1),
                                                            dead.lblDead})
        vb::SetVisible(*control, false);
    for (QWidget* control :
         std::initializer_list<QWidget*>{dead.lblGallery(0), dead.lblGallery(1), dead.imgArt, dead.imgRed})
        vb::SetVisible(*control, true);
    // x 400 gives 6000 twips at 15 a pixel, far from the 2880 that ExpectDeadPanel requires.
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
    EXPECT_FALSE(vb::IsVisible(*dead.imgRed)) << "the transporter is off";
    for (const QWidget* control : std::initializer_list<const QWidget*>{dead.lblMenu(0), dead.lblDoor(0),
                                                                        dead.lblDoor(1), dead.lblDead})
        EXPECT_TRUE(vb::IsVisible(*control));
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{dead.lblGallery(0), dead.lblGallery(1), dead.imgArt})
        EXPECT_FALSE(vb::IsVisible(*control));
    // The x position in pixels times 15 gives twips: 2880 twips means the image stands at pixel
    // 192.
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
    // Returns a closure that carries the panel number, so each row holds its own expected
    // intPanel.
    const auto data = [](int16_t panel) { return [panel] { ExpectDataPanel(panel); }; };
    // Several nodes share one panel, e.g. panel 1 at four nodes in world 2, and one node can open
    // different forms by heading, e.g. (10, 4, 1) the heater and (10, 4, 3) a data panel.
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
    modGlobal.blnDoorMelted = true;
    modGlobal.blnHoloDoorVisible = true;
    modGlobal.blnPlantMeltdown = true;
    modGlobal.intWaterState = 2;
    // With the transporter off, the dead panel's red button must stay hidden, as ExpectDeadPanel
    // checks.
    modGlobal.blnTransporterOn = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(Name(row.node));
        // Stale values are laid down again before every row, so no row can pass on set-up a
        // previous row already did.
        LeaveStaleValues();
        Open(row.node, QString::fromLatin1(row.form), row.setUp);
        EXPECT_TRUE(ZipMenuRefreshed());
        // The player's node is checked after the form closes, so opening a panel never moves the
        // player.
        EXPECT_EQ(modGlobal.intWorld, row.node.world) << "the player stays where the panel is";
        EXPECT_EQ(modGlobal.intPosition, row.node.position);
        EXPECT_EQ(modGlobal.intFacing, row.node.heading);
    }
}

TEST_F(HotSpotDispatch, ANodeInNoRowOpensNothingAndOnlyRefreshesTheZipMenu)
{
    // (9, 1, 4) is the camera desk, whose panel hot spot opens nothing; (3, 4, 2) differs from the
    // (3, 4, 4) data-panel row only by heading.
    for (const Node node : {Node{1, 1, 1}, Node{9, 1, 4}, Node{3, 4, 2}}) {
        SCOPED_TRACE(Name(node));
        Place(node);
        frmMain->imgPanel_Click();  // an unexpected modal show fails the test
        EXPECT_TRUE(ZipMenuRefreshed());
    }
}

TEST_F(HotSpotDispatch, AClickHidesAnUnpinnedZipMenu)
{
    modGlobal.blnPinZipMenu = false;
    // The frame is shown after Place, so that hiding it can only come from the click.
    Place({1, 1, 1});
    vb::SetVisible(*frmMain->frmZip, true);
    frmMain->imgPanel_Click();
    EXPECT_FALSE(vb::IsVisible(*frmMain->frmZip));
}

TEST_F(HotSpotDispatch, TheDeadPanelShowsItsRedButtonOnlyWithTheTransporterOn)
{
    modGlobal.blnTransporterOn = true;
    Open({9, 2, 3}, QStringLiteral("frmDeadPanel"), [] { EXPECT_TRUE(vb::IsVisible(*frmDeadPanel->imgRed)); });
}

TEST_F(HotSpotDispatch, TheHeaterFillsItsPipeListsOnceARun)
{
    Open({10, 4, 1}, QStringLiteral("frmHeater"));
    QStringList expected;
    for (int code = 1; code <= 92; ++code)
        expected << QStringLiteral("(%1)").arg(code);
    expected << QStringLiteral("[OUT]") << QStringLiteral("[END]");
    for (int index = 0; index <= 4; ++index) {
        // Both lists at each of the five indices 0 to 4 must hold the same 94 entries in the same
        // order.
        for (QComboBox* list : {frmHeater->cboCoolPipe(index), frmHeater->cboAirPipe(index)}) {
            QStringList items;
            for (int item = 0; item < list->count(); ++item)
                items << list->itemText(item);
            EXPECT_EQ(items, expected) << "list " << index;
        }
    }
    // Index 5 is one past the last list, 4, and code 93 is one past the last code, 92.
    EXPECT_EQ(modHeater.intPipeIndex, 5) << "the loop counters stay at their exit values";
    EXPECT_EQ(modHeater.intPipeCode, 93);

    // Zeroing the counters makes a second fill detectable: had the loops run again, they would be
    // left at 5 and 93.
    modHeater.intPipeIndex = 0;
    modHeater.intPipeCode = 0;
    Open({10, 6, 3}, QStringLiteral("frmHeater"));
    EXPECT_EQ(frmHeater->cboAirPipe(0)->count(), 94) << "a second visit adds nothing";
    EXPECT_EQ(frmHeater->cboCoolPipe(4)->count(), 94);
    EXPECT_EQ(modHeater.intPipeIndex, 0);
    EXPECT_EQ(modHeater.intPipeCode, 0);
}

TEST_F(HotSpotDispatch, TheCodePanelsShowTheirMessageOnlyAtTheTransporterRoomDoor)
{
    // The same form opens at both doors; only the (11, 10, 1) door shows lblSecureDoor.
    Open({8, 8, 3}, QStringLiteral("frmCodePanel"),
         [] { EXPECT_FALSE(vb::IsVisible(*frmCodePanel->lblSecureDoor)); });
    EXPECT_TRUE(ZipMenuRefreshed());
    Open({11, 10, 1}, QStringLiteral("frmCodePanel"),
         [] { EXPECT_TRUE(vb::IsVisible(*frmCodePanel->lblSecureDoor)); });
    EXPECT_TRUE(ZipMenuRefreshed());
}

// ---- The elevator ----

class Elevator : public HotSpotDispatch {
protected:
    // Calls the elevator at `node`, pressing `button` (0: none, closed with Esc) on its panel; `duringRide` checks
    // the ride's movie window, which it must close.
    static void Call(const Node& node, int16_t button, const std::function<void(QDialog&)>& duringRide = {})
    {
        Place(node);
        // Set to values the panel's set-up must change, so the checks inside the handler see the
        // dispatch reset them to 0 and 2.
        modGlobal.intElevatorTrip = 7;
        modGlobal.intElevatorPanel = 0;
        tst::Seams().modal.Expect(QStringLiteral("frmElevatorPanel"), [button](QDialog& panel) {
            EXPECT_EQ(modGlobal.intElevatorTrip, 0);
            EXPECT_EQ(modGlobal.intElevatorPanel, 2);
            // Stands in for the player's button press: the panel reports the choice through
            // intElevatorTrip, and 0 means none.
            modGlobal.intElevatorTrip = button;
            panel.hide();
        });
        // Without duringRide, no movie is registered, so any ride movie fails the test.
        if (duringRide)
            tst::Seams().modal.Expect(QStringLiteral("frmSequence"), duringRide);
        frmMain->imgPanel_Click();
    }
};

TEST_F(Elevator, APanelClosedWithoutATripMakesNoRide)
{
    for (const Node node : {Node{7, 9, 1}, Node{8, 14, 3}}) {
        SCOPED_TRACE(Name(node));
        Call(node, 0);  // an unexpected movie fails the test
        EXPECT_EQ(modGlobal.intWorld, node.world);
        EXPECT_EQ(modGlobal.intPosition, node.position);
        EXPECT_EQ(modGlobal.intFacing, node.heading);
        // The panel hot spot stays shown, because no ride left the node.
        EXPECT_TRUE(vb::IsVisible(*frmMain->imgPanel));
        EXPECT_TRUE(ZipMenuRefreshed());
    }
}

TEST_F(Elevator, TheRideGoesToTheOtherEndWithTheMovieOfTheLights)
{
    struct Case {
        Node from;
        int16_t button;
        bool emergencyLights;
        int16_t trip;  // while the movie plays
        const char* movie;
        Node arrival;
        const char* locationFile;
    };
    // Each direction is tried with both buttons, so the trip (1 up from world 8, 2 down from world
    // 7) is shown to follow the area alone; the movie name changes with the emergency lights.
    const Case cases[] = {
        {{8, 14, 3}, 2, false, 1, "movies\\elevOnUp.CRA", {7, 9, 1}, "location\\lab.txt"},
        {{8, 14, 3}, 1, true, 1, "movies\\elevOffUp.CRA", {7, 9, 1}, "location\\lab.txt"},
        {{7, 9, 1}, 1, false, 2, "movies\\elevOnDown.CRA", {8, 14, 1}, "location\\tunnel.txt"},
        {{7, 9, 1}, 2, true, 2, "movies\\elevOffDown.CRA", {8, 14, 1}, "location\\tunnel.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movie);
        modGlobal.blnEmergencyLights = c.emergencyLights;
        Call(c.from, c.button, [&](QDialog& movie) {
            EXPECT_EQ(modMovies.strMovieFile, modGlobal.strAppPath + QString::fromLatin1(c.movie));
            EXPECT_EQ(modGlobal.intElevatorTrip, c.trip) << "the direction comes from the area, not the button";
            // During the ride, the main picture is cleared and the left, right and panel hot spots
            // are hidden.
            EXPECT_TRUE(frmMain->Picture().isNull());
            for (const vb::VbImage* hotSpot : {frmMain->imgLeft, frmMain->imgRight, frmMain->imgPanel})
                EXPECT_FALSE(vb::IsVisible(*hotSpot));
            movie.hide();
        });
        EXPECT_EQ(modGlobal.intWorld, c.arrival.world);
        EXPECT_EQ(modGlobal.intPosition, c.arrival.position);
        EXPECT_EQ(modGlobal.intFacing, c.arrival.heading);
        EXPECT_EQ(modGlobal.intElevatorTrip, 0);
        EXPECT_TRUE(vb::IsVisible(*frmMain->imgLeft));
        EXPECT_TRUE(vb::IsVisible(*frmMain->imgRight));
        // After arrival, the hot spots and a picture are back and the trip is reset to 0.
        EXPECT_FALSE(frmMain->Picture().isNull()) << "the arrival node's picture";
        // The arrival area's walking graph is loaded.
        std::vector<int16_t> aheadAtArrival;
        // Snapshots intAhead for positions 1 to 16 and headings 1 to 8, 128 entries, before
        // reloading the file overwrites the table.
        for (int position = 1; position <= 16; ++position)
            for (int heading = 1; heading <= 8; ++heading)
                aheadAtArrival.push_back(modGlobal.intAhead(position, heading));
        // Reloading the arrival area's file rebuilds the same table, so the two snapshots match
        // only if the ride loaded that file.
        modGlobal.LoadLocationFile(modGlobal.strAppPath + QString::fromLatin1(c.locationFile));
        std::vector<int16_t> expectedAhead;
        for (int position = 1; position <= 16; ++position)
            for (int heading = 1; heading <= 8; ++heading)
                expectedAhead.push_back(modGlobal.intAhead(position, heading));
        EXPECT_EQ(aheadAtArrival, expectedAhead);
        EXPECT_TRUE(ZipMenuRefreshed());
        EXPECT_FALSE(frmMain->tmrVideo->Enabled()) << "the dispatcher finishes the ride itself";
    }
}

TEST_F(Elevator, AnUndamagedRideMoviePlaysAsItIsAtTheChosenSize)
{
    // A .CRM file at the ride's path holds no real movie data; with it present, the ride is
    // expected to use the .CRM path rather than .CRA.
    const QString undamaged = Folder().file(QStringLiteral("movies\\elevOnUp.CRM"));
    {
        QFile file(undamaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not damaged, and not to be repaired");
    }
    for (const bool fullScreen : {false, true}) {
        modGlobal.blnFullScreen = fullScreen;
        // A repair of this file would fail and report it: no message box may come.
        Call({8, 14, 3}, 1, [fullScreen](QDialog& movie) {
            EXPECT_EQ(modMovies.strMovieFile, modGlobal.strAppPath + QStringLiteral("movies\\elevOnUp.CRM"));
            // The theater is 1024 by 768 in full screen and 640 by 480 otherwise.
            EXPECT_EQ(frmSequence->pctTheater->size(), fullScreen ? QSize(1024, 768) : QSize(640, 480));
            movie.hide();
        });
        // World 7 is the far end from (8, 14, 3), so each ride completed.
        EXPECT_EQ(modGlobal.intWorld, 7);
    }
    QFile::remove(undamaged);
}

// ---- Recaps ----

class Recaps : public HotSpotDispatch {
protected:
    void SetUp() override
    {
        HotSpotDispatch::SetUp();
        // Recaps are on for every test of this fixture; NoRecapWhenTheSettingIsOff switches them
        // off again.
        modGlobal.blnShowRecaps = true;
    }

    // Visits the machine at `node`, whose form is `form`, expecting `movie` to follow.
    static void Visit(const Node& node, const char* form, const char* movie = nullptr)
    {
        // A null movie becomes an empty string, so Open registers no movie and any recap fails the
        // test.
        Open(node, QString::fromLatin1(form), {}, movie ? QString::fromLatin1(movie) : QString());
    }
};

// Moves a file of the suite's game folder away for the life of the object.
class MissingFile {
public:
    // The file is renamed rather than deleted, so the destructor can put it back.
    explicit MissingFile(const QString& nativePath) : path_(nativePath), aside_(path_ + QStringLiteral(".aside"))
    {
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a constructor.
        EXPECT_TRUE(QFile::rename(path_, aside_));
    }
    // Restores the file when the object leaves scope, even after a failed expectation in the test.
    ~MissingFile() { QFile::rename(aside_, path_); }
    // Copying is deleted so that only one object ever restores a given file.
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

// Each row gives a recap number, the machine node that plays it, its form, the story event that
// allows it, and its movie.
const RecapCase kRecapCases[] = {
    {1, {8, 12, 1}, "frmLPCharlie", [] { modGlobal.blnDoorMelted = true; }, "movies\\recap1.CRM"},
    {2, {8, 13, 1}, "frmLPCharlie", [] { modGlobal.blnHoloDoorVisible = true; }, "movies\\recap2.CRM"},
    {3, {5, 5, 2}, "frmLPPlant", [] { modGlobal.blnPlantMeltdown = true; }, "movies\\recap3.CRM"},
    {4, {10, 5, 4}, "frmHeater", [] { modGlobal.intWaterState = 2; }, "movies\\recap4.CRM"},
    {5, {11, 12, 1}, "frmWormhole", [] { modGlobal.blnTransporterOn = true; }, "movies\\recap5.CRM"},
};

TEST_F(Recaps, EachRecapPlaysOnceAfterItsMachineOnceItsStoryHasHappened)
{
    // Story flags set in earlier iterations stay set, so by the row for recap 2, recap 1 is
    // already seen and only recap 2 can play at the artilect.
    for (const RecapCase& c : kRecapCases) {
        SCOPED_TRACE("recap " + std::to_string(c.recap));
        // The wormhole panel's hot spot stands only once the room is drained; the dispatch does not ask.
        Visit(c.machine, c.form);
        // The first visit comes before the story: no movie is registered, and the recap stays
        // unseen.
        EXPECT_FALSE(modGlobal.blnAnimationSeen(c.recap)) << "its story has not happened yet";

        c.happen();
        Visit(c.machine, c.form, c.movie);
        EXPECT_TRUE(modGlobal.blnAnimationSeen(c.recap));
        EXPECT_TRUE(ZipMenuRefreshed()) << "after the movie too";

        // No movie is registered, so a repeat showing would fail the test.
        Visit(c.machine, c.form);  // no second showing
    }
}

// The heater's recap tells of the drained room: melted ice still standing as water is not yet that story.
TEST_F(Recaps, TheHeaterRecapWaitsForTheWaterToDrain)
{
    // Water state 1 is the melted ice still standing; only state 2 lets recap 4 play.
    modGlobal.intWaterState = 1;
    Visit({10, 5, 4}, "frmHeater");
    EXPECT_FALSE(modGlobal.blnAnimationSeen(4));

    modGlobal.intWaterState = 2;
    Visit({10, 5, 4}, "frmHeater", "movies\\recap4.CRM");
    EXPECT_TRUE(modGlobal.blnAnimationSeen(4));
}

TEST_F(Recaps, NoRecapWhenTheSettingIsOff)
{
    modGlobal.blnShowRecaps = false;
    for (const RecapCase& c : kRecapCases) {
        SCOPED_TRACE("recap " + std::to_string(c.recap));
        // Every story happens here, so only the setting can be what keeps each recap from playing.
        c.happen();
        Visit(c.machine, c.form);
        EXPECT_FALSE(modGlobal.blnAnimationSeen(c.recap));
    }
}

TEST_F(Recaps, AMissingRecapStaysUnseenAndIsTriedAgainNextVisit)
{
    modGlobal.blnPlantMeltdown = true;
    {
        const MissingFile missing(Folder().file(QStringLiteral("movies\\recap3.CRM")));
        // With the movie file missing, the visit registers no movie, and none may come.
        Visit({5, 5, 2}, "frmLPPlant");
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
    Visit({8, 12, 1}, "frmLPCharlie", "movies\\recap2.CRM");
    EXPECT_TRUE(modGlobal.blnAnimationSeen(2));
    // Both stories have happened, yet the first visit plays recap 2 only.
    EXPECT_FALSE(modGlobal.blnAnimationSeen(1)) << "at most one recap a visit";

    Visit({8, 12, 1}, "frmLPCharlie", "movies\\recap1.CRM");
    EXPECT_TRUE(modGlobal.blnAnimationSeen(1));
}

TEST_F(Recaps, RecapOneFollowsTheArtilectWhenRecapTwoCannotPlay)
{
    modGlobal.blnDoorMelted = true;
    modGlobal.blnHoloDoorVisible = true;
    // The file stays away for the whole test, so recap 2 cannot play on this visit.
    const MissingFile missing(Folder().file(QStringLiteral("movies\\recap2.CRM")));
    // The same visit falls back to recap 1, at the other artilect node, (8, 13, 1).
    Visit({8, 13, 1}, "frmLPCharlie", "movies\\recap1.CRM");
    EXPECT_FALSE(modGlobal.blnAnimationSeen(2));
    EXPECT_TRUE(modGlobal.blnAnimationSeen(1));
}

// ---- The ship ----

namespace ship {

const QString kJustBegun = QStringLiteral(
    "Your exploration of the base has only just begun! Are you sure you wish to get back in your ship, abandon your "
    "mission, and return home with only a cursory examination of the base?");
const QString kSurvived = QStringLiteral(
    "Much to your amazement, you discovered that the people of Kessenmoor survived! Would you now like to abandon "
    "your quest to uncover the secrets of the base and return home with the good news?");
const QString kWorstFears = QStringLiteral(
    "You have probed the base and confirmed your worst fears: all evidence points to the fact that the citizens of "
    "Kessenmoor died in the disaster. Would you now like to abandon any further examination of the base and return "
    "home with the news?");
const QString kSuspicions = QStringLiteral(
    "Your brief examination of the base has only deepened your suspicions that all died on Kessenmoor. Would you now "
    "like to return home with the news, or do you wish to stay and probe deeper?");

}  // namespace ship

class Ship : public HotSpotDispatch {
protected:
    // The node whose panel hot spot asks the return-home question.
    static constexpr Node kShip{1, 1, 3};

    // Asks at the ship and answers; returns the question asked.
    static QString AskAndAnswer(bool yes)
    {
        QString question;
        Open(kShip, QStringLiteral("frmDecide"), [&] {
            // The question is read while the box is still shown, before the answer is clicked.
            question = frmDecide->lblQuestion->Caption();
            if (yes)
                frmDecide->cmdYes->click();
            else
                frmDecide->cmdNo->click();
        });
        return question;
    }
};

TEST_F(Ship, TheEndingAndTheQuestionFollowTheRecordsFound)
{
    struct Found {
        // Designated initializers leave every unnamed record false, so each case lists only what
        // was found.
        bool zavaz = false, dezadi = false, diradu = false, update = false, failure = false, evacuation = false;
        bool doorMelted = false;
    };
    struct Case {
        const char* what;
        Found found;
        int16_t ending;
        const QString& question;
    };
    // Read in order, the cases show the evacuation record giving ending 4 with or without the
    // failure record, the failure or the update giving 3, the Zavaz file or Diradu note with the
    // door melted giving 2, the Dezadi file with the door shut giving 1, and nothing found giving
    // 0 even with the door melted.
    const Case cases[] = {
        {"nothing found, even with the door melted", {.doorMelted = true}, 0, ship::kJustBegun},
        {"the evacuation and the wormhole records", {.failure = true, .evacuation = true}, 4, ship::kSurvived},
        {"the evacuation alone", {.evacuation = true}, 4, ship::kSurvived},
        {"the wormhole failure", {.failure = true, .doorMelted = true}, 3, ship::kWorstFears},
        {"the wormhole update", {.zavaz = true, .update = true}, 3, ship::kWorstFears},
        {"the Zavaz file with the door melted", {.zavaz = true, .doorMelted = true}, 2, ship::kSuspicions},
        {"the Diradu note with the door melted", {.diradu = true, .doorMelted = true}, 2, ship::kSuspicions},
        {"the Dezadi file with the door shut", {.dezadi = true}, 1, ship::kSuspicions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modText.blnFoundZavazFile = c.found.zavaz;
        modText.blnFoundDezadiFile = c.found.dezadi;
        modText.blnFoundDiraduNote = c.found.diradu;
        modText.blnFoundWormholeUpdate = c.found.update;
        modText.blnFoundWormholeFailure = c.found.failure;
        modText.blnFoundBaseEvacuation = c.found.evacuation;
        modGlobal.blnDoorMelted = c.found.doorMelted;
        // 9 matches no case, so each expected ending must have been written by the visit, even
        // though every answer here is No.
        modText.intEnding = 9;
        EXPECT_EQ(AskAndAnswer(false), c.question);
        EXPECT_EQ(modText.intEnding, c.ending);
    }
}

TEST_F(Ship, StayingLeavesEverythingAsItWas)
{
    // Bad endings are switched on; answering No must still change nothing.
    modGlobal.blnBadEndings = true;
    Place(kShip);
    const QString picture = modTransition.strCurrentImage;
    // The cache key identifies the pixmap shown, so an equal key after the answer means the
    // picture was not replaced.
    const qint64 shown = frmMain->Picture().cacheKey();
    const bool ahead = vb::IsVisible(*frmMain->imgAhead);
    modGlobal.blnDecideYes = true;  // an earlier answer must not count
    tst::Seams().modal.Expect(QStringLiteral("frmDecide"), [](QDialog&) { frmDecide->cmdNo->click(); });
    frmMain->imgPanel_Click();
    EXPECT_FALSE(modGlobal.blnDecideYes);
    // Picture, image name, hot spots and timer are all compared with how they stood before the
    // question.
    EXPECT_EQ(frmMain->Picture().cacheKey(), shown);
    EXPECT_EQ(modTransition.strCurrentImage, picture);
    for (const vb::VbImage* hotSpot : {frmMain->imgLeft, frmMain->imgRight, frmMain->imgPanel})
        EXPECT_TRUE(vb::IsVisible(*hotSpot));
    EXPECT_EQ(vb::IsVisible(*frmMain->imgAhead), ahead);
    EXPECT_FALSE(frmMain->tmrVideo->Enabled());
    EXPECT_TRUE(ZipMenuRefreshed());
}

TEST_F(Ship, LeavingPlaysTheLiftOffOverTheStarfieldAndTheEndingFollows)
{
    Place(kShip);
    modGlobal.blnPinZipMenu = true;
    // Shows the pinned frame, as walking would, so hiding it afterwards can only come from
    // leaving.
    frmMain->ManageZipMenu(0);
    ASSERT_TRUE(ZipMenuRefreshed()) << "the pinned zip-to frame, as the player walks";
    tst::Seams().modal.Expect(QStringLiteral("frmDecide"), [](QDialog&) { frmDecide->cmdYes->click(); });
    ExpectMovie(QStringLiteral("movies\\liftoff.CRA"));
    frmMain->imgPanel_Click();

    EXPECT_TRUE(modGlobal.blnDecideYes);
    // The picture is compared pixel for pixel with the starfield loaded on its own.
    const QImage starfield = modTransition.LoadDecoration(QStringLiteral("starfield.CRJ")).toImage();
    EXPECT_EQ(frmMain->Picture().toImage(), starfield);
    for (const vb::VbImage* hotSpot : {frmMain->imgAhead, frmMain->imgLeft, frmMain->imgRight, frmMain->imgPanel})
        EXPECT_FALSE(vb::IsVisible(*hotSpot));
    EXPECT_TRUE(frmMain->tmrVideo->Enabled()) << "the ending text follows on the continuation timer";
    EXPECT_FALSE(ZipMenuRefreshed()) << "no place of the base is offered over the departure";

    modText.intEnding = 4;  // the one ending whose text is given whole
    // The ending is chosen before the tick, because the tick shows the text of intEnding.
    frmMain->tmrVideo->Tick();
    EXPECT_TRUE(vb::IsVisible(*frmMain->lblEnding));
    EXPECT_FALSE(ZipMenuRefreshed()) << "nor over its text";
    frmMain->Form_KeyDown('F', 0);  // the cafeteria's letter
    // Pressing a zip-to letter leaves the player at the ship's node.
    EXPECT_EQ(modGlobal.CurrentNode(), (engine::Node{kShip.world, kShip.position, kShip.heading}))
        << "the zip-to letters are inert";
    EXPECT_TRUE(frmMain->lblEnding->Caption().startsWith(QStringLiteral("     This ending was never written.")));
    EXPECT_EQ(frmMain->lblTheEnd(0)->Caption(), QStringLiteral("And So You Returned Home..."));
    ASSERT_TRUE(vb::IsVisible(*frmMain->lblTheEnd(1)));
    // Clicking the "(click here to return to the menu)" label hides the ending and brings back the
    // main menu.
    frmMain->lblTheEnd_Click(1);
    EXPECT_FALSE(vb::IsVisible(*frmMain->lblEnding));
    EXPECT_TRUE(vb::IsVisible(*frmMain->lblMenu(0))) << "back at the main menu";
}

TEST_F(Ship, TheQuestionBox)
{
    FrmDecide& box = *frmDecide;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Decision"));
    EXPECT_EQ(box.cmdYes->text(), QStringLiteral("&Return Home"));
    EXPECT_EQ(box.cmdNo->text(), QStringLiteral("&Continue to Probe"));
    // Left, top, width and height in twips.
    const auto twips = [](const QWidget& control) {
        const QRect r = control.geometry();
        return QRect(r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15);
    };
    EXPECT_EQ(twips(*box.lblQuestion), QRect(120, 240, 6660, 1140));
    EXPECT_EQ(twips(*box.cmdYes), QRect(1140, 1680, 1995, 375));
    EXPECT_EQ(twips(*box.cmdNo), QRect(3780, 1680, 1995, 375));
    // The question and the buttons use different families.
    EXPECT_EQ(box.lblQuestion->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(box.cmdYes->font().family(), QStringLiteral("Century Gothic"));
    EXPECT_EQ(vb::BgrFromColor(box.lblQuestion->palette().color(QPalette::WindowText)), 0x80C0FFu);
    const QImage starfield = modTransition.LoadDecoration(QStringLiteral("starfield.CRJ")).toImage();
    EXPECT_EQ(box.Picture().toImage(), starfield);

    // Esc answers No.
    modGlobal.blnDecideYes = true;
    box.show();
    // Key code 27 is Esc; the box both records No and hides itself.
    box.Form_KeyDown(27, 0);
    EXPECT_FALSE(modGlobal.blnDecideYes);
    EXPECT_TRUE(box.isHidden());
}

// ---- The camera buttons ----

class Cameras : public HotSpotDispatch {
protected:
    // The desk where the camera buttons are reached; its panel hot spot opens nothing.
    static constexpr Node kDesk{9, 1, 4};

    void SetUp() override
    {
        HotSpotDispatch::SetUp();
        // Power state 2 with the player at the desk is the starting point from which each Cameras
        // test varies one thing.
        modGlobal.intPowerState = 2;
        Place(kDesk);
    }

    using Handler = void (FrmMain::*)();

    // Clicks a camera button; the view is closed by `close` (which may set how it was left).
    static void Click(Handler handler, const std::function<void()>& whileShown = {},
                      const std::function<void(FrmCommunications&)>& close = {})
    {
        // The handler is copied by value, along with both functions, so it holds its own copies
        // until the modal show calls it.
        tst::Seams().modal.Expect(QStringLiteral("frmCommunications"), [=](QDialog& view) {
            if (whileShown)
                whileShown();
            if (close)
                close(*frmCommunications);
            view.hide();
        });
        (frmMain.Get().*handler)();
    }
};

TEST_F(Cameras, NothingHappensUntilTheCommLabHasEightUnitsAtReducedOutput)
{
    struct Case {
        int16_t powerState;
        bool onGrid;
        int16_t activePower;
    };
    // Each case spoils one condition of the working set-up (power state 2, on the grid, 8 units):
    // power 1, power 0 even with 20 units, off the grid, or 7 units.
    for (const Case c : {Case{1, true, 8}, Case{0, true, 20}, Case{2, false, 8}, Case{2, true, 7}}) {
        SCOPED_TRACE(std::to_string(c.powerState) + " " + std::to_string(c.onGrid) + " " +
                     std::to_string(c.activePower));
        modGlobal.intPowerState = c.powerState;
        modCharlie.blnAreaOnGrid(0) = c.onGrid;
        modCharlie.intAreaActivePower(0) = c.activePower;
        // A marker: had any view opened and closed, the exit key would not still read 2.
        modCamera.intExitKey = 2;
        for (const Handler handler : {&FrmMain::imgBlue_Click, &FrmMain::imgGreen_Click, &FrmMain::imgRed_Click})
            (frmMain.Get().*handler)();  // an unexpected modal show fails the test
        EXPECT_EQ(modCamera.intExitKey, 2);
        // The player has not turned from the desk's heading, 4.
        EXPECT_EQ(modGlobal.intFacing, 4);
    }
}

TEST_F(Cameras, EachButtonOpensItsMenuWithTheStillsAndTheCameraTimerRunning)
{
    struct Case {
        Handler handler;
        const char* menu;
    };
    // Loaded once, outside the loop, and compared against camera 1 in every menu.
    const QImage still2 = modTransition.LoadDecoration(QStringLiteral("camera\\camerac2.CRJ")).toImage();
    for (const Case c : {Case{&FrmMain::imgGreen_Click, "Control System Menu"},
                         Case{&FrmMain::imgBlue_Click, "Communications Menu"},
                         Case{&FrmMain::imgRed_Click, "Extended Log Menu"}}) {
        SCOPED_TRACE(c.menu);
        Click(c.handler, [&] {
            int shownMenus = 0;
            // Exactly one menu title may show, and it must be the button's own menu.
            for (const vb::VbLabel* title : frmCommunications->lblMenuName) {
                if (vb::IsVisible(*title)) {
                    ++shownMenus;
                    EXPECT_EQ(title->Caption(), QString::fromLatin1(c.menu));
                }
            }
            EXPECT_EQ(shownMenus, 1);
            EXPECT_TRUE(frmCommunications->tmrCamera->Enabled());
            EXPECT_FALSE(still2.isNull());
            EXPECT_EQ(frmCommunications->imgCamera(1)->Picture().toImage(), still2);
            for (int camera = 0; camera <= 2; ++camera)
                EXPECT_FALSE(frmCommunications->imgCamera(camera)->Picture().isNull());
            // Started inside the view, so finding it off after closing proves that closing stops
            // it.
            frmCommunications->tmrConfusion->SetEnabled(true);
        });
        EXPECT_FALSE(frmCommunications->tmrCamera->Enabled());
        EXPECT_FALSE(frmCommunications->tmrConfusion->Enabled());
        EXPECT_FALSE(ZipMenuRefreshed()) << "the camera buttons leave the zip-to frame alone";
    }
}

TEST_F(Cameras, TheBackgroundFollowsTheLights)
{
    const QImage lit = modTransition.LoadDecoration(QStringLiteral("blueco\\blueo1d.CRJ")).toImage();
    const QImage emergency = modTransition.LoadDecoration(QStringLiteral("bluecf\\blue1d.CRJ")).toImage();
    // Asserted, so a match below can only mean the right background was chosen.
    ASSERT_NE(lit, emergency);
    Click(&FrmMain::imgBlue_Click, [&] { EXPECT_EQ(frmCommunications->Picture().toImage(), lit); });
    modGlobal.blnEmergencyLights = true;
    // Placed again after switching the lights, so the desk is reloaded under emergency lights.
    Place(kDesk);
    Click(&FrmMain::imgBlue_Click, [&] { EXPECT_EQ(frmCommunications->Picture().toImage(), emergency); });
}

TEST_F(Cameras, TheWayOutIsReplayedAndAViewClosedWithoutOneReplaysNothing)
{
    struct Case {
        const char* how;
        std::function<void(FrmCommunications&)> close;
        int16_t facing;
        bool menu;
    };
    // From heading 4, a left turn gives 3 and a right turn gives 8; the Left arrow key, 37, does
    // what the left turn does; closing without a key leaves 4; Esc, 27, leaves 4 and shows the
    // main menu.
    const Case cases[] = {
        {"left turn", [](FrmCommunications& view) { view.imgLeft_Click(); }, 3, false},  // west, past the unpictured SW
        {"right turn", [](FrmCommunications& view) { view.imgRight_Click(); }, 8, false},
        {"Left arrow key", [](FrmCommunications& view) { view.Form_KeyDown(37, 0); }, 3, false},
        {"closed without a key", {}, 4, false},
        {"Esc", [](FrmCommunications& view) { view.Form_KeyDown(27, 0); }, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case restarts the game and hides the menu, so the menu check sees only what this
        // view's way out did.
        ResetForNewGame();
        modGlobal.intPowerState = 2;
        modGlobal.StartTheGame();
        Place(kDesk);
        frmMain->HideMainMenu();
        modCamera.intExitKey = 27;  // left from an earlier view: must not be replayed
        Click(&FrmMain::imgRed_Click, {}, c.close);
        EXPECT_EQ(modGlobal.intFacing, c.facing);
        EXPECT_EQ(vb::IsVisible(*frmMain->lblMenu(0)), c.menu) << "Esc goes to the main menu";
    }
}

TEST_F(HotSpotDispatch, TheVendingViewClosedWithoutAKeyReplaysNothing)
{
    // The vending machine must be powered before the left hot spot at (10, 8, 1) can open its
    // view.
    modGlobal.blnVendingPowered = true;
    Place({10, 8, 1});
    modCamera.intExitKey = 27;  // from an earlier view
    tst::Seams().modal.Expect(QStringLiteral("frmVending"), [](QDialog& view) { view.hide(); });
    frmMain->imgLeft_Click();
    EXPECT_EQ(modGlobal.intFacing, 4);
    // The hot spot still shows, so the stale Esc was not replayed.
    EXPECT_TRUE(vb::IsVisible(*frmMain->imgLeft)) << "a stale Esc would have brought up the main menu";
}

}  // namespace

namespace {

// Every marked rectangle of the demo world, clicked where it stands, opens the form of its node's row.
TEST_F(HotSpotDispatch, EveryMarkedRectangleOpensItsPanel)
{
    // Maps each dispatch action to the object name of the form it must show; CodePanel and
    // CodePanelText both open frmCodePanel, and any other value yields an empty name.
    const auto formOf = [](mainwindow::PanelAction action) {
        using enum mainwindow::PanelAction;
        switch (action) {
        case Ship: return QStringLiteral("frmDecide");
        case DataPanel: return QStringLiteral("frmPanel");
        case PlantConsole: return QStringLiteral("frmLPPlant");
        case Elevator: return QStringLiteral("frmElevatorPanel");
        case CodePanel:
        case CodePanelText: return QStringLiteral("frmCodePanel");
        case ArtilectPanel: return QStringLiteral("frmLPCharlie");
        case DeadPanel: return QStringLiteral("frmDeadPanel");
        case Heater: return QStringLiteral("frmHeater");
        case WormholePanel: return QStringLiteral("frmWormhole");
        }
        return QString();
    };
    modGlobal.blnShowRecaps = false;
    for (const engine::HotSpotRow& row : engine::HotSpotRows()) {
        // Only rows whose first placement is the panel hot spot are tried here.
        if (row.placements.front().control != engine::HotSpotControl::Panel)
            continue;
        const Node node{row.world, row.position, row.heading};
        SCOPED_TRACE(Name(node));
        // The progress the row asks for.
        modGlobal.blnBadEndings = row.condition == engine::HotSpotCondition::BadEndings;
        modGlobal.intWaterState = row.condition == engine::HotSpotCondition::Drained             ? 2
                                  : row.condition == engine::HotSpotCondition::DoorClosedNotIced ? 1
                                                                                                : 0;
        modGlobal.blnTransportDoorOpen = false;
        Place(node);
        // Asserted before clicking, so a row whose hot spot did not come up fails here rather than
        // as a missing form.
        ASSERT_TRUE(vb::IsVisible(*frmMain->imgPanel));
        // Looks up the dispatch row for the node Place actually set, not for the row's own
        // numbers.
        const mainwindow::DispatchRow* dispatch = mainwindow::FindDispatchRow(modGlobal.CurrentNode());
        ASSERT_NE(dispatch, nullptr) << "a marked rectangle that opens nothing";
        tst::Seams().modal.Expect(formOf(dispatch->action), [](QDialog& form) { form.hide(); });
        // A real mouse click at the hot spot's centre, so the click wiring is exercised, not just
        // the handler.
        QTest::mouseClick(frmMain->imgPanel, Qt::LeftButton, {}, frmMain->imgPanel->rect().center());
    }
}

}  // namespace
