/*
 * Runs the reactor start sequence from the plant console and checks how each run ends: the global
 * power and meltdown flags, the reactor status, the last sound, the visible controls, the room
 * picture and the reactor log. The tests never wait for real time. They call ReactorTimer->Tick()
 * themselves, so each tick carries out exactly one step of the sequence, and
 * modGlobal.intReactorStep counts those steps. The settings chosen beforehand, through
 * CreateReactionSuccess or CreateReactionMeltdown plus changes to modGlobal, decide how the run
 * ends. Each tick puts its new text at the top of the log, so the first steps of a run end up at
 * the bottom. Tests that loop over cases unload the form and reset the game before each one.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/MessageBoxes.h"
#include "platform/widgets/Controls.h"
#include "tests/plant/PlantConsoleFixture.h"
#include "tests/support/Mouse.h"
#include "tests/support/TestSeams.h"
#include "windows/plant/FrmLPPlant.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using vb::MsgStyle;

// The log's line break. Every expected log text is built with it, so a bare "\n" will not match.
const QString CRLF = QStringLiteral("\r\n");

// The reactor started from the plant console, the timer driven by calling its handler.
class PlantReactor : public PlantConsoleFixture {
protected:
    // The Control Menu's start page, and its button pressed.
    static void Start(FrmLPPlant& plant)
    {
        // Reaches the start page through the fixture's Walk. A failed ASSERT here returns from
        // Start only, not from the test that called it.
        Walk(plant, 6, 1);
        ASSERT_TRUE(vb::IsVisible(*plant.lblStartReactorCheck));
        tst::ClickOn(*plant.lblStartReactorCheck);
        // Clicking the start button must enable the timer. RunToTheEnd relies on that.
        ASSERT_TRUE(plant.ReactorTimer->Enabled());
    }

    // Ticks until the run ends; returns the number of ticks. Every tick after the first comes 350 ms later.
    static int RunToTheEnd(FrmLPPlant& plant)
    {
        int ticks = 0;
        // A run's first tick is due 100 ms after the start.
        EXPECT_EQ(plant.ReactorTimer->Interval(), 100);
        // The cap of 100 ticks stops the loop even if the timer never turns itself off. The runs
        // tested here end after 12 to 49 ticks.
        while (plant.ReactorTimer->Enabled() && ticks < 100) {
            plant.ReactorTimer->Tick();
            ++ticks;
            // The interval is checked only while the run goes on. On the last tick the timer turns
            // off and the interval is not checked.
            if (plant.ReactorTimer->Enabled()) {
                EXPECT_EQ(plant.ReactorTimer->Interval(), 350);
            }
        }
        return ticks;
    }

};

// The node picture on the main window, as the game names it: "powere\\powere5c.CRJ".
QString Shown()
{
    // Keeps the text after the last '/'. Backslashes are not separators here, so the game's folder
    // name stays in the result.
    return modTransition.strCurrentImage.section('/', -1);
}

// What the safe halts' status messages end with.
QString S(const char* reason)
{
    // The reason text comes first and the fixed sentences after it. Each halt row below passes
    // only its reason.
    return QString::fromLatin1(reason) +
           " This caused a fatal error that triggered an unstable reaction. The unstable reaction may have triggered a "
           "total failure of the power plant had it not been stopped by the zero-point safety fuse system. Please "
           "have the reactor examined immediately by a trained technician.";
}

const char* const kSuccessText =
    "Power uploaded successfully. Some devices should now be powered. The maximum reaction was not selected: all "
    "areas may not be powered due to insufficient energy. Some locations downstairs were no longer connected to the "
    "grid and will remain unpowered. Please see a technician for more details.";

// How the first steps of every run stand at the bottom of the log, oldest last.
QString StartOfEveryLog(bool guarded)
{
    // The validation line is the same for every run. The unguarded warning is added after it only
    // when guarded is false.
    QString validated = CRLF + "Module validated with 149 warnings and 12 errors." + CRLF;
    if (!guarded)
        validated += "WARNING: The safety override switch has been disabled. With this switch disabled it will not be "
                     "possible to successfully ignite the reactor given the reactor's current damage. Due to this the "
                     "current reaction and power will not be lost unless a new reaction is started." +
                     CRLF;
    // Reading from the start of this text, the oldest step is the first. Because the log grows at
    // the top, this whole block must be the log's end.
    return "Beginning self-diagnostic" + CRLF + "Initializing reaction sequence" + CRLF + validated +
           ". . . . [Validating module]" + CRLF + "Reaction startup module found. Latest build: v1.4.3293" + CRLF +
           CRLF;
}

TEST_F(PlantReactor, TheSolutionSettingsStartThePlant)
{
    frmLPPlant->CreateReactionSuccess();
    const QString status = modGlobal.strReactorStatus;
    Open([&](FrmLPPlant& plant) {
        Start(plant);
        // A successful run takes 49 ticks, and the step counter ends at the same number.
        EXPECT_EQ(RunToTheEnd(plant), 49);
        EXPECT_EQ(modGlobal.intPowerState, 2);
        EXPECT_TRUE(modGlobal.blnPowerPlantOn);
        EXPECT_FALSE(modGlobal.blnPlantMeltdown);
        // A success leaves the status as a new game set it.
        EXPECT_EQ(modGlobal.strReactorStatus, status) << "a new game's status stays";
        EXPECT_EQ(modGlobal.intReactorStep, 49);
        EXPECT_EQ(Sounds().back(), "active.wav");
        EXPECT_TRUE(vb::IsVisible(*plant.lblStartReactor));
        EXPECT_TRUE(vb::IsVisible(*plant.lblStartReactorCheck));
        EXPECT_EQ(Shown(), "powere\\powere5c.CRJ") << "the plant room shows the plant running";

        const QString log = plant.txtStartReactor->Text();
        const QString head = CRLF + kSuccessText + CRLF + CRLF + QString(". ").repeated(21) + CRLF +
                             "[Starting reaction]" + CRLF + CRLF + CRLF + "PASSED [EMERGENCY SYSTEMS CHECK]";
        // On failure, prints the log's start a little past the expected head, to show where they
        // part.
        EXPECT_TRUE(log.startsWith(head)) << log.left(head.size() + 20).toStdString();
        EXPECT_TRUE(log.endsWith(StartOfEveryLog(true))) << log.right(400).toStdString();
    });
}

TEST_F(PlantReactor, TheLogGrowsAtTheTopOneFragmentATick)
{
    frmLPPlant->CreateReactionSuccess();
    Open([&](FrmLPPlant& plant) {
        Start(plant);
        // These are the texts the first five ticks add, in order. Each one goes on top of the
        // earlier ones.
        const QString fragments[] = {CRLF, "Reaction startup module found. Latest build: v1.4.3293" + CRLF,
                                     "[Validating module]" + CRLF, ". ", ". "};
        QString expected;
        for (const QString& fragment : fragments) {
            plant.ReactorTimer->Tick();
            // Prepending mirrors the form's log. After two ticks, expected is "Reaction startup
            // module found. Latest build: v1.4.3293" + CRLF + CRLF.
            expected = fragment + expected;
            EXPECT_EQ(plant.txtStartReactor->Text(), expected);
        }
        EXPECT_EQ(modGlobal.intReactorStep, 5);
        // The power state is read after the fifth tick only. It is already 0 by then.
        EXPECT_EQ(modGlobal.intPowerState, 0) << "a guarded run cuts the power from its first tick";
    });
}

TEST_F(PlantReactor, TheMeltdownSettingsMeltThePlantDown)
{
    // Sets the power off first, so the power state of 2 checked later comes from the run itself.
    modGlobal.intPowerState = 0;
    frmLPPlant->CreateReactionMeltdown();
    // The meltdown run below depends on this LOW value. The halt table sets it to 2 to get a
    // different ending.
    ASSERT_EQ(modGlobal.intEmergencySettings(2), 1) << "a new game's sensitivity is LOW";
    Open([&](FrmLPPlant& plant) {
        Start(plant);
        // A meltdown ends after 46 ticks, three fewer than a success.
        EXPECT_EQ(RunToTheEnd(plant), 46);
        EXPECT_TRUE(modGlobal.blnPlantMeltdown);
        EXPECT_TRUE(modGlobal.blnEmergencyLights);
        EXPECT_EQ(modGlobal.intPowerState, 2);
        EXPECT_FALSE(modGlobal.blnPowerPlantOn) << "the plant flag is not changed";
        EXPECT_EQ(modGlobal.strReactorStatus, "No error code returned.");
        EXPECT_EQ(Sounds().back(), "boom.wav");
        EXPECT_FALSE(vb::IsVisible(*plant.lblStartReactor));
        EXPECT_FALSE(vb::IsVisible(*plant.lblStartReactorCheck));
        // Menu labels 0, 1 and 7 are hidden once the run ends.
        for (const int index : {0, 1, 7})
            EXPECT_FALSE(vb::IsVisible(*plant.lblMenu(index)));
        EXPECT_EQ(Shown(), "powerf\\power5c.CRJ") << "emergency lighting";

        const QString log = plant.txtStartReactor->Text();
        const QString head = CRLF +
                             "FATAL ERROR FATAL ERROR FATAL ERROR: All systems have died. No controls are responding. "
                             "There has been a fatal error: recovery is not possible." +
                             CRLF + CRLF + ". . " + CRLF +
                             "Danger! Danger! All registers have overloaded; the control systems no longer respond to "
                             "automatic control. The reaction has breached the reactor and has begun to melt the "
                             "containing walls. Total collapse expected within moments! EXTREME DANGER!" +
                             CRLF + CRLF + ". . " + CRLF + CRLF + "DANGER: The reaction has breached the confinement "
                             "system!!" + CRLF + CRLF + ". . " + CRLF + CRLF +
                             "Chain reaction initiated: energy buildup exceeding plant design specifications!" + CRLF +
                             CRLF + ". . . . . " +
                             "Spatial rupture not initialized! The power beam cannot find a valid rupture point and is "
                             "out of control!" + CRLF + CRLF + ". . . Zero-point reaction entering the danger zone..." +
                             CRLF + CRLF + "EMERGENCY SYSTEM NOT FOUND [EMERGENCY SYSTEMS CHECK]";
        EXPECT_TRUE(log.startsWith(head)) << log.left(head.size() + 20).toStdString();
        EXPECT_TRUE(log.endsWith(StartOfEveryLog(false)));

        // The console stays blank from now on: blue and green do nothing, red hides what shows.
        tst::ClickOn(*plant.imgBlue);
        tst::ClickOn(*plant.imgRed);
        EXPECT_FALSE(vb::IsVisible(*plant.lblHelp));
        EXPECT_FALSE(vb::IsVisible(*plant.txtStartReactor));
        EXPECT_FALSE(vb::IsVisible(*plant.lblMenu(0)));
    });
}

TEST_F(PlantReactor, EachHaltSaysWhyAndOffersANewStart)
{
    // One halt case. ticks is when the run stops. status is the reactor status expected
    // afterwards, with empty meaning it must stay "before". plantOnAfter gives both the plant flag
    // and the power state to expect: 2 if on, 0 if off.
    struct Row {
        const char* what;
        std::function<void()> settings;
        int ticks;
        // "before" is set ahead of every case, so an empty status here expects that text back.
        QString status;  // empty: unchanged
        bool plantOnAfter;
    };
    // The guarded rows begin from the success settings and the unguarded rows from the meltdown
    // settings. Each then changes one setting. Every row ends with beeps and no meltdown, but at a
    // different tick.
    const Row rows[] = {
        {"guarded, electronics check off",
         [] {
             frmLPPlant->CreateReactionSuccess();
             modGlobal.blnStartupChecks(0) = false;
         },
         12,
         S("Reaction statup failed: the electronics system did not pass the initial startup check, which is "
           "required."),
         false},
        {"guarded, level 4",
         [] {
             frmLPPlant->CreateReactionSuccess();
             modGlobal.intScalarLevel = 4;
         },
         43, S("Reaction statup failed: the reaction stabilization system failed and the reaction died."), false},
        {"guarded, no upload", [] {
             frmLPPlant->CreateReactionSuccess();
             modGlobal.blnGridUpload = false;
         },
         46, QString(), false},
        {"unguarded, sensitivity HIGH", [] {
             frmLPPlant->CreateReactionMeltdown();
             modGlobal.intEmergencySettings(2) = 2;
         },
         46, "No error code returned.", true},
        {"unguarded, spatial displacement check on", [] {
             frmLPPlant->CreateReactionMeltdown();
             modGlobal.blnStartupChecks(6) = true;
         },
         16, "Error code 420: module not found.", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each case starts from an unloaded form and a fresh game, so nothing carries over from
        // the previous row.
        frmLPPlant.Unload();
        ResetForNewGame();
        modGlobal.StartTheGame();
        // An earlier success: only a guarded halt switches the plant off again.
        modGlobal.intPowerState = 2;
        modGlobal.blnPowerPlantOn = true;
        modGlobal.strReactorStatus = "before";
        row.settings();
        Open([&](FrmLPPlant& plant) {
            Start(plant);
            EXPECT_EQ(RunToTheEnd(plant), row.ticks);
            // The empty row status is replaced by "before", the status set above.
            EXPECT_EQ(modGlobal.strReactorStatus, row.status.isEmpty() ? QStringLiteral("before") : row.status);
            EXPECT_EQ(modGlobal.blnPowerPlantOn, row.plantOnAfter);
            EXPECT_EQ(modGlobal.intPowerState, row.plantOnAfter ? 2 : 0);
            EXPECT_EQ(Sounds().back(), "beeps.wav");
            EXPECT_TRUE(vb::IsVisible(*plant.lblStartReactorCheck));
            EXPECT_FALSE(modGlobal.blnPlantMeltdown);
            // The room picture follows the plant flag: the running picture when it stays on, the
            // unpowered one when it goes off.
            EXPECT_EQ(Shown(), row.plantOnAfter ? "powere\\powere5c.CRJ" : "powero\\powero5c.CRJ");
        });
    }
}

TEST_F(PlantReactor, EveryRunStartsAfter100msAndAgainFromStepZero)
{
    frmLPPlant->CreateReactionSuccess();
    modGlobal.blnGridUpload = false;
    Open([&](FrmLPPlant& plant) {
        Start(plant);
        EXPECT_EQ(RunToTheEnd(plant), 46);
        // Once a run has ended, the timer is left at the longer interval of its later ticks.
        EXPECT_EQ(plant.ReactorTimer->Interval(), 350);
        tst::ClickOn(*plant.lblStartReactorCheck);
        // A second click on the start button restarts the run. It resets the interval to 100, sets
        // the step to 0 and empties the log before any tick.
        EXPECT_EQ(plant.ReactorTimer->Interval(), 100) << "the second run's first tick";
        EXPECT_EQ(modGlobal.intReactorStep, 0);
        EXPECT_EQ(plant.txtStartReactor->Text(), "");
        EXPECT_EQ(RunToTheEnd(plant), 46);
    });
}

TEST_F(PlantReactor, ADamagedLevelEndsTheRunOnceWithOneReport)
{
    frmLPPlant->CreateReactionSuccess();
    // A level of 0 makes the run raise Error 9 on one of its ticks. That error is expected as a
    // single critical message box, and the run then stops.
    modGlobal.intScalarLevel = 0;  // as a damaged saved game can hold
    Open([&](FrmLPPlant& plant) {
        Start(plant);
        // The expectation is registered before the ticks run, so that the box, when it appears, is
        // matched against it.
        tst::Seams().boxes.ExpectStartingWith(QStringLiteral("frmLPPlant.ReactionTimer: Error 9: Subscript out of range\n"),
                                              MsgStyle::Critical);
        EXPECT_EQ(RunToTheEnd(plant), 43);
        // Fails unless the expected box was actually shown during the run.
        tst::Seams().boxes.VerifyAllShown();
        EXPECT_FALSE(plant.ReactorTimer->Enabled());
        EXPECT_FALSE(modGlobal.blnPowerPlantOn);
        EXPECT_TRUE(vb::IsVisible(*plant.lblStartReactorCheck)) << "the player can start again";
        EXPECT_EQ(Sounds().back(), "beeps.wav");
    });
}

TEST_F(PlantReactor, LeavingAGuardedRunLeavesTheBaseWithoutPower)
{
    struct Row {
        const char* what;
        bool unguarded;
        std::function<void(FrmLPPlant&)> leave;
        bool powerAfter;
    };
    // Esc and closing the form are two ways of leaving a guarded run, and both must cut the power.
    // Leaving an unguarded run must keep it.
    const Row rows[] = {
        {"Esc, guarded", false, [](FrmLPPlant& p) { QTest::keyClick(&p, Qt::Key_Escape); }, false},
        {"close box, guarded", false, [](FrmLPPlant& p) { p.close(); }, false},
        {"Esc, unguarded", true, [](FrmLPPlant& p) { QTest::keyClick(&p, Qt::Key_Escape); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        frmLPPlant.Unload();
        ResetForNewGame();
        modGlobal.StartTheGame();
        if (row.unguarded)
            frmLPPlant->CreateReactionMeltdown();
        else
            frmLPPlant->CreateReactionSuccess();
        // The plant already runs from an earlier success.
        modGlobal.intPowerState = 2;
        modGlobal.blnPowerPlantOn = true;
        Open([&](FrmLPPlant& plant) {
            Start(plant);
            // Ten ticks take every run into its sequence without ending it.
            for (int tick = 0; tick < 10; ++tick)
                plant.ReactorTimer->Tick();
            row.leave(plant);
            EXPECT_FALSE(plant.ReactorTimer->Enabled());
            EXPECT_FALSE(plant.isVisible());
        });
        // These are checked after Open has returned and the form is gone. Leaving the form puts
        // the step back to 0.
        EXPECT_EQ(modGlobal.intReactorStep, 0);
        EXPECT_EQ(modGlobal.blnPowerPlantOn, row.powerAfter);
        EXPECT_EQ(modGlobal.intPowerState, row.powerAfter ? 2 : 0);
        EXPECT_EQ(Shown(), row.powerAfter ? "powere\\powere5c.CRJ" : "powero\\powero5c.CRJ");
    }
}

TEST_F(PlantReactor, ANewGameOrALoadStopsTheRun)
{
    frmLPPlant->CreateReactionSuccess();
    Open([&](FrmLPPlant& plant) {
        Start(plant);
        plant.ReactorTimer->Tick();
        // Stopping the sequences keeps the step counter where it was, as the check below shows.
        StopRunningSequences();  // what every load does first
        EXPECT_FALSE(plant.ReactorTimer->Enabled());
        EXPECT_EQ(modGlobal.intReactorStep, 1) << "the run stops where it was";
        // Starts the run again and hides the form, so that a run is still going after Open
        // returns.
        Start(plant);  // the next start runs afresh
        plant.hide();  // as if the game went on while the run did
    });
    // QPointer becomes null if the form is deleted, so the check below also covers the case where
    // ResetForNewGame destroys the form.
    QPointer<FrmLPPlant> running = &*frmLPPlant;
    ASSERT_TRUE(running->ReactorTimer->Enabled());
    ResetForNewGame();
    // Either the form is gone or its timer is off.
    EXPECT_TRUE(running.isNull() || !running->ReactorTimer->Enabled()) << "a new game starts with no run going";
}

TEST_F(PlantReactor, AMeltdownEndsWithItsGameAndTheNextGamesConsoleWorks)
{
    frmLPPlant->CreateReactionMeltdown();
    Open([&](FrmLPPlant& plant) {
        Start(plant);
        // The tick count is not checked here. Only the meltdown flag matters for this test.
        RunToTheEnd(plant);
        ASSERT_TRUE(modGlobal.blnPlantMeltdown);
    });
    ResetForNewGame();
    modGlobal.StartTheGame();
    Open([&](FrmLPPlant& plant) {
        // In the new game, the log stays hidden until a run is started, even though the last game
        // ended in a meltdown.
        EXPECT_FALSE(vb::IsVisible(*plant.txtStartReactor)) << "the old run's log";
        Start(plant);
        EXPECT_TRUE(vb::IsVisible(*plant.txtStartReactor));
        EXPECT_TRUE(vb::IsVisible(*plant.lblMenu(0)));
    });
}

}  // namespace
