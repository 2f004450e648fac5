/*
 * Tests code entry and the screens of the communications view. Colour clicks fill nine secure
 * blocks that are mirrored in modCamera. The try button decodes the blocks with comm::DecodeGrid
 * and comm::DecodeDestination, then either powers a device, handles a destination coordinate or
 * fails, and the captions, sounds, power items and flags that result are checked. The
 * Communications fixture starts every test from a new game with sounds on, so the media seam
 * records each played file. Helpers enter colours by emitting palette clicks and open a screen as
 * a player does, a menu opener followed by an item. Further tests cover menus, hover sounds,
 * geometry, colours, cursors, demo files, the background, F12 and ExitGame.
 */
#include "engine/communications/CommCodes.h"
#include "engine/GameState.h"
#include "engine/ModCamera.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModTransition.h"
#include "engine/ModWormhole.h"
#include "platform/GamePaths.h"
#include "platform/ProcessEnd.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/VbLine.h"
#include "tests/communications/CommColours.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/vending/FrmVending.h"

#include <QDialog>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace comm_colours;

// Needs no fixture, because the decoders work on a bare Blocks value; E marks an empty block and S
// a grey one.
TEST(CommunicationsCodes, EachCodeDecodesToItsDeviceOrCoordinate)
{
    struct Case {
        const char* what;
        comm::Blocks blocks;
        std::optional<int16_t> device;
        comm::Destination destination;
    };
    using D = comm::Destination;
    // Devices decode to 0 to 8 in the order listed. Vending needs block 8 empty, as eight clicks
    // leave it. An orange block 8 means the Cafeteria Door whatever the other blocks hold, and a
    // coordinate needs a grey block 8.
    const Case cases[] = {
        {"Holograph Door", {R, Y, R, B, S, S, S, S, S}, 0, D::Invalid},
        {"Backup EMSA Unit", {R, R, G, R, S, S, S, S, S}, 1, D::Invalid},
        {"Energy Storage", {R, B, B, Y, S, S, S, S, S}, 2, D::Invalid},
        {"Tachyon Receiver", {R, Y, G, G, S, S, S, S, S}, 3, D::Invalid},
        {"Atmos Control", {R, G, Y, R, S, S, S, S, S}, 4, D::Invalid},
        {"Nano Repair Lab", {R, R, G, B, S, S, S, S, S}, 5, D::Invalid},
        {"Lower Dormitories", {R, Y, R, R, S, S, S, S, S}, 6, D::Invalid},
        {"Vending Machines, eight clicks", {R, G, R, O, Y, S, O, B, E}, 7, D::Invalid},
        {"Vending Machines with a ninth grey", {R, G, R, O, Y, S, O, B, S}, std::nullopt, D::Invalid},
        {"Energy Storage with blocks 4-8 empty", {R, B, B, Y, E, E, E, E, E}, std::nullopt, D::Invalid},
        {"Cafeteria Door: an orange middle block", {E, E, E, E, E, E, E, E, O}, 8, D::Invalid},
        {"Cafeteria Door over other colours", {G, G, B, B, Y, Y, R, R, O}, 8, D::Invalid},
        {"the first match decides", {R, Y, R, B, S, S, S, S, O}, 8, D::Invalid},
        {"old coordinate", {R, B, G, B, Y, Y, B, G, S}, std::nullopt, D::OldCoordinate},
        {"current coordinate", {R, B, G, B, B, Y, R, G, S}, std::nullopt, D::CurrentCoordinate},
        {"current coordinate, middle block empty", {R, B, G, B, B, Y, R, G, E}, std::nullopt, D::Invalid},
        {"current coordinate, one block off", {R, B, G, B, B, Y, R, Y, S}, std::nullopt, D::Invalid},
        {"nothing entered", {E, E, E, E, E, E, E, E, E}, std::nullopt, D::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two decoders are checked on every case, so each code must match at most one kind: a
        // device or a destination.
        EXPECT_EQ(comm::DecodeGrid(c.blocks), c.device);
        EXPECT_EQ(comm::DecodeDestination(c.blocks), c.destination);
    }
}

class Communications : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ResetForNewGame();
        // With sounds on, every played file goes through the media seam, which LastSound and
        // SoundCount read.
        modGlobal.blnPlaySounds = true;
    }

    static FrmCommunications& View() { return *frmCommunications; }

    // PaletteIndex turns a colour into the palette square that shows it, and the square's Click
    // signal is emitted as a mouse click would emit it.
    static void Enter(const std::vector<uint32_t>& colours)
    {
        for (const uint32_t colour : colours)
            emit View().lblColorBlock(PaletteIndex(colour))->Click();
    }

    // Reads each block's Window colour and converts it back to BGR, so it compares directly with
    // the comm_colours values.
    static std::array<uint32_t, 9> Blocks()
    {
        std::array<uint32_t, 9> shown{};
        for (int index = 0; index <= 8; ++index)
            shown.at(static_cast<size_t>(index)) =
                vb::BgrFromColor(View().lblSecureBlock(index)->palette().color(QPalette::Window));
        return shown;
    }

    static bool Shown(const QWidget* control) { return vb::IsVisible(*control); }

    // The file name of the last sound played, or "" when none was.
    static std::string LastSound()
    {
        const auto& opened = tst::Seams().media.Opened();
        return opened.empty() ? std::string() : QFileInfo(opened.back()).fileName().toStdString();
    }

    static void Try() { emit View().lblTryCode->Click(); }
    // How many sound files have been started.
    static size_t SoundCount() { return tst::Seams().media.Opened().size(); }

    // Opens a screen as the player does: the menu's button, then the item.
    static void OpenElectricalGrid()
    {
        View().imgGreen_Click();
        View().lblMenu_Click(0);
    }
    static void OpenDestination()
    {
        View().imgBlue_Click();
        View().lblMenu_Click(0);
    }
};

TEST_F(Communications, ColoursGoIntoTheBlocksInOrderOnlyOnTheCodeScreens)
{
    // The blue opener alone shows only a menu, not a code screen.
    View().imgBlue_Click();
    Enter({R});
    EXPECT_EQ(Blocks().at(0), E) << "the bare menu takes no colour";
    View().imgGreen_Click();
    View().lblMenu_Click(1);  // System Map
    Enter({R});
    EXPECT_EQ(Blocks().at(0), E);
    EXPECT_EQ(LastSound(), "click1.wav") << "no sound for an ignored colour";

    OpenDestination();
    // Ten colours fill blocks 0 to 8, and the tenth wraps around to block 0, so the cursor ends at
    // 1.
    Enter({R, Y, B, G, S, O, R, Y, B, G});
    const std::array<uint32_t, 9> tenth = {G, Y, B, G, S, O, R, Y, B};
    EXPECT_EQ(Blocks(), tenth) << "the tenth colour overwrites block 0";
    EXPECT_EQ(View().BlockCursor(), 1);
    // modCamera keeps the entered colours as int32 BGR values, block by block.
    EXPECT_EQ(modCamera.lngCommSecureBlock(0), static_cast<int32_t>(G));
    EXPECT_EQ(modCamera.lngCommSecureBlock(8), static_cast<int32_t>(B));
    EXPECT_EQ(LastSound(), "beep2.wav");

    // Clicking the item again empties the blocks, so the click and double click that follow land
    // in blocks 0 and 1.
    View().lblMenu_Click(0);
    emit View().lblColorBlock(3)->Click();
    emit View().lblColorBlock(3)->DblClick();
    EXPECT_EQ(Blocks().at(0), G);
    EXPECT_EQ(Blocks().at(1), G) << "a double click enters the colour twice";
    EXPECT_EQ(Blocks().at(2), E);
}

TEST_F(Communications, OpenersMenuClicksAndTriesEmptyTheBlocksButKeepTheStoredColours)
{
    struct Case {
        const char* what;
        std::function<void()> clear;
    };
    const Case cases[] = {
        {"opener", [] { View().imgBlue_Click(); }},
        {"menu item", [] { View().lblMenu_Click(0); }},
        {"Coordinate Map", [] { View().lblMenu_Click(3); }},
        {"a failed try", [] { Try(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDestination();
        Enter({Y, Y, Y});
        // Each way of clearing resets the shown blocks and the cursor, but leaves the colours
        // stored in modCamera as they were.
        c.clear();
        const std::array<uint32_t, 9> empty = {E, E, E, E, E, E, E, E, E};
        EXPECT_EQ(Blocks(), empty);
        EXPECT_EQ(View().BlockCursor(), 0);
        EXPECT_EQ(modCamera.lngCommSecureBlock(2), static_cast<int32_t>(Y));
        EXPECT_EQ(modCamera.lngCommSecureBlock(3), static_cast<int32_t>(S)) << "untouched since the new game";
    }
}

TEST_F(Communications, TheCurrentCoordinateLocksTheWormholeAndTheOldOneDoesNotUnlockIt)
{
    OpenDestination();
    // The nine colours of the current coordinate, with a grey block 8.
    Enter({R, B, G, B, B, Y, R, G, S});
    Try();
    EXPECT_TRUE(modCamera.blnPlanetFound);
    EXPECT_TRUE(modCamera.blnCoordEntered);
    EXPECT_TRUE(modWormhole.blnWormholeLock);
    // Finding the planet turns grid mode off.
    EXPECT_FALSE(modCamera.blnGridMode);
    EXPECT_EQ(View().lblCorrectCoord->Caption(), QStringLiteral("4912 6458 2785 6465"));
    EXPECT_TRUE(Shown(View().lblCorrectCoord));
    EXPECT_EQ(View().lblDestination->Caption(), QStringLiteral("Coordinate found: system ready to lock onto planet."));
    EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("STATUS: SUCCESS"));
    EXPECT_EQ(LastSound(), "link.wav");
    const std::array<uint32_t, 9> empty = {E, E, E, E, E, E, E, E, E};
    // A successful try empties the blocks too, so the next Enter starts at block 0.
    EXPECT_EQ(Blocks(), empty);

    Enter({R, B, G, B, Y, Y, B, G, S});
    Try();
    // The old coordinate clears blnPlanetFound but leaves the wormhole lock set by the earlier
    // success.
    EXPECT_FALSE(modCamera.blnPlanetFound);
    EXPECT_TRUE(modCamera.blnCoordEntered);
    EXPECT_TRUE(modWormhole.blnWormholeLock);
    EXPECT_EQ(View().lblCorrectCoord->Caption(), QStringLiteral("0466 8729 5749 4386"));
    EXPECT_EQ(View().lblDestination->Caption(),
              QStringLiteral("There is no longer a planet at that coordinate.  Please enter the updated coordinate."));
    EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("STATUS: SUCCESS"));
    EXPECT_EQ(LastSound(), "error.wav");

    Enter({R, B, G, B, Y, Y, B, G});  // the middle block left empty
    Try();
    // An invalid coordinate clears blnCoordEntered and hides the coordinate line, while the lock
    // still stays set.
    EXPECT_FALSE(modCamera.blnCoordEntered);
    EXPECT_TRUE(modWormhole.blnWormholeLock);
    EXPECT_FALSE(Shown(View().lblCorrectCoord));
    EXPECT_EQ(View().lblDestination->Caption(),
              QStringLiteral("Invalid coordinate entered: you must enter a valid coordinate."));
    EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("STATUS: FAILED"));
    EXPECT_EQ(LastSound(), "beeps.wav");
}

TEST_F(Communications, DevicesFillThePowerItemsOnceEach)
{
    OpenElectricalGrid();
    // Opening the grid shows no power items before a device has been listed.
    EXPECT_FALSE(Shown(View().lblPowerItem(0)));
    EXPECT_FALSE(Shown(View().lblMessages));
    EXPECT_TRUE(View().tmrConfusion->Enabled()) << "runs with no device listed too";

    // Eight clicks leave block 8 empty, which the Vending Machines code requires.
    Enter({R, G, R, O, Y, S, O, B});
    Try();
    EXPECT_TRUE(modGlobal.blnVendingPowered);
    EXPECT_EQ(View().lblPowerItem(0)->Caption(), QStringLiteral("Vending Machines"));
    EXPECT_TRUE(Shown(View().lblPowerItem(0)));
    // Listing a device shows the colour-shift cells and the target message; cells 47 and 0 are the
    // ends of the two arrays.
    EXPECT_TRUE(Shown(View().lblShift1(47)));
    EXPECT_TRUE(Shown(View().lblShift2(0)));
    EXPECT_TRUE(Shown(View().lblMessages));
    EXPECT_EQ(modCamera.intGridDeviceCount, 1);
    EXPECT_EQ(modCamera.intGridDevice, 7);
    EXPECT_TRUE(modCamera.blnGridMode);
    EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("STATUS: SUCCESS"));
    EXPECT_EQ(LastSound(), "worm.wav");

    // Already listed: refused without a sound, its own action done all the same.
    modGlobal.blnVendingPowered = false;
    const size_t sounds = tst::Seams().media.Opened().size();
    Enter({R, G, R, O, Y, S, O, B});
    Try();
    EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("STATUS: FAILED"));
    EXPECT_TRUE(modGlobal.blnVendingPowered);
    EXPECT_FALSE(Shown(View().lblPowerItem(1)));
    EXPECT_EQ(modCamera.intGridDeviceCount, 1);
    // Each colour click plays one sound, so eight more files and no result sound mean the refusal
    // was silent.
    EXPECT_EQ(tst::Seams().media.Opened().size(), sounds + 8) << "only the eight colour beeps";

    // A second device takes the next free item, item 1.
    Enter({R, R, G, R, S, S, S, S, S});
    Try();
    EXPECT_EQ(View().lblPowerItem(1)->Caption(), QStringLiteral("Backup EMSA Unit"));

    // Four colours match no device, and that failure plays beeps.wav.
    Enter({R, R, G, R});
    Try();
    EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("STATUS: FAILED"));
    EXPECT_EQ(LastSound(), "beeps.wav");
    EXPECT_EQ(modCamera.intGridDeviceCount, 2);
}

TEST_F(Communications, NineListedDevicesTakeNoMoreAndADamagedCountIsReportedOnce)
{
    OpenElectricalGrid();
    // Nine is the number of power items, so a count of 9 leaves no free item.
    modCamera.intGridDeviceCount = 9;
    Enter({R, Y, R, R, S, S, S, S, S});
    Try();
    // The caption keeps the value the colour clicks left, and the last sound is the beep of the
    // final colour.
    EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("ENTER COORDINATES"));
    EXPECT_FALSE(modCamera.blnDeviceOnGrid(6));
    EXPECT_EQ(LastSound(), "beep2.wav");

    // A negative count ends in error 9, reported once in a critical box; the device is not marked
    // and the count is left as it was.
    modCamera.intGridDeviceCount = -1;
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("frmCommunications.lblTryCode_Click: Error 9"),
                                          vb::MsgStyle::Critical);
    Enter({R, Y, R, R, S, S, S, S, S});
    Try();
    EXPECT_FALSE(modCamera.blnDeviceOnGrid(6));
    EXPECT_EQ(modCamera.intGridDeviceCount, -1);
    // No power item is shown after the failed listing.
    for (vb::VbLabel* item : View().lblPowerItem)
        EXPECT_FALSE(Shown(item));
}

TEST_F(Communications, TheHolographDoorHidesTheRevealedDoorWithTheMovieOfTheLights)
{
    struct Case {
        bool doorVisible;
        bool emergency;
        const char* movie;  // "" none
    };
    for (const Case c : {Case{true, false, "holo_normal_rever.CRM"}, Case{true, true, "holo_lights_off_rever.CRM"},
                         Case{false, false, ""}}) {
        SCOPED_TRACE(c.movie);
        ResetForNewGame();
        modGlobal.blnHoloDoorVisible = c.doorVisible;
        modGlobal.blnEmergencyLights = c.emergency;
        // Listed before: the door goes all the same.
        modCamera.blnDeviceOnGrid(0) = true;
        QString played;
        if (*c.movie)
            tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [&](QDialog& movie) {
                played = modMovies.strMovieFile;
                movie.hide();
            });
        OpenElectricalGrid();
        Enter({R, Y, R, B, S, S, S, S, S});
        Try();
        EXPECT_FALSE(modGlobal.blnHoloDoorVisible);
        if (*c.movie)
            EXPECT_TRUE(played.endsWith(QLatin1String(c.movie))) << played.toStdString();
        else
            EXPECT_TRUE(played.isEmpty()) << "no movie for a door not revealed";
        // Status is FAILED in every case, because the door was marked as listed before the try.
        EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("STATUS: FAILED"));
    }
}

TEST_F(Communications, EachScreenShowsItsTitleTextAndControls)
{
    struct Case {
        const char* what;
        void (FrmCommunications::*open)();
        int16_t item;
        bool entered;
        bool found;
        const char* title;
        const char* system;
        // nullptr skips the text check for screens whose text is random or not checked here.
        const char* text;  // nullptr: not checked
        bool tryButton;
        bool coordinate;
    };
    const QString logs = QStringLiteral(
        "\r\nRecorded Planet Coordinates:"
        "\r\n\r\nJanuary 1, 2750: 1030-4030-2010-4030\r\n\r\nJanuary 1, 2760: 1030-4030-2020-1010"
        "\r\n\r\nJanuary 1, 2770: 1030-4030-2020-1030\r\n\r\nJanuary 1, 2780: 1030-4030-2020-2010"
        "\r\n\r\nJanuary 1, 2790: 1030-4030-2020-2030\r\n\r\nJanuary 1, 2800: 1030-4030-2020-3010"
        "\r\n\r\nJanuary 1, 2810: 1030-4030-2020-3030\r\n\r\nJanuary 1, 2815: 0466-8729-5749-4386\r\n");
    // Kept in a std::string that outlives cases, so the c_str pointer stored in the table stays
    // valid.
    const std::string logsText = logs.toStdString();
    const Case cases[] = {
        {"Electrical", &FrmCommunications::imgGreen_Click, 0, false, false, "Electrical Grid",
         "Communications System: Electrical Settings", nullptr, true, false},
        {"System Map", &FrmCommunications::imgGreen_Click, 1, false, false, "Map Coordinates",
         "Communications System: System Map", nullptr, false, false},
        {"Destination, none", &FrmCommunications::imgBlue_Click, 0, false, false, "Destination",
         "Communications System: Destination", "No valid coordinate entered: you must enter a coordinate.", true,
         false},
        {"Destination, old", &FrmCommunications::imgBlue_Click, 0, true, false, "Destination",
         "Communications System: Destination",
         "There is no longer a planet at that coordinate.  Please enter the updated coordinate.", true, true},
        {"Destination, current", &FrmCommunications::imgBlue_Click, 0, true, true, "Destination",
         "Communications System: Destination", "Coordinate found: system ready to lock onto planet.", true, true},
        {"Logs, none", &FrmCommunications::imgBlue_Click, 1, false, false, "Extended Logs",
         "Communications System: Coordinate Logs", "No logs are availible for current coordinate.", false, false},
        {"Logs, old", &FrmCommunications::imgBlue_Click, 1, true, false, "Extended Logs",
         "Communications System: Coordinate Logs", logsText.c_str(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags are set before the screen opens, so the screen reads them as it opens.
        modCamera.blnCoordEntered = c.entered;
        modCamera.blnPlanetFound = c.found;
        (View().*c.open)();
        View().lblMenu_Click(c.item);
        EXPECT_EQ(View().lblGrid(0)->Caption(), QLatin1String(c.title));
        EXPECT_TRUE(Shown(View().lblGrid(0)));
        EXPECT_EQ(View().lblComm(0)->Caption(), QLatin1String(c.system));
        EXPECT_EQ(Shown(View().lblTryCode), c.tryButton);
        EXPECT_EQ(Shown(View().BorderLine(3)), c.tryButton);
        EXPECT_EQ(Shown(View().lblCorrectCoord), c.coordinate);
        if (c.text) {
            EXPECT_EQ(View().lblDestination->Caption(), QString::fromUtf8(c.text));
            EXPECT_TRUE(Shown(View().lblDestination));
        }
    }
    // The planet report: its opening sentence and its last two paragraphs as they stand.
    modCamera.blnPlanetFound = true;
    View().lblMenu_Click(1);
    const QString report = View().lblDestination->Caption();
    EXPECT_TRUE(report.startsWith(QStringLiteral(
        "Didori's Planet (formerly KJQ-16874): new information downloaded on August 12, 3094 AD.")));
    EXPECT_TRUE(report.endsWith(QStringLiteral("[downlink terminated] Signal Lost.\r\n\r\n"
                                               "Posted by AI unit Charlie on August 12, 3094")));
    // Splitting on blank lines gives four paragraphs.
    EXPECT_EQ(report.split(QStringLiteral("\r\n\r\n")).size(), 4);
}

TEST_F(Communications, TheMenusAndTheExtendedLog)
{
    struct Case {
        void (FrmCommunications::*open)();
        int title;
        const char* item0;
        const char* item1;
    };
    for (const Case c : {Case{&FrmCommunications::imgGreen_Click, 0, "Electrical", "System Map"},
                         Case{&FrmCommunications::imgBlue_Click, 1, "Destination", "Logs"},
                         Case{&FrmCommunications::imgRed_Click, 2, nullptr, nullptr}}) {
        SCOPED_TRACE(c.title);
        (View().*c.open)();
        // Only the title of the opened menu is shown.
        for (int title = 0; title <= 2; ++title)
            EXPECT_EQ(Shown(View().lblMenuName(title)), title == c.title);
        EXPECT_EQ(Shown(View().lblMenu(0)), c.item0 != nullptr);
        EXPECT_EQ(Shown(View().lblMenu(1)), c.item0 != nullptr);
        EXPECT_EQ(Shown(View().BorderLine(3)), c.item0 != nullptr);
        if (c.item0) {
            EXPECT_EQ(View().lblMenu(0)->Caption(), QLatin1String(c.item0));
            EXPECT_EQ(View().lblMenu(1)->Caption(), QLatin1String(c.item1));
        }
        EXPECT_FALSE(Shown(View().lblTryCode));
        EXPECT_EQ(View().lblComm(0)->Caption(), QStringLiteral("Communications System:"));
        EXPECT_TRUE(Shown(View().lblComm(1)));
        EXPECT_EQ(View().lblComm(1)->Caption(), QStringLiteral("Build 16.19.230"));
        EXPECT_EQ(LastSound(), "beep4.wav");
    }
    // The red opener ran last, so its text and the stopped confusion timer are what remain.
    EXPECT_EQ(View().lblDestination->Caption(), QStringLiteral("SYSTEM ERROR 53\r\n\r\nNo information currently availible."));
    EXPECT_TRUE(Shown(View().lblDestination));
    EXPECT_FALSE(View().tmrConfusion->Enabled());

    modCamera.blnCoordEntered = true;
    // With a coordinate entered, the red opener shows the boot panel, restarts its step count at 0
    // and starts the confusion timer.
    modCamera.intCommBootStep = 7;
    View().imgRed_Click();
    EXPECT_TRUE(Shown(View().txtBootPanel));
    EXPECT_EQ(View().txtBootPanel->geometry(), QRect(300, 120, 549, 333));
    EXPECT_EQ(modCamera.intCommBootStep, 0);
    EXPECT_TRUE(View().tmrConfusion->Enabled());
    // Item 3 hides the panel and stops the timer again.
    View().lblMenu_Click(3);  // "Coordinate Map" in the Extended Log Menu clears the scan too
    EXPECT_FALSE(Shown(View().txtBootPanel));
    EXPECT_FALSE(View().tmrConfusion->Enabled());
}

TEST_F(Communications, PowerItemsComeBackAfterAScreenChangeAndAfterALoad)
{
    OpenElectricalGrid();
    Enter({R, R, G, B, S, S, S, S, S});
    Try();
    // The System Map hides the power items.
    View().lblMenu_Click(1);  // System Map
    EXPECT_FALSE(Shown(View().lblPowerItem(0)));
    View().imgBlue_Click();
    // Coming back through another opener and then item 0 shows the listed item again, and only
    // that item.
    View().imgGreen_Click();
    View().lblMenu_Click(0);
    EXPECT_TRUE(Shown(View().lblPowerItem(0)));
    EXPECT_EQ(View().lblPowerItem(0)->Caption(), QStringLiteral("Nano Repair Lab"));
    EXPECT_FALSE(Shown(View().lblPowerItem(1)));
    EXPECT_TRUE(Shown(View().lblMessages));

    // A saved game loaded into a form never shown: the remembered flags bring the items up.
    frmCommunications.Unload();
    modCamera.ClearGridEntries();
    modCamera.blnPowerItemShown(0) = true;
    modCamera.blnPowerItemShown(1) = true;
    modCamera.strPowerItemCaption(0) = QStringLiteral("Energy Storage");
    modCamera.strPowerItemCaption(1) = QStringLiteral("Atmos Control");
    OpenElectricalGrid();
    EXPECT_TRUE(Shown(View().lblPowerItem(0)));
    EXPECT_EQ(View().lblPowerItem(0)->Caption(), QStringLiteral("Energy Storage"));
    EXPECT_TRUE(Shown(View().lblPowerItem(1)));
    EXPECT_FALSE(Shown(View().lblPowerItem(2)));
}

TEST_F(Communications, HoverTheMenuItemsOnceAndTheTryButtonOnlyWithAMenu)
{
    View().imgBlue_Click();
    const size_t before = tst::Seams().media.Opened().size();
    // A second move over the same item plays no second sound.
    View().lblMenu_MouseMove(0);
    View().lblMenu_MouseMove(0);
    EXPECT_EQ(tst::Seams().media.Opened().size(), before + 1) << "the broom once per entry";
    EXPECT_EQ(LastSound(), "broom.wav");
    // A move over the form ends the hover, so the next move over the item plays the sound again.
    View().Form_MouseMove();
    View().lblMenu_MouseMove(0);
    EXPECT_EQ(tst::Seams().media.Opened().size(), before + 2);
    // Item 3 sounds only once per form life, even after a move over the form.
    View().lblMenu_MouseMove(3);
    View().Form_MouseMove();
    View().lblMenu_MouseMove(3);
    EXPECT_EQ(tst::Seams().media.Opened().size(), before + 3) << "\"Coordinate Map\" sounds once a form life";

    // The try button turns pink under the pointer while a code screen is open, and a move over the
    // form restores red.
    View().lblTryCode_MouseMove();
    EXPECT_EQ(View().lblTryCode->palette().color(QPalette::WindowText), QColor(0xFF, 0x80, 0x80));
    View().Form_MouseMove();
    EXPECT_EQ(View().lblTryCode->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    // After the red opener no code screen is open, so hovering leaves the button red.
    View().imgRed_Click();
    View().lblTryCode_MouseMove();
    EXPECT_EQ(View().lblTryCode->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
}

TEST_F(Communications, TheViewIsBorderlessAtItsSizeAndTheBlocksLieOverThePanel)
{
    EXPECT_EQ(View().size(), QSize(1022, 768));
    EXPECT_TRUE(View().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(View().lblSecureBlock(8)->geometry(), QRect(156, 236, 29, 25));
    EXPECT_EQ(View().lblSecureBlock(7)->geometry(), QRect(240, 256, 29, 25));
    EXPECT_EQ(View().lblColorBlock(5)->geometry(), QRect(152, 368, 29, 25));
    EXPECT_EQ(View().lblSecurity(0)->geometry(), QRect(156, 372, 29, 25));
    EXPECT_EQ(View().lblShift1(17)->geometry(), QRect(352, 348, 29, 9));
    EXPECT_EQ(View().lblShift2(47)->geometry(), QRect(800, 420, 29, 9));
    EXPECT_EQ(View().lblPowerItem(9)->geometry(), QRect(592, 244, 253, 17));
    EXPECT_EQ(View().imgRight->geometry(), QRect(868, 450, 157, 209));
    // What a click at a block's centre reaches: the block, not the panel behind it.
    EXPECT_EQ(View().childAt(170, 248), View().lblSecureBlock(8));
    EXPECT_EQ(View().childAt(170, 384), View().lblColorBlock(5));
    EXPECT_EQ(View().lblCamera(2)->Caption(), QStringLiteral("Camera 3"));
    EXPECT_EQ(View().imgCamera(2)->property("Tag").toString(), QStringLiteral("1"));
}

// The code-entry panel under the menus, control by control against its design: each rectangle, each
// colour, and the colour the player sees at a point where the control is not covered by another.
TEST_F(Communications, TheCodeEntryPanelsControlsHaveTheirDesignedPlacesAndColours)
{
    FrmCommunications& view = View();
    struct Square {
        const char* what;
        const QWidget* control;
        QRect at;
        QColor colour;
        QPoint seen;  // a point of the control that nothing lies over
    };
    const Square squares[] = {
        {"frame", view.lblSecurity(4), {60, 208, 221, 85}, QColor(0x00, 0x00, 0x00), {61, 250}},
        {"panel", view.lblSecurity(3), {64, 212, 217, 85}, QColor(0x40, 0x40, 0x40), {200, 290}},
        {"block 0", view.lblSecureBlock(0), {68, 216, 29, 25}, QColor(0x40, 0x40, 0x40), {82, 228}},
        {"block 1", view.lblSecureBlock(1), {100, 216, 29, 25}, QColor(0x40, 0x40, 0x40), {114, 228}},
        {"block 2", view.lblSecureBlock(2), {208, 216, 29, 25}, QColor(0x40, 0x40, 0x40), {222, 228}},
        {"block 3", view.lblSecureBlock(3), {240, 216, 29, 25}, QColor(0x40, 0x40, 0x40), {254, 228}},
        {"block 4", view.lblSecureBlock(4), {68, 256, 29, 25}, QColor(0x40, 0x40, 0x40), {82, 268}},
        {"block 5", view.lblSecureBlock(5), {100, 256, 29, 25}, QColor(0x40, 0x40, 0x40), {114, 268}},
        {"block 6", view.lblSecureBlock(6), {208, 256, 29, 25}, QColor(0x40, 0x40, 0x40), {222, 268}},
        {"block 7", view.lblSecureBlock(7), {240, 256, 29, 25}, QColor(0x40, 0x40, 0x40), {254, 268}},
        {"block 8", view.lblSecureBlock(8), {156, 236, 29, 25}, QColor(0x40, 0x40, 0x40), {170, 248}},
        {"red", view.lblColorBlock(0), {100, 328, 29, 25}, QColor(0xFF, 0x00, 0x00), {114, 340}},
        {"yellow", view.lblColorBlock(1), {152, 328, 29, 25}, QColor(0xFF, 0xFF, 0x00), {166, 340}},
        {"blue", view.lblColorBlock(2), {204, 328, 29, 25}, QColor(0x00, 0x00, 0xFF), {218, 340}},
        {"green", view.lblColorBlock(3), {100, 368, 29, 25}, QColor(0x00, 0xFF, 0x00), {114, 380}},
        {"grey", view.lblColorBlock(4), {204, 368, 29, 25}, QColor(0x80, 0x80, 0x80), {218, 380}},
        {"orange", view.lblColorBlock(5), {152, 368, 29, 25}, QColor(0xFF, 0x80, 0x00), {166, 380}},
        // Each shade 4 pixels right of and below its square, seen at its lower right corner.
        {"shade of red", view.lblSecurity(5), {104, 332, 29, 25}, QColor(0x80, 0x00, 0x00), {131, 355}},
        {"shade of yellow", view.lblSecurity(6), {156, 332, 29, 25}, QColor(0x80, 0x80, 0x00), {183, 355}},
        {"shade of blue", view.lblSecurity(7), {208, 332, 29, 25}, QColor(0x00, 0x00, 0x80), {235, 355}},
        {"shade of green", view.lblSecurity(8), {104, 372, 29, 25}, QColor(0x00, 0x80, 0x00), {131, 395}},
        {"shade of grey", view.lblSecurity(9), {208, 372, 29, 25}, QColor(0x40, 0x40, 0x40), {235, 395}},
        {"shade of orange", view.lblSecurity(0), {156, 372, 29, 25}, QColor(0x80, 0x40, 0x00), {183, 395}},
    };
    // One capture of the view serves every pixel check below.
    const QImage seen = view.grab().toImage();
    for (const Square& square : squares) {
        SCOPED_TRACE(square.what);
        EXPECT_EQ(square.control->geometry(), square.at);
        EXPECT_TRUE(Shown(square.control));
        EXPECT_EQ(square.control->palette().color(QPalette::Window), square.colour);
        EXPECT_TRUE(square.at.contains(square.seen));
        // The pixel shows what lies on top at that point, so it also checks the stacking order,
        // not only the palette.
        EXPECT_EQ(QColor(seen.pixel(square.seen)), square.colour);
    }

    // The orange connectors, in twips as lines are placed.
    struct Connector {
        const vb::VbLine* line;
        QLine from;  // pixels
    };
    const Connector connectors[] = {
        {view.SecureLine(0), {80, 228, 256, 228}},
        {view.SecureLine(1), {172, 268, 172, 228}},
        {view.SecureLine(4), {84, 268, 260, 268}},
    };
    for (const Connector& connector : connectors) {
        SCOPED_TRACE(connector.from.x1());
        const vb::VbLine& line = *connector.line;
        // As with the border lines, each pixel point is multiplied by 15 to compare with the
        // stored twips.
        EXPECT_EQ(QLine(line.X1(), line.Y1(), line.X2(), line.Y2()),
                  QLine(connector.from.p1() * 15, connector.from.p2() * 15));
        EXPECT_EQ(vb::ColorFromBgr(line.BorderColor()), QColor(0xFF, 0x80, 0x00));
        EXPECT_TRUE(Shown(&line));
    }
    // (160, 228) lies on connector 0, between block 1, which ends at x = 128, and block 2, which
    // starts at x = 208.
    EXPECT_EQ(QColor(seen.pixel(160, 228)), QColor(0xFF, 0x80, 0x00)) << "between blocks 1 and 2";

    // The heading that clears the entry, and the try button under the palette.
    EXPECT_EQ(view.lblMenu(3)->geometry(), QRect(60, 176, 221, 17));
    EXPECT_EQ(view.lblMenu(3)->Caption(), QStringLiteral("Coordinate Map"));
    EXPECT_EQ(view.lblMenu(3)->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    EXPECT_TRUE(Shown(view.lblMenu(3)));
    EXPECT_EQ(view.lblTryCode->geometry(), QRect(88, 432, 174, 15));
    EXPECT_EQ(view.lblTryCode->Caption(), QStringLiteral("ENTER COORDINATES"));
    EXPECT_EQ(view.lblTryCode->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(view.lblTryCode->palette().color(QPalette::Window), QColor(0x00, 0x00, 0x00));
    EXPECT_EQ(view.lblTryCode->font().weight(), QFont::Bold);
    EXPECT_EQ(view.lblTryCode->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The try button is hidden until a code screen opens.
    EXPECT_FALSE(Shown(view.lblTryCode));
}

TEST_F(Communications, ThePalettesSquaresShowTheHandPointerAndTheCodeBlocksThePlainOne)
{
    for (int index = 0; index <= 5; ++index) {
        // WA_SetCursor shows that the square sets its own cursor rather than inheriting one.
        EXPECT_TRUE(View().lblColorBlock(index)->testAttribute(Qt::WA_SetCursor)) << "square " << index;
        EXPECT_EQ(View().lblColorBlock(index)->cursor().shape(), Qt::PointingHandCursor) << "square " << index;
    }
    // A block takes no colour by a click: it keeps the pointer of the view behind it.
    for (int index = 0; index <= 8; ++index)
        EXPECT_FALSE(View().lblSecureBlock(index)->testAttribute(Qt::WA_SetCursor)) << "block " << index;
}

TEST_F(Communications, TheDemoFolderHoldsTheBackgroundsAndTheDoorMovies)
{
    for (const char* file : {"blueco\\blueo1d.CRJ", "bluecf\\blue1d.CRJ", "movies\\holo_normal_rever.CRM",
                             "movies\\holo_lights_off_rever.CRM"}) {
        SCOPED_TRACE(file);
        // Each path is resolved from strAppPath through ResolveGamePath before its existence is
        // tested.
        EXPECT_TRUE(QFileInfo::exists(vb::ResolveGamePath(modGlobal.strAppPath + QLatin1String(file))));
    }
}

}  // namespace

namespace {

TEST_F(Communications, TheBackgroundIsChosenByTheLightsWhenTheViewIsFirstMade)
{
    for (const bool emergency : {false, true}) {
        SCOPED_TRACE(emergency);
        // Unloading first makes the next View() build a new view, which picks its background from
        // the lights at that moment.
        frmCommunications.Unload();
        modGlobal.blnEmergencyLights = emergency;
        const QImage expected = modTransition
                                    .LoadDecoration(QLatin1String(emergency ? "bluecf\\blue1d.CRJ"
                                                                            : "blueco\\blueo1d.CRJ"))
                                    .toImage();
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(View().Picture().toImage(), expected);
    }
}

TEST_F(Communications, ExitGameEndsTheProgramAtOnce)
{
    // ExitGame ends the process through the seam, which throws ProcessEnded instead of exiting,
    // and the exit code recorded is 0.
    EXPECT_THROW(View().ExitGame(), vb::ProcessEnded);
    EXPECT_EQ(tst::Seams().process.EndedWith(), 0);
}

// The try button belongs to the two screens that take a code; the map and the logs take none. Going from a code
// screen to the other item of its menu hides it, and coming back shows it again.
TEST_F(Communications, SystemMapAndLogsHideTheTryButtonAndTheCodeScreensShowItAgain)
{
    struct Case {
        const char* menu;
        void (FrmCommunications::*open)();
        const char* codeScreen;
        const char* otherScreen;
    };
    const Case cases[] = {
        {"Control System Menu", &FrmCommunications::imgGreen_Click, "Electrical Grid", "Map Coordinates"},
        {"Communications Menu", &FrmCommunications::imgBlue_Click, "Destination", "Extended Logs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        (View().*c.open)();
        // Two rounds show the button being hidden and then shown again in both directions.
        for (int round = 0; round < 2; ++round) {
            View().lblMenu_Click(0);
            EXPECT_EQ(View().lblGrid(0)->Caption(), QLatin1String(c.codeScreen));
            EXPECT_TRUE(Shown(View().lblTryCode)) << c.codeScreen;
            View().lblMenu_Click(1);
            EXPECT_EQ(View().lblGrid(0)->Caption(), QLatin1String(c.otherScreen));
            EXPECT_FALSE(Shown(View().lblTryCode)) << c.otherScreen;
        }
    }
}

// Nine devices fill the nine power items in the order they are entered; with all nine listed, another matching
// code changes nothing, says nothing and makes no sound of its own.
TEST_F(Communications, TheNinthDeviceIsListedAndATenthCodeIsRefusedSilently)
{
    View().imgGreen_Click();
    View().lblMenu_Click(0);
    struct Device {
        const char* name;
        std::vector<uint32_t> code;
    };
    // The devices are not in their decode order, so the list order shows that items fill in the
    // order of entry.
    const Device devices[] = {
        {"Cafeteria Door", {S, S, S, S, S, S, S, S, O}},
        {"Holograph Door", {R, Y, R, B, S, S, S, S, S}},
        {"Backup EMSA Unit", {R, R, G, R, S, S, S, S, S}},
        {"Energy Storage", {R, B, B, Y, S, S, S, S, S}},
        {"Tachyon Receiver", {R, Y, G, G, S, S, S, S, S}},
        {"Atmos Control", {R, G, Y, R, S, S, S, S, S}},
        {"Nano Repair Lab", {R, R, G, B, S, S, S, S, S}},
        {"Vending Machines", {R, G, R, O, Y, S, O, B}},
        {"Lower Dormitories", {R, Y, R, R, S, S, S, S, S}},
    };
    for (int16_t item = 0; item < 9; ++item) {
        const Device& device = devices[item];
        SCOPED_TRACE(device.name);
        Enter(device.code);
        Try();
        EXPECT_EQ(View().lblPowerItem(item)->Caption(), QLatin1String(device.name));
        EXPECT_TRUE(Shown(View().lblPowerItem(item)));
        EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("STATUS: SUCCESS"));
        EXPECT_EQ(QFileInfo(tst::Seams().media.Opened().back()).fileName(), QStringLiteral("worm.wav"));
        EXPECT_EQ(modCamera.intGridDeviceCount, item + 1);
    }

    const size_t sounds = SoundCount();
    // The Holograph Door code again, now with all nine items full.
    Enter({R, Y, R, B, S, S, S, S, S});
    Try();
    EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("ENTER COORDINATES")) << "as the last colour left it";
    // Nine colour beeps and nothing more, so the refusal plays no sound of its own.
    EXPECT_EQ(SoundCount(), sounds + 9) << "only the nine colour beeps";
    EXPECT_EQ(modCamera.intGridDeviceCount, 9);
    EXPECT_FALSE(Shown(View().lblPowerItem(9)));
    EXPECT_EQ(View().lblPowerItem(8)->Caption(), QStringLiteral("Lower Dormitories"));
}

// F12 is one of the keys that leave the close-up views for the main window to replay, pressed as a player does.
TEST_F(Communications, F12LeavesTheVendingAndCommunicationsViewsForTheMainWindow)
{
    for (QDialog* view : {static_cast<QDialog*>(&frmVending.Get()), static_cast<QDialog*>(&frmCommunications.Get())}) {
        SCOPED_TRACE(view->objectName().toStdString());
        // The key code is cleared first, so the value 123, the Windows virtual-key code of F12,
        // must come from this key press.
        modCamera.intExitKey = 0;
        view->show();
        QTest::keyClick(view, Qt::Key_F12);
        // The view hides itself and records the key for the main window to handle.
        EXPECT_TRUE(view->isHidden());
        EXPECT_EQ(modCamera.intExitKey, 123);
    }
}

}  // namespace
