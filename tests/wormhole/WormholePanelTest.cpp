/*
 * Plays the wormhole panel as the game opens it and checks that the round buttons do nothing
 * without plant power. It covers the boot notice, a boot that can be cancelled into a backup
 * restore or left to fail, the nine-block colour code, the read-only power page and the menu's
 * refusals for the door and the wormhole. It also checks a wormhole creation that keeps running on
 * the panel's timer after the panel is hidden. Ticks are driven by calling the timer's Tick
 * directly, sounds are read from the media seam and colours are compared as BGR integers. State in
 * modGlobal, modWormhole and modHeater is set before a panel opens and read afterwards, because
 * the panel both reads and changes it.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModTransition.h"
#include "engine/ModWormhole.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Mouse.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/wormhole/FrmWormhole.h"

#include <QDialog>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

// BGR values with red in the low byte: 0x0000FF is red and 0xFF0000 blue, matching what Back reads
// from a block.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kYellow = 0x00FFFF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kGrey = 0x808080;
// The palette's blocks, left to right.
enum Palette : int16_t { kRedBlock = 0, kYellowBlock = 1, kBlueBlock = 2, kGreenBlock = 3, kGreyBlock = 4 };

// The wormhole panel opened as the player opens it: from its hot spot in the drained wormhole laboratory, with
// the plant running.
class WormholePanel : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartPlaying();
        modGlobal.blnShowRecaps = false;
        // Power and water state 2 are the plant running, which the round buttons need before they
        // respond.
        modGlobal.intPowerState = 2;
        modGlobal.intWaterState = 2;
    }

    // Opens the panel at (11, 12, 1); `whileShown` plays it, and the panel is left as Esc leaves it.
    static void Open(const std::function<void(FrmWormhole&)>& whileShown)
    {
        // Standing at this node makes the main window's imgPanel_Click open this panel, and the
        // modal seam runs whileShown while it is shown.
        StandAt(11, 12, 1);
        tst::Seams().modal.Expect(QStringLiteral("frmWormhole"), [&](QDialog& shown) {
            auto& panel = static_cast<FrmWormhole&>(shown);
            whileShown(panel);
            // whileShown may already have hidden the panel; Esc is sent only when it has not, so
            // each Open ends with the panel left as Esc leaves it.
            if (!panel.isHidden())
                QTest::keyClick(&panel, Qt::Key_Escape);
        });
        frmMain->imgPanel_Click();
    }

    static QString LastSound()
    {
        const auto& opened = tst::Seams().media.Opened();
        // Gives just the file name of the most recently opened sound, or an empty string when none
        // has been opened yet.
        return opened.empty() ? QString() : QFileInfo(opened.back()).fileName();
    }
    static size_t SoundCount() { return tst::Seams().media.Opened().size(); }

    // Turns the palette colour back into a BGR integer so it compares with kRed and the other
    // constants.
    static uint32_t Back(const vb::VbLabel& label) { return vb::BgrFromColor(label.palette().color(QPalette::Window)); }
    static uint32_t Fore(const vb::VbLabel& label)
    {
        return vb::BgrFromColor(label.palette().color(QPalette::WindowText));
    }

    // Ticks the panel's timer `count` times, as it would tick every 400 ms.
    static void Tick(FrmWormhole& panel, int count)
    {
        // Calls the handler directly and synchronously, so a test can step a whole creation
        // without waiting on real time.
        for (int tick = 0; tick < count; ++tick)
            panel.tmrBootPanel->Tick();
    }

    // A panel that has been loaded and unlocked, with the target locked and the heater's settings matching.
    static void ReadyEverything()
    {
        // The state under which ENGAGE WORMHOLE passes every check. The five heater values equal
        // the power page's left column: 2000, 1749, 1000, 1160 and 200.
        modWormhole.blnBootPanelLoaded = true;
        modWormhole.blnSecurityLocked = false;
        modWormhole.blnWormholeLock = true;
        modHeater.intPowerFrequency = 2000;
        modHeater.intPowerPort = 1749;
        modHeater.intPowerDrainLevel = 1000;
        modHeater.intSurgePeak = 1160;
        modHeater.intAcceptableVariance = 200;
    }

    // The menu's ENGAGE WORMHOLE, as the player reaches it.
    static void Engage(FrmWormhole& panel)
    {
        // The green button opens the menu page, where lblMenu(2) is the engage item.
        tst::ClickOn(*panel.imgGreen);
        tst::ClickOn(*panel.lblMenu(2));
    }

    static int VisibleTexts(const FrmWormhole& panel)
    {
        int count = 0;
        // Counts every visible label child, whatever page it belongs to.
        for (const vb::VbLabel* label : panel.findChildren<vb::VbLabel*>())
            count += vb::IsVisible(*label) ? 1 : 0;
        return count;
    }
};

TEST_F(WormholePanel, WithoutPlantOutputTheRoundButtonsDoNothing)
{
    // Power states 0 and 1, with the panel loaded or not: with no plant output the buttons show
    // nothing and play nothing.
    for (const int16_t state : {int16_t{0}, int16_t{1}}) {
        for (const bool loaded : {false, true}) {
            SCOPED_TRACE(testing::Message() << "power " << state << " loaded " << loaded);
            modGlobal.intPowerState = state;
            modWormhole.blnBootPanelLoaded = loaded;
            Open([](FrmWormhole& panel) {
                // The sound count before the clicks, so any sound they open shows as a change.
                const size_t sounds = SoundCount();
                for (vb::VbImage* button : {panel.imgBlue, panel.imgGreen, panel.imgRed})
                    tst::ClickOn(*button);
                EXPECT_EQ(VisibleTexts(panel), 0);
                EXPECT_EQ(SoundCount(), sounds);
            });
        }
    }
}

TEST_F(WormholePanel, BeforeTheBootEveryRoundButtonOpensAndClosesTheBootNotice)
{
    Open([](FrmWormhole& panel) {
        for (vb::VbImage* button : {panel.imgBlue, panel.imgGreen, panel.imgRed}) {
            tst::ClickOn(*button);
            // Each button toggles the same notice: the first click shows it with beep4 and the
            // second hides it with beep3.
            EXPECT_TRUE(vb::IsVisible(*panel.lblMenu(0)));
            EXPECT_EQ(panel.lblMenu(0)->Caption(), "Error 3131: Panel Interface Not Available");
            EXPECT_TRUE(vb::IsVisible(*panel.lblBootPanel));
            EXPECT_EQ(panel.lblBootPanel->Caption(), "BOOT PANEL INTERFACE");
            EXPECT_EQ(LastSound(), "beep4.wav");
            tst::ClickOn(*button);
            EXPECT_FALSE(vb::IsVisible(*panel.lblMenu(0)));
            EXPECT_FALSE(vb::IsVisible(*panel.lblBootPanel));
            EXPECT_EQ(LastSound(), "beep3.wav");
        }
    });
}

TEST_F(WormholePanel, TheBackupRestoreCanBeCancelledOnlyWhileTheButtonOffersIt)
{
    Open([](FrmWormhole& panel) {
        tst::ClickOn(*panel.imgRed);
        // Clicking the notice's caption starts the boot.
        tst::ClickOn(*panel.lblBootPanel);
        EXPECT_EQ(LastSound(), "clop.wav");
        EXPECT_TRUE(panel.tmrBootPanel->Enabled());
        EXPECT_EQ(panel.tmrBootPanel->Interval(), 400);
        EXPECT_TRUE(vb::IsVisible(*panel.lblBootStatus));
        EXPECT_EQ(panel.lblBootStatus->Caption(), "");
        // The round buttons stay hidden while the boot runs.
        for (const vb::VbImage* button : {panel.imgBlue, panel.imgGreen, panel.imgRed})
            EXPECT_FALSE(vb::IsVisible(*button));

        // After 37 ticks the boot has not reached the restore, so the cancel is not yet offered.
        Tick(panel, 37);
        tst::MoveMouseOver(*panel.lblBootPanel);
        EXPECT_EQ(panel.lblBootPanel->Caption(), "BOOT SEQUENCE STARTED");
        // 0x8080FF is light red, the hover colour of a red label.
        EXPECT_EQ(Fore(*panel.lblBootPanel), 0x8080FFu);
        tst::ClickOn(*panel.lblBootPanel);
        EXPECT_TRUE(panel.tmrBootPanel->Enabled()) << "too early: the click does nothing";
        EXPECT_FALSE(modWormhole.blnBootPanelLoaded);

        Tick(panel, 1);  // step 38: the restore from the backup is under way
        EXPECT_EQ(panel.lblBootPanel->Caption(), "BOOT SEQUENCE STARTED") << "only the pointer changes it";
        // Moving off the label restores its resting caption and red colour, and moving back on
        // shows the cancel that is now offered.
        tst::MoveMouseOver(panel);
        EXPECT_EQ(panel.lblBootPanel->Caption(), "BOOT PANEL INTERFACE");
        EXPECT_EQ(Fore(*panel.lblBootPanel), 0x0000FFu);
        tst::MoveMouseOver(*panel.lblBootPanel);
        EXPECT_EQ(panel.lblBootPanel->Caption(), "CANCEL BACKUP RESTORE");
        tst::ClickOn(*panel.lblBootPanel);
        // Cancelling stops the timer, counts the panel as loaded and resets the step to 0.
        EXPECT_FALSE(panel.tmrBootPanel->Enabled());
        EXPECT_TRUE(modWormhole.blnBootPanelLoaded);
        EXPECT_EQ(modWormhole.intWormBootStep, 0);
        EXPECT_TRUE(panel.lblBootStatus->Caption().endsWith(
            "FATAL ERROR 319\r\nAttempting to load panel from backup .<cancelled>\r\n"
            "The panel has been loaded. There were errors during startup."))
            << panel.lblBootStatus->Caption().toStdString();
        for (const vb::VbImage* button : {panel.imgBlue, panel.imgGreen, panel.imgRed})
            EXPECT_TRUE(vb::IsVisible(*button));

        // Loaded: the round buttons open their pages.
        tst::ClickOn(*panel.imgGreen);
        EXPECT_EQ(panel.lblMenu(0)->Caption(), "Wormhole Interface");
        EXPECT_TRUE(vb::IsVisible(*panel.lblAttempt));
        EXPECT_FALSE(vb::IsVisible(*panel.lblBootPanel));
    });
}

TEST_F(WormholePanel, ABootLeftAloneFailsAndMayBeStartedAgain)
{
    Open([](FrmWormhole& panel) {
        tst::ClickOn(*panel.imgBlue);
        for (int attempt = 0; attempt < 2; ++attempt) {
            tst::ClickOn(*panel.lblBootPanel);
            // 45 ticks reach the restore, where the cancel is offered; 15 more, 60 in all, end it
            // as failed.
            Tick(panel, 45);
            tst::MoveMouseOver(*panel.lblBootPanel);
            EXPECT_EQ(panel.lblBootPanel->Caption(), "CANCEL BACKUP RESTORE");
            Tick(panel, 15);
            EXPECT_FALSE(panel.tmrBootPanel->Enabled());
            EXPECT_EQ(panel.lblBootPanel->Caption(), "BOOT PANEL INTERFACE");
            EXPECT_TRUE(panel.lblBootStatus->Caption().endsWith(
                " <failed>\r\nThe panel could not be loaded. Please repair the panel and try again."));
            // The second attempt's log begins afresh with the runtime line instead of being
            // appended to the first.
            EXPECT_TRUE(panel.lblBootStatus->Caption().startsWith("Panel Runtime Libraries v1.30\r\n"))
                << "a new boot starts a new log";
            EXPECT_FALSE(modWormhole.blnBootPanelLoaded);
            for (const vb::VbImage* button : {panel.imgBlue, panel.imgGreen, panel.imgRed})
                EXPECT_TRUE(vb::IsVisible(*button));
        }
    });
}

TEST_F(WormholePanel, TheColourCodeIsEnteredBlockByBlockAndTriedWithAttemptCode)
{
    modWormhole.blnBootPanelLoaded = true;
    Open([](FrmWormhole& panel) {
        tst::ClickOn(*panel.imgRed);
        EXPECT_TRUE(vb::IsVisible(*panel.lblSecurity(0)));
        EXPECT_EQ(panel.lblSecurity(0)->Caption(), "Wormhole Transporter: Security Center");
        EXPECT_EQ(panel.lblSecurity(3)->Caption(), "Label2");
        EXPECT_TRUE(vb::IsVisible(*panel.lblColorBlock(4)));
        EXPECT_TRUE(vb::IsVisible(*panel.lblTryCode));

        // A double click fills two blocks; the tenth colour overwrites the first block.
        tst::DoubleClickOn(*panel.lblColorBlock(kYellowBlock));
        EXPECT_EQ(LastSound(), "beep2.wav");
        EXPECT_EQ(Back(*panel.lblSecureBlock(0)), kYellow);
        EXPECT_EQ(Back(*panel.lblSecureBlock(1)), kYellow);
        // Block 2 still holds the dark grey it starts with.
        EXPECT_EQ(Back(*panel.lblSecureBlock(2)), 0x404040u);
        // Seven reds fill blocks 2 to 8, nine blocks in all, so the blue click is the tenth
        // colour.
        for (int click = 0; click < 7; ++click)
            tst::ClickOn(*panel.lblColorBlock(kRedBlock));
        tst::ClickOn(*panel.lblColorBlock(kBlueBlock));
        EXPECT_EQ(Back(*panel.lblSecureBlock(0)), kBlue);
        // The module keeps each block as its BGR value.
        EXPECT_EQ(modWormhole.lngSecureBlock(0), static_cast<int32_t>(kBlue));
        EXPECT_EQ(modWormhole.lngSecureBlock(8), static_cast<int32_t>(kRed));

        tst::ClickOn(*panel.lblTryCode);
        EXPECT_EQ(LastSound(), "clop.wav");
        EXPECT_TRUE(vb::IsVisible(*panel.lblAttemptResult));
        EXPECT_EQ(panel.lblAttemptResult->Caption(),
                  "Error 987: Invalid Security Code. The security code you entered was invalid.");
        EXPECT_EQ(Back(*panel.lblSecureBlock(1)), kYellow) << "the wrong code stays in the blocks";
        EXPECT_TRUE(modWormhole.blnSecurityLocked);

        // The next colour goes to the first block again, and hides the result.
        const int16_t code[] = {kGreyBlock, kGreyBlock, kGreenBlock, kBlueBlock, kGreenBlock,
                                kBlueBlock, kRedBlock,  kRedBlock,   kGreyBlock};
        for (const int16_t colour : code)
            tst::ClickOn(*panel.lblColorBlock(colour));
        EXPECT_FALSE(vb::IsVisible(*panel.lblAttemptResult));
        const uint32_t expected[] = {kGrey, kGrey, kGreen, kBlue, kGreen, kBlue, kRed, kRed, kGrey};
        for (int block = 0; block <= 8; ++block)
            EXPECT_EQ(Back(*panel.lblSecureBlock(block)), expected[block]) << block;
        // With the right code the panel plays worm.wav, unlocks and returns the cursor to 0. It
        // also hides the entry controls and leaves the nine blocks showing.
        tst::ClickOn(*panel.lblTryCode);
        EXPECT_EQ(LastSound(), "worm.wav");
        EXPECT_EQ(panel.lblAttemptResult->Caption(), "Secure access has been granted.");
        EXPECT_FALSE(modWormhole.blnSecurityLocked);
        EXPECT_EQ(modWormhole.intSecureCursor, 0);
        for (const QWidget* gone : std::initializer_list<const QWidget*>{
                 panel.lblTryCode, panel.lblSecurity(2), panel.lblColorBlock(0), panel.lblColorBlock(4),
                 panel.lblSecurity(5), panel.lblSecurity(9)})
            EXPECT_FALSE(vb::IsVisible(*gone));
        EXPECT_TRUE(vb::IsVisible(*panel.lblSecureBlock(8)));

        // Closing and opening the page again shows only the entered code.
        tst::ClickOn(*panel.imgRed);
        EXPECT_FALSE(vb::IsVisible(*panel.lblSecurity(0)));
        EXPECT_EQ(LastSound(), "beep3.wav");
        const size_t sounds = SoundCount();
        tst::ClickOn(*panel.imgRed);
        EXPECT_EQ(SoundCount(), sounds) << "opening the security page is silent";
        EXPECT_TRUE(vb::IsVisible(*panel.lblSecurity(0)));
        EXPECT_TRUE(vb::IsVisible(*panel.lblSecureBlock(0)));
        EXPECT_FALSE(vb::IsVisible(*panel.lblColorBlock(kRedBlock)));
        EXPECT_FALSE(vb::IsVisible(*panel.lblTryCode));
    });
}

TEST_F(WormholePanel, ThePowerPageShowsTheWormholesSettingsReadOnly)
{
    modWormhole.blnBootPanelLoaded = true;
    Open([](FrmWormhole& panel) {
        tst::ClickOn(*panel.imgBlue);
        EXPECT_EQ(LastSound(), "beep4.wav");
        // Ten values: the heater's five, then the five fixed right-column values.
        const char* const values[] = {"2000", "1749", "1000", "1160", "200", "49.72", "1541.7", "170", "1910", "78.91"};
        for (int index = 0; index <= 9; ++index) {
            EXPECT_TRUE(vb::IsVisible(*panel.lblWormholeCheck(index)));
            EXPECT_EQ(panel.lblWormholeCheck(index)->Caption(), values[index]) << index;
        }
        EXPECT_EQ(panel.lblWormhole(0)->Caption(), "Wormhole Transporter: Power Settings");
        tst::MoveMouseOver(*panel.lblWormholeCheck(3));
        EXPECT_EQ(Fore(*panel.lblWormholeCheck(3)), 0x8080FFu);
        // Clicking a value refuses the change with clop and an error, and leaves the caption as it
        // was.
        tst::ClickOn(*panel.lblWormholeCheck(3));
        EXPECT_EQ(LastSound(), "clop.wav");
        EXPECT_EQ(panel.lblAttemptResult->Caption(),
                  "ERROR 4182: Cannot Load Alternate Values. The value cannot be changed.");
        EXPECT_TRUE(vb::IsVisible(*panel.lblAttemptResult));
        EXPECT_EQ(panel.lblWormholeCheck(3)->Caption(), "1160");
        // Moving off restores the red colour and hides the error.
        tst::MoveMouseOver(panel);
        EXPECT_EQ(Fore(*panel.lblWormholeCheck(3)), 0x0000FFu);
        EXPECT_FALSE(vb::IsVisible(*panel.lblAttemptResult));
    });
}

TEST_F(WormholePanel, TheMenuRefusesTheDoorAndTheWormholeInItsOrder)
{
    modWormhole.blnBootPanelLoaded = true;
    // With the transporter on, the first engage refusal is that a wormhole is already present.
    modGlobal.blnTransporterOn = true;
    Open([](FrmWormhole& panel) {
        tst::ClickOn(*panel.imgGreen);
        EXPECT_EQ(panel.lblMenu(1)->Caption(), "OPEN SECURITY DOOR");
        EXPECT_EQ(panel.lblMenu(2)->Caption(), "ENGAGE WORMHOLE");
        EXPECT_TRUE(vb::IsVisible(*panel.lblAttempt));
        EXPECT_EQ(panel.lblAttempt->Caption().size(), 761);

        // The door is refused while the security lock is on.
        tst::ClickOn(*panel.lblMenu(1));
        EXPECT_EQ(LastSound(), "click1.wav");
        EXPECT_TRUE(vb::IsVisible(*panel.lblAttemptResult));
        EXPECT_EQ(panel.lblAttemptResult->Caption(), "Error 12: No Authorization Error. You must enter the "
                                                     "authorization code before attempting to unlock the door.");
        EXPECT_FALSE(modGlobal.blnTransportDoorOpen);

        // Each refusal until its cause is mended, in order.
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"Error 314159: Wormhole Already Present. Please collapse the wormhole before attempting to create one.",
             [] { modGlobal.blnTransporterOn = false; }},
            {"Error 1052: No Wormhole Lock. The wormhole could not be engaged.",
             [] { modWormhole.blnWormholeLock = true; }},
            {"Error 9191: Settings Synchronization Error. The wormhole could not be created.",
             [] { frmWormhole->SynchronizeWormholePowerSettings(); }},
            {"Error 12: No Authorization Error. You must enter the authorization code before attempting to engage "
             "the wormhole.",
             [] { modWormhole.blnSecurityLocked = false; }},
        };
        for (const auto& [refusal, mend] : steps) {
            // Hidden first, so each click must show the result again.
            vb::SetVisible(*panel.lblAttemptResult, false);
            tst::ClickOn(*panel.lblMenu(2));
            EXPECT_EQ(panel.lblAttemptResult->Caption(), QString::fromLatin1(refusal));
            EXPECT_TRUE(vb::IsVisible(*panel.lblAttemptResult));
            // No refusal starts the creation timer.
            EXPECT_FALSE(panel.tmrBootPanel->Enabled());
            mend();
        }

        // Unlocked: the door opens and closes, each time saying so.
        vb::SetVisible(*panel.lblAttemptResult, false);
        tst::ClickOn(*panel.lblMenu(1));
        EXPECT_TRUE(modGlobal.blnTransportDoorOpen);
        EXPECT_EQ(panel.lblMenu(1)->Caption(), "CLOSE SECURITY DOOR");
        EXPECT_EQ(panel.lblAttemptResult->Caption(), "The security door has been opened.");
        EXPECT_TRUE(vb::IsVisible(*panel.lblAttemptResult));
        vb::SetVisible(*panel.lblAttemptResult, false);
        tst::ClickOn(*panel.lblMenu(1));
        EXPECT_TRUE(vb::IsVisible(*panel.lblAttemptResult));
        EXPECT_FALSE(modGlobal.blnTransportDoorOpen);
        EXPECT_EQ(panel.lblMenu(1)->Caption(), "OPEN SECURITY DOOR");
        EXPECT_EQ(panel.lblAttemptResult->Caption(), "The security door has been closed.");

        // The heading is no button; the items light up once as the pointer enters.
        const size_t sounds = SoundCount();
        tst::ClickOn(*panel.lblMenu(0));
        EXPECT_EQ(SoundCount(), sounds);
        // Two moves over the item play broom.wav once and light it pure blue; moving off returns
        // it to 0xFF8080.
        tst::MoveMouseOver(*panel.lblMenu(2));
        tst::MoveMouseOver(*panel.lblMenu(2));
        EXPECT_EQ(Back(*panel.lblMenu(2)), 0xFF0000u);
        EXPECT_EQ(SoundCount(), sounds + 1);
        EXPECT_EQ(LastSound(), "broom.wav");
        tst::MoveMouseOver(panel);
        EXPECT_EQ(Back(*panel.lblMenu(2)), 0xFF8080u);
    });
}

TEST_F(WormholePanel, TheCreationRunsOnAfterEscAndOpensTheWormhole)
{
    ReadyEverything();
    modGlobal.blnTransporterOn = false;
    // Kept so the panel can be ticked and inspected after Open has sent Esc.
    FrmWormhole* shown = nullptr;
    Open([&](FrmWormhole& panel) {
        shown = &panel;
        Engage(panel);
        EXPECT_TRUE(panel.tmrBootPanel->Enabled());
        // Engage sets the step to 99 and starts the timer.
        EXPECT_EQ(modWormhole.intWormBootStep, 99);
        EXPECT_TRUE(vb::IsVisible(*panel.lblBootStatus));
        EXPECT_FALSE(vb::IsVisible(*panel.lblAttempt));
        for (const vb::VbImage* button : {panel.imgBlue, panel.imgGreen, panel.imgRed})
            EXPECT_FALSE(vb::IsVisible(*button));
        Tick(panel, 10);
    });
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isHidden());
    EXPECT_TRUE(shown->tmrBootPanel->Enabled()) << "Esc leaves the creation running";
    // 10 ticks inside the panel and 45 here make 55: the transporter is still off and the wormhole
    // picture is not yet shown.
    Tick(*shown, 45);
    EXPECT_FALSE(modGlobal.blnTransporterOn);
    EXPECT_FALSE(modTransition.strCurrentImage.contains(QStringLiteral("wormto12a")));
    // The 56th tick ends the creation: the timer stops, the transporter turns on and the main view
    // switches to the wormhole picture.
    Tick(*shown, 1);
    EXPECT_FALSE(shown->tmrBootPanel->Enabled());
    EXPECT_TRUE(modGlobal.blnTransporterOn);
    EXPECT_TRUE(modTransition.strCurrentImage.endsWith(QStringLiteral("wormdoo\\wormto12a.CRJ")))
        << modTransition.strCurrentImage.toStdString();
    for (const vb::VbImage* button : {shown->imgBlue, shown->imgGreen, shown->imgRed})
        EXPECT_TRUE(vb::IsVisible(*button));
    EXPECT_TRUE(shown->lblBootStatus->Caption().endsWith(" Wormhole tunnel created successfully."));

    // Engaging again: the wormhole is already there.
    Open([](FrmWormhole& panel) {
        Engage(panel);
        EXPECT_TRUE(panel.lblAttemptResult->Caption().startsWith("Error 314159"));
        EXPECT_FALSE(panel.tmrBootPanel->Enabled());
    });
}

// The main menu stays on the window when the wormhole forms meanwhile; "Return to Game" shows it.
TEST_F(WormholePanel, ACreationEndingUnderTheMainMenuLeavesThePictureToReturnToGame)
{
    ReadyEverything();
    Open([](FrmWormhole& panel) {
        Engage(panel);
    });
    frmMain->ShowMainMenu();
    const QString underTheMenu = modTransition.strCurrentImage;
    // 56 ticks from the engage finish the creation while the main menu stays up, and the picture
    // stays as it was until ReturnToGame.
    Tick(*frmWormhole, 56);
    EXPECT_TRUE(modGlobal.blnTransporterOn) << "the game's own transporter";
    EXPECT_EQ(modTransition.strCurrentImage, underTheMenu);
    frmMain->ReturnToGame();
    EXPECT_TRUE(modTransition.strCurrentImage.endsWith(QStringLiteral("wormdoo\\wormto12a.CRJ")));
}

TEST_F(WormholePanel, ReopeningThePanelStopsACreationAndTheEngageCanBeRepeated)
{
    ReadyEverything();
    Open([](FrmWormhole& panel) {
        Engage(panel);
        Tick(panel, 20);
    });
    // Opening the panel again cancels a creation 20 ticks in, resetting the step and timer and
    // leaving the transporter off.
    Open([](FrmWormhole& panel) {
        EXPECT_FALSE(panel.tmrBootPanel->Enabled());
        EXPECT_EQ(modWormhole.intWormBootStep, 0);
        EXPECT_FALSE(modGlobal.blnTransporterOn);
        Engage(panel);
        EXPECT_TRUE(panel.tmrBootPanel->Enabled());
        // A full 56 ticks from a fresh engage turn the transporter on.
        Tick(panel, 56);
        EXPECT_TRUE(modGlobal.blnTransporterOn);
    });
}

// A creation left running belongs to its game: a new game or a loaded one never gets its transporter.
TEST_F(WormholePanel, ANewGameOrALoadStopsACreationLeftRunning)
{
    const QString save = modGlobal.strAppPath + QStringLiteral("save1.tq");
    PlacePlayer(11, 12, 1);
    // The save holds a game at the panel's node from before any creation, for the load case.
    ASSERT_TRUE(modGlobal.WriteSavedGame(save, QStringLiteral("@#before the wormhole")));
    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"new game", [] { ResetForNewGame(); }},
        {"load", [save] { ASSERT_TRUE(modGlobal.LoadSavedGame(save)); }},
    };
    for (const auto& [what, replace] : replacements) {
        SCOPED_TRACE(what);
        // Each pass restores the panel's state and the plant power, since the previous replacement
        // reset or loaded them.
        ReadyEverything();
        modGlobal.intPowerState = 2;
        modGlobal.intWaterState = 2;
        modGlobal.blnTransporterOn = false;
        FrmWormhole* shown = nullptr;
        Open([&](FrmWormhole& panel) {
            shown = &panel;
            Engage(panel);
            // 30 ticks leave the creation half done when the game is replaced.
            Tick(panel, 30);
        });
        ASSERT_TRUE(shown->tmrBootPanel->Enabled());
        replace();
        EXPECT_FALSE(shown->tmrBootPanel->Enabled());
        EXPECT_EQ(modWormhole.intWormBootStep, 0);
        EXPECT_FALSE(modGlobal.blnTransporterOn);
    }
}

TEST_F(WormholePanel, EscAndTheCloseBoxHideThePanelAndKeepIt)
{
    modWormhole.blnBootPanelLoaded = true;
    Open([](FrmWormhole& panel) {
        tst::ClickOn(*panel.imgRed);
        // close() does what the close box does: the panel is hidden, not destroyed, and its open
        // page goes with it.
        panel.close();
        EXPECT_TRUE(panel.isHidden());
        EXPECT_EQ(VisibleTexts(panel), 0) << "every page goes with the panel";
    });
    EXPECT_TRUE(frmWormhole.IsLoaded());
}

TEST_F(WormholePanel, TheDeveloperPresetEntersTheCodeWithoutUnlocking)
{
    // The preset writes the accepted code into both the module and the blocks but leaves the
    // security lock on.
    frmWormhole->EnterSecurityCode();
    const uint32_t expected[] = {kGrey, kGrey, kGreen, kBlue, kGreen, kBlue, kRed, kRed, kGrey};
    for (int block = 0; block <= 8; ++block) {
        EXPECT_EQ(modWormhole.lngSecureBlock(block), static_cast<int32_t>(expected[block]));
        EXPECT_EQ(Back(*frmWormhole->lblSecureBlock(block)), expected[block]);
    }
    EXPECT_TRUE(modWormhole.blnSecurityLocked);
}

}  // namespace
