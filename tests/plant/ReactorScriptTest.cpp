/*
 * Checks the reactor start-up script two ways: whole runs through RunReactorSequence with a
 * ReactorSettings value, and tick-by-tick runs through StartReactorRun, AdvanceReactor and
 * AbandonReactorRun, which read and write the shared modGlobal state. Two builders supply a
 * guarded base that succeeds and an unguarded base that melts down. Table rows change one setting
 * and expect the kind of end, the ending step, the status text and the newest log fragment.
 * Because the log is built by putting each new fragment in front, the newest text comes first. The
 * fixture resets the process state around each test, so game flags from one test cannot leak into
 * the next.
 */
#include "engine/plant/ReactorScript.h"

#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "windows/ProcessState.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using power::ReactorEnd;
using power::ReactorSettings;

// Every expected fragment is built from this Windows line break, so a fragment that differs only
// in its line endings fails the comparison.
const QString CRLF = QStringLiteral("\r\n");

// A safe halt's status: the reason and the fixed words about the safety fuse.
QString S(const char* reason)
{
    // Guarded halts put their reason in front of this fixed sentence. Unguarded halts instead
    // leave a bare error code such as "Error code 420: module not found.", so only guarded rows
    // use S.
    return QString::fromLatin1(reason) +
           " This caused a fatal error that triggered an unstable reaction. The unstable reaction may have "
           "triggered a total failure of the power plant had it not been stopped by the zero-point safety fuse "
           "system. Please have the reactor examined immediately by a trained technician.";
}

// The settings a guarded start succeeds with: checks 0 and 1 on, 2 to 4 off (5 to 7 free), rupture on,
// ACTIVE, level 3, confinement engaged, stabilize, the level's frequency 3, upload, DYNAMIC.
ReactorSettings SuccessSettings()
{
    ReactorSettings s;
    // Entries 6 and 7 are on here but do not matter: the level 1 row turns off checks 5 to 7 and
    // still succeeds. Check 6 does matter unguarded, though: with the override disabled, these
    // settings halt at step 15 on the spatial displacement module.
    const bool checks[8] = {true, true, false, false, false, false, true, true};
    for (int i = 0; i < 8; ++i)
        s.blnStartupChecks(i) = checks[i];
    s.blnSpatialRupture = true;
    // Schema 2 is ACTIVE. The PASSIVE row sets 1, and a guarded run then halts at step 33 on the
    // starlight constant.
    s.intReactionSchema = 2;
    s.intScalarLevel = 3;
    s.blnConfinementOn = true;
    // Clearing every level first leaves level 3 as the only one with a frequency. A guarded run
    // needs frequency code 3 at the selected level: codes 1 and 2 collapse the reaction, while 0
    // or 9 count as invalid, and each of these ends at step 42.
    s.intConfineFrequency.Fill(0);
    s.intConfineFrequency(3) = 3;
    s.blnStabilize = true;
    s.blnGridUpload = true;
    s.blnGridDynamic = true;
    s.intEmergencySensitivity = 1;  // plays no part
    s.blnSafetyOverrideDisabled = false;
    return s;
}

// The settings an unguarded start melts down with: check 0 on, 2 to 7 off (1 free), no rupture, level 7,
// confinement not engaged, no stabilizing, no upload, sensitivity LOW.
ReactorSettings MeltdownSettings()
{
    ReactorSettings s;
    // Every check starts off, and only the electronics check is turned on. Check 1 is free: the
    // row that turns it on still melts down at step 45.
    s.blnStartupChecks.Fill(false);
    s.blnStartupChecks(0) = true;
    s.blnSpatialRupture = false;
    s.intReactionSchema = 1;
    s.intScalarLevel = 7;
    s.blnConfinementOn = false;
    s.blnStabilize = false;
    s.blnGridUpload = false;
    s.blnGridDynamic = false;
    // 1 is LOW. Raising it to 2 (HIGH) turns the step 45 meltdown into an unguarded halt through
    // the safety override message.
    s.intEmergencySensitivity = 1;
    // This flag alone decides whether the script runs guarded or unguarded. Setting it on the
    // success settings moves the run from Success at 48 to HaltUnguarded at 15.
    s.blnSafetyOverrideDisabled = true;
    return s;
}

// Copies a settings value into the modGlobal fields that the tick functions read. The tick tests
// call it, and then StartReactorRun, because AdvanceReactor takes no settings argument.
void PutIntoGame(const ReactorSettings& s)
{
    modGlobal.blnStartupChecks = s.blnStartupChecks;
    modGlobal.blnSpatialRupture = s.blnSpatialRupture;
    modGlobal.intReactionSchema = s.intReactionSchema;
    modGlobal.intScalarLevel = s.intScalarLevel;
    modGlobal.blnConfinementOn = s.blnConfinementOn;
    modGlobal.intConfineFrequency = s.intConfineFrequency;
    modGlobal.blnStabilize = s.blnStabilize;
    modGlobal.blnGridUpload = s.blnGridUpload;
    modGlobal.blnGridDynamic = s.blnGridDynamic;
    // The emergency sensitivity lives in slot 2 of the game's emergency settings array, not in a
    // field of its own.
    modGlobal.intEmergencySettings(2) = s.intEmergencySensitivity;
    modGlobal.blnSafetyOverrideDisabled = s.blnSafetyOverrideDisabled;
}

// Resetting both before and after each test keeps power state, plant flags, status and step count
// from carrying over, since every tick changes them.
class ReactorScript : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

// ---- Outcomes ----

struct OutcomeRow {
    const char* what;
    // A builder function rather than a value, so each row starts from a fresh base that its change
    // lambda then edits.
    ReactorSettings (*base)();
    std::function<void(ReactorSettings&)> change;
    ReactorEnd end;
    // The step index at which the run stopped; a run stopping at step 48 has gone through 49
    // ticks.
    int16_t endStep;
    std::optional<QString> status;  // what the run leaves in strReactorStatus; nullopt: never written
    // Compared only as a prefix, because the newest fragment comes first in the log. nullopt skips
    // the log check for rows that differ from another row only in the settings that got them
    // there.
    std::optional<QString> lastFragment;  // the ending step's fragment, at the top of the log
};

// Walks every way a single-setting change can end a run, guarded first (ordered roughly by ending
// step) and then unguarded, all through the whole-run function.
TEST_F(ReactorScript, EachSettingEndsTheRunItsOwnWay)
{
    const auto none = [](ReactorSettings&) {};
    const QString noCode = "No error code returned.";
    // Shared by the level 4 row and the no-stabilizing row; both die at step 42 with the same
    // status.
    const QString guardedDeath =
        CRLF + "WARNING: the zero-point reaction could not be stabilized and failed to ignite. There has been a "
               "fatal error and the reaction is being shut down. Please see the status log for more details." +
        CRLF + CRLF;
    const QString stabilizeStatus = S("Reaction statup failed: the reaction stabilization system failed and the "
                                      "reaction died.");
    const QString invalidFrequency =
        CRLF + "WARNING: the confinement frequency selected was invalid and is not available for this scalar "
               "level. There has been a fatal error and the reaction is being shut down. Please see the status "
               "log for more details." +
        CRLF + CRLF;
    const QString invalidFrequencyStatus =
        "Reaction statup failed: the confinement frequency you selected was not a valid option for the energy "
        "level you choose. You need to pick a confinement frequency that matches your energy level. The mismatch "
        "between energy level and confinement frequency caused a fatal error that triggered an unstable reaction. "
        "The unstable reaction may have triggered a total failure of the power plant had it not been stopped by "
        "the zero-point safety fuse system. Please have the reactor examined immediately by a trained technician.";
    const QString collapse = CRLF +
                             "WARNING: the energy confinement failed; the frequency shiftor threw a fatal error. "
                             "There has been a fatal error and the reaction is being shut down. Please see the "
                             "status log for more details." +
                             CRLF + CRLF;
    const QString collapseStatus = S("Reaction statup failed: the confinement frequency you selected could not be "
                                     "sustained and caused the reaction to collapse.");
    const QString notContained =
        CRLF + CRLF +
        "WARNING: the zero-point reaction could not be contained and entered into the danger zone before being "
        "shut down. There has been a fatal error and the reaction is being shut down. Please see the status log "
        "for more details." +
        CRLF + CRLF;
    const QString notContainedStatus = S("Reaction statup failed: the reaction containment system failed. The "
                                         "reaction overwhelmed the containment system.");
    const QString noLargeScale = CRLF + CRLF +
                                 "WARNING: large scale reaction sequence not found. There has been a fatal error and "
                                 "the reaction is being shut down. Please see the status log for more details." +
                                 CRLF + CRLF;
    const QString noLargeScaleStatus =
        S("Reaction statup failed: the large scale reaction sequence could not be located.");

    // Guarded ends fall on steps 11 to 48 and unguarded ends on 11 to 45. Rows that end on the
    // same step, such as 30, 36, 39 or 42, are told apart by their status and fragment.
    const std::vector<OutcomeRow> rows = {
        // Guarded.
        {"success", SuccessSettings, none, ReactorEnd::Success, 48, std::nullopt,
         CRLF + "Power uploaded successfully. Some devices should now be powered. The maximum reaction was not "
                "selected: all areas may not be powered due to insufficient energy. Some locations downstairs were "
                "no longer connected to the grid and will remain unpowered. Please see a technician for more "
                "details." + CRLF + CRLF},
        {"success at level 1 with checks 5 to 7 off and emergency HIGH", SuccessSettings,
         [](ReactorSettings& s) {
             // Level 1 with frequency 3 at index 1 succeeds just like level 3. Levels 4 to 7 do
             // not: 4 dies at 42, 5 is not contained at 39, and 6 and 7 lack the large scale
             // sequence at 36.
             s.intScalarLevel = 1;
             s.intConfineFrequency(1) = 3;
             s.blnStartupChecks(5) = s.blnStartupChecks(6) = s.blnStartupChecks(7) = false;
             // HIGH sensitivity has no effect on a guarded run; it only changes the unguarded
             // meltdown.
             s.intEmergencySensitivity = 2;
         },
         ReactorEnd::Success, 48, std::nullopt, std::nullopt},
        {"electronics off", SuccessSettings, [](ReactorSettings& s) { s.blnStartupChecks(0) = false; },
         ReactorEnd::HaltGuarded, 11,
         S("Reaction statup failed: the electronics system did not pass the initial startup check, which is "
           "required."),
         CRLF + CRLF + "NOT CHECKED - WARNING: The electronics check was not performed. Since the circuitry could "
                       "not be validated the reaction will be halted. See the status log for more details."},
        {"artilect on", SuccessSettings, [](ReactorSettings& s) { s.blnStartupChecks(2) = true; },
         ReactorEnd::HaltGuarded, 19, S("Reaction statup failed: the artilect was not found."),
         CRLF + CRLF + "FAILED - ARTILECT NOT FOUND - There was a fatal error during the artilect check process and "
                       "the reaction has been halted. See the status log for more details."},
        {"data core on", SuccessSettings, [](ReactorSettings& s) { s.blnStartupChecks(3) = true; },
         ReactorEnd::HaltGuarded, 21, S("Reaction statup failed: the data core was not found."),
         CRLF + CRLF + "FAILED - DATA CORE NOT FOUND - There was a fatal error during the startup sequence: the data "
                       "core could not be found. See the status log for more details."},
        {"grid safety on", SuccessSettings, [](ReactorSettings& s) { s.blnStartupChecks(4) = true; },
         ReactorEnd::HaltGuarded, 23, S("Reaction statup failed: the grid safety module was corrupted."),
         CRLF + CRLF + "FAILED - GRID SAFETY MODULE INVALID - There was a fatal error during the startup sequence: "
                       "the grid saftely module has been corrupted. See the status log for more details."},
        {"ion beam off", SuccessSettings, [](ReactorSettings& s) { s.blnStartupChecks(1) = false; },
         ReactorEnd::HaltGuarded, 30, S("Reaction statup failed: the ion beam failed to function properly."),
         CRLF + CRLF + "WARNING: The ion beam failed to focus on the spatial rupture. There has been a fatal error and "
                       "the reaction is being shut down. Please see the status log for more details." + CRLF + CRLF},
        {"no spatial rupture", SuccessSettings, [](ReactorSettings& s) { s.blnSpatialRupture = false; },
         ReactorEnd::HaltGuarded, 30, S("Reaction statup failed: no spatial rupture was found."),
         CRLF + CRLF + "WARNING: No spatial rupture found. There has been a fatal error and the reaction is being "
                       "shut down. Please see the status log for more details." + CRLF + CRLF},
        {"PASSIVE", SuccessSettings, [](ReactorSettings& s) { s.intReactionSchema = 1; }, ReactorEnd::HaltGuarded,
         33, S("Reaction statup failed: the fixed starlight constant was invalid."),
         CRLF + CRLF + "WARNING: fixed starlight constant invalid. There has been a fatal error and the reaction is "
                       "being shut down. Please see the status log for more details." + CRLF + CRLF},
        {"level 6", SuccessSettings, [](ReactorSettings& s) { s.intScalarLevel = 6; s.intConfineFrequency(6) = 3; },
         ReactorEnd::HaltGuarded, 36, noLargeScaleStatus, noLargeScale},
        {"level 7", SuccessSettings, [](ReactorSettings& s) { s.intScalarLevel = 7; s.intConfineFrequency(7) = 3; },
         ReactorEnd::HaltGuarded, 36, noLargeScaleStatus, noLargeScale},
        {"level 5", SuccessSettings, [](ReactorSettings& s) { s.intScalarLevel = 5; s.intConfineFrequency(5) = 3; },
         ReactorEnd::HaltGuarded, 39, notContainedStatus, notContained},
        {"confinement not engaged", SuccessSettings, [](ReactorSettings& s) { s.blnConfinementOn = false; },
         ReactorEnd::HaltGuarded, 39, notContainedStatus, notContained},
        {"level 4 even with a code-3 frequency", SuccessSettings,
         [](ReactorSettings& s) { s.intScalarLevel = 4; s.intConfineFrequency(4) = 3; }, ReactorEnd::HaltGuarded, 42,
         stabilizeStatus, guardedDeath},
        {"no stabilizing", SuccessSettings, [](ReactorSettings& s) { s.blnStabilize = false; },
         ReactorEnd::HaltGuarded, 42, stabilizeStatus, guardedDeath},
        {"no frequency for the level", SuccessSettings,
         [](ReactorSettings& s) { s.intConfineFrequency(3) = 0; s.intConfineFrequency(2) = 3; },
         ReactorEnd::HaltGuarded, 42, invalidFrequencyStatus, invalidFrequency},
        {"a frequency no code has", SuccessSettings, [](ReactorSettings& s) { s.intConfineFrequency(3) = 9; },
         ReactorEnd::HaltGuarded, 42, invalidFrequencyStatus, invalidFrequency},
        {"frequency 1", SuccessSettings, [](ReactorSettings& s) { s.intConfineFrequency(3) = 1; },
         ReactorEnd::HaltGuarded, 42, collapseStatus, collapse},
        {"frequency 2", SuccessSettings, [](ReactorSettings& s) { s.intConfineFrequency(3) = 2; },
         ReactorEnd::HaltGuarded, 42, collapseStatus, collapse},
        {"no upload", SuccessSettings, [](ReactorSettings& s) { s.blnGridUpload = false; }, ReactorEnd::HaltGuarded,
         45, std::nullopt,
         CRLF + "Reaction successful. No power will be uploaded to the grid. Some devices may not be powered." +
             CRLF + CRLF},
        {"STATIC grid", SuccessSettings, [](ReactorSettings& s) { s.blnGridDynamic = false; },
         ReactorEnd::HaltGuarded, 48, std::nullopt,
         CRLF + "ERROR UPLOADING POWER TO GRID: The grid layout has changed and triggered errors during the upload "
                "process. No power will be uploaded to the grid. Some devices may not be powered." + CRLF + CRLF},

        // Unguarded.
        {"meltdown", MeltdownSettings, none, ReactorEnd::Meltdown, 45, noCode,
         CRLF + "FATAL ERROR FATAL ERROR FATAL ERROR: All systems have died. No controls are responding. There has "
                "been a fatal error: recovery is not possible." + CRLF + CRLF},
        {"meltdown whatever the schema, frequencies and grid type", MeltdownSettings,
         [](ReactorSettings& s) {
             // Changing schema, all frequencies, grid type and check 1 together still yields a
             // meltdown at step 45, so none of them steers an unguarded run.
             s.intReactionSchema = 2;
             s.intConfineFrequency.Fill(2);
             s.blnGridDynamic = true;
             s.blnStartupChecks(1) = true;
         },
         ReactorEnd::Meltdown, 45, noCode, std::nullopt},
        {"sensitivity HIGH", MeltdownSettings, [](ReactorSettings& s) { s.intEmergencySensitivity = 2; },
         ReactorEnd::HaltUnguarded, 45, noCode,
         CRLF + "SATEFY OVERRIDE: The extreme nature of the reaction has reached the threshold of the safety "
                "system. The emergency shutdown sequence has been engaged. The reaction is dying. Automatic shutdown "
                "sequence initiated. Safety fuse not found." + CRLF + CRLF},
        {"upload on", MeltdownSettings, [](ReactorSettings& s) { s.blnGridUpload = true; }, ReactorEnd::HaltUnguarded,
         45, noCode,
         CRLF + "Power exit found: the dangerous excess power has been dumped raw onto the local power grid. The "
                "reaction is dying. Automatic shutdown sequence initiated. Safety fuse not found." + CRLF + CRLF},
        {"electronics off, unguarded", MeltdownSettings, [](ReactorSettings& s) { s.blnStartupChecks(0) = false; },
         ReactorEnd::HaltUnguarded, 11, "Error code 217: invalid return parameter.",
         CRLF + CRLF + "NOT CHECKED - ERROR: no electronic check was performed. No value returned from function; "
                       "automatic shutdown sequence initiated. Safety fuse not found."},
        {"spatial displacement on", MeltdownSettings, [](ReactorSettings& s) { s.blnStartupChecks(6) = true; },
         ReactorEnd::HaltUnguarded, 15, "Error code 420: module not found.",
         CRLF + CRLF + "MODULE NOT FOUND" + CRLF + "ERROR: the module was not found; no check could be performed. "
                                                  "Automatic shutdown sequence initiated. Safety fuse not found."},
        {"the success settings unguarded", SuccessSettings,
         [](ReactorSettings& s) { s.blnSafetyOverrideDisabled = true; }, ReactorEnd::HaltUnguarded, 15,
         "Error code 420: module not found.", std::nullopt},
        {"energy storage on", MeltdownSettings, [](ReactorSettings& s) { s.blnStartupChecks(5) = true; },
         ReactorEnd::HaltUnguarded, 17, "Error code 454: type conversion error.",
         CRLF + CRLF + "TYPE CONVERSION ERROR - ERROR: the energy storage unit could not accept control of the runaway "
                       "zero-point reaction. Automatic shutdown sequence initiated. Safety fuse not found."},
        {"artilect on, unguarded", MeltdownSettings, [](ReactorSettings& s) { s.blnStartupChecks(2) = true; },
         ReactorEnd::HaltUnguarded, 19, "Error 612: drive not found.",
         CRLF + CRLF + "DRIVE NOT FOUND - The \\\\artilect drive could not be found on the network; reactor control "
                       "could not be handed over. Unable to create token. Automatic shutdown sequence initiated. "
                       "Safety fuse not found."},
        {"data core on, unguarded", MeltdownSettings, [](ReactorSettings& s) { s.blnStartupChecks(3) = true; },
         ReactorEnd::HaltUnguarded, 21, "Error 707: file not found.",
         CRLF + CRLF + "FILE NOT FOUND - The file datacore.dbx could not be found on the network; no reactor data "
                       "could be loaded. Unable to initialize sequence. Automatic shutdown sequence initiated. Safety "
                       "fuse not found."},
        {"grid safety on, unguarded", MeltdownSettings, [](ReactorSettings& s) { s.blnStartupChecks(4) = true; },
         ReactorEnd::HaltUnguarded, 23, "Error 871: variable not initialized.",
         CRLF + CRLF + "VALUE NOT INITIALIZED - The variable blnGridSafetyVerified was not initialized; the safety of "
                       "the grid could not be determined due to a network issue. Unable to determine value. "
                       "Automatic shutdown sequence initiated. Safety fuse not found."},
        {"emergency systems on", MeltdownSettings, [](ReactorSettings& s) { s.blnStartupChecks(7) = true; },
         ReactorEnd::HaltUnguarded, 25, "System code 313: reaction sequence halted.",
         CRLF + CRLF + "PASSED - The emergency system was found and took control of the device. Automatic shutdown "
                       "sequence initiated. Safety fuse not found."},
        {"spatial rupture on", MeltdownSettings, [](ReactorSettings& s) { s.blnSpatialRupture = true; },
         ReactorEnd::HaltUnguarded, 30, "Error code 7120: invalid control sequence.",
         CRLF + CRLF + "WARNING: The ion beam failed to focus on the spatial rupture. The control system is invalid, "
                       "the data is invalid, and the network drive is not found. The reaction cannot continue. "
                       "Automatic shutdown sequence initiated. Safety fuse not found." + CRLF + CRLF},
        {"level 6, unguarded", MeltdownSettings, [](ReactorSettings& s) { s.intScalarLevel = 6; },
         ReactorEnd::HaltUnguarded, 36, noCode,
         CRLF + CRLF + "ERROR: Insufficient energy to continue reaction. The reaction is dying. Automatic shutdown "
                       "sequence initiated. Safety fuse not found." + CRLF + CRLF},
        {"confinement engaged, unguarded", MeltdownSettings, [](ReactorSettings& s) { s.blnConfinementOn = true; },
         ReactorEnd::HaltUnguarded, 39, noCode,
         CRLF + CRLF + "The confinement system has been engaged. The reaction is dying. Automatic shutdown sequence "
                       "initiated. Safety fuse not found." + CRLF + CRLF},
        {"stabilizing, unguarded", MeltdownSettings, [](ReactorSettings& s) { s.blnStabilize = true; },
         ReactorEnd::HaltUnguarded, 42, noCode,
         CRLF + "The stabilization system has been engaged. The reaction is dying. Automatic shutdown sequence "
                "initiated. Safety fuse not found." + CRLF + CRLF},
    };
    for (const OutcomeRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from a fresh base and applies its own change before the run.
        ReactorSettings settings = row.base();
        row.change(settings);
        // The whole-run function takes the settings directly, so these rows need no PutIntoGame.
        const power::ReactorRun run = power::RunReactorSequence(settings);
        EXPECT_EQ(run.end, row.end);
        EXPECT_EQ(run.endStep, row.endStep);
        // Compares the optionals directly, so a row expecting nullopt fails if the run writes any
        // status at all, as successful and no-upload runs must not.
        EXPECT_EQ(run.status, row.status);
        // None of these settings makes the script raise an error object; errors come only from the
        // damaged values tested further down.
        EXPECT_FALSE(run.error.has_value());
        if (row.lastFragment) {
            // On failure the first 400 characters of the log are printed, which covers the newest
            // fragments where the difference usually is.
            EXPECT_TRUE(run.log.startsWith(*row.lastFragment)) << run.log.left(400).toStdString();
        }
    }
}

// ---- The whole log, tick by tick ----

// Steps that add a bare ". ".
const int kDotSteps[] = {3, 4, 5, 6, 27, 28, 29, 31, 32, 34, 35, 37, 38, 40, 41, 43, 44, 46, 47};

// Builds the 49 fragments, indexes 0 to 48, that guarded and unguarded runs share. Empty strings
// stand for steps that add nothing; each test then fills in the check results on steps 11 to 25
// and the reaction steps from 26 onward.
std::vector<QString> CommonOpening()
{
    // Sized 49, so expected.at in RunTicks fails loudly rather than reading past the end if a run
    // went beyond step 48.
    std::vector<QString> f(49);
    for (int step : kDotSteps)
        f[step] = ". ";
    f[0] = CRLF;
    f[1] = "Reaction startup module found. Latest build: v1.4.3293" + CRLF;
    f[2] = "[Validating module]" + CRLF;
    f[8] = "Initializing reaction sequence" + CRLF;
    f[9] = CRLF + CRLF + "Beginning self-diagnostic" + CRLF;
    f[10] = " [Electronics check]";
    f[12] = " [Ion beam check]";
    f[14] = " [Spatial displacement check]";
    f[16] = " [ENERGY STORAGE CHECK]";
    f[18] = " [ARTILECT CHECK]";
    f[20] = " [DATA CORE CHECK]";
    f[22] = " [GRID SAFETY CHECK]";
    f[24] = " [EMERGENCY SYSTEMS CHECK]";
    return f;
}

// Drives the timer's tick from the start button to the end of the run and checks every fragment.
QString RunTicks(const std::vector<QString>& expected, int16_t lastStep, ReactorEnd end)
{
    // The start call must report 100, and every later tick must report 350 as the next timer
    // interval. The start also puts the step counter back to 0.
    EXPECT_EQ(power::StartReactorRun(), 100);
    EXPECT_EQ(modGlobal.intReactorStep, 0);
    QString log;
    for (int16_t step = 0; step <= lastStep; ++step) {
        SCOPED_TRACE(step);
        // Each tick advances intReactorStep by exactly one, so before the tick for step n the
        // counter reads n.
        EXPECT_EQ(modGlobal.intReactorStep, step);
        const power::ReactorTick tick = power::AdvanceReactor();
        EXPECT_EQ(tick.fragment, expected.at(static_cast<size_t>(step)));
        EXPECT_EQ(tick.nextInterval, 350);
        EXPECT_FALSE(tick.error.has_value());
        // Only the last tick reports an end; every tick before it must report GoOn.
        EXPECT_EQ(tick.end, step == lastStep ? end : ReactorEnd::GoOn);
        // Putting each fragment in front mirrors the game's own log, so the returned text has the
        // newest fragment first.
        log = tick.fragment + log;
    }
    return log;
}

TEST_F(ReactorScript, AGuardedSuccessWritesItsWholeLog)
{
    PutIntoGame(SuccessSettings());
    // Status, power and plant flag are preset so the checks at the end can show that a guarded
    // success leaves them as found.
    modGlobal.strReactorStatus = "status before the run";
    modGlobal.intPowerState = 2;
    modGlobal.blnPowerPlantOn = true;

    std::vector<QString> f = CommonOpening();
    // A guarded run reports only the warning and error counts here. An unguarded run adds the
    // override warning on this step.
    f[7] = CRLF + "Module validated with 149 warnings and 12 errors." + CRLF;
    f[11] = CRLF + CRLF + "PASSED";
    f[13] = CRLF + CRLF + "PROBLEMS FOUND AND FIXED - SYSTEM VALIDATED";
    f[15] = CRLF + CRLF + "ERROR IN MODULE: CHECK NOT PERFORMED";
    f[17] = CRLF + CRLF + "NOT CHECKED";
    f[19] = CRLF + CRLF + "NOT CHECKED - USING BUILT-IN REACTION CONTROLS INSTEAD OF ARTILECT CONTROL";
    f[21] = CRLF + CRLF + "NOT CHECKED - USING SYSTEM DEFAULTS INSTEAD OF DATA CORE SETTINGS";
    f[23] = CRLF + CRLF + "NOT CHECKED - USING SYSTEM DEFAULTS INSTEAD OF DATA CORE SETTINGS";
    f[25] = CRLF + CRLF + "PASSED";
    f[26] = CRLF + "[Starting reaction]" + CRLF;
    // In a guarded success the reaction steps print only dots, where an unguarded run prints a
    // danger message on each of them.
    for (int step : {30, 33, 36, 39, 42, 45})
        f[step] = ". ";
    const QString success =
        "Power uploaded successfully. Some devices should now be powered. The maximum reaction was not selected: "
        "all areas may not be powered due to insufficient energy. Some locations downstairs were no longer "
        "connected to the grid and will remain unpowered. Please see a technician for more details.";
    f[48] = CRLF + success + CRLF + CRLF;

    // Step 48 is the last one, and it must report Success.
    const QString log = RunTicks(f, 48, ReactorEnd::Success);

    // Newest first: an empty line, the success, an empty line, 21 dots on one line, the reaction's start, two
    // empty lines, and the last check's result to the left of its name.
    EXPECT_TRUE(log.startsWith(CRLF + success + CRLF + CRLF + QString(". ").repeated(21) + CRLF +
                               "[Starting reaction]" + CRLF + CRLF + CRLF + "PASSED [EMERGENCY SYSTEMS CHECK]"));
    // Steps 3 to 6 each put ". " in front of step 2's text, so four dots appear to the left of
    // "[Validating module]".
    EXPECT_TRUE(log.contains(". . . . [Validating module]" + CRLF));
    // The oldest text sits at the end: step 1's line followed by step 0's bare CRLF.
    EXPECT_TRUE(log.endsWith(CRLF + "Reaction startup module found. Latest build: v1.4.3293" + CRLF + CRLF));

    // Power state 2 is back after the run, although the guarded ticks cut it to 0 on the way.
    EXPECT_EQ(modGlobal.intPowerState, 2);
    EXPECT_TRUE(modGlobal.blnPowerPlantOn);
    EXPECT_FALSE(modGlobal.blnPlantMeltdown);
    EXPECT_FALSE(modGlobal.blnEmergencyLights);
    EXPECT_EQ(modGlobal.strReactorStatus, "status before the run");
    // 49 ticks (steps 0 to 48) leave the counter at 49, one past the ending step.
    EXPECT_EQ(modGlobal.intReactorStep, 49);
}

TEST_F(ReactorScript, AnUnguardedMeltdownWritesItsWholeLog)
{
    ReactorSettings settings = MeltdownSettings();
    // Check 1 is free in the meltdown settings; it is turned off here so step 13 reads "NOT
    // CHECKED".
    settings.blnStartupChecks(1) = false;
    PutIntoGame(settings);
    modGlobal.intPowerState = 2;  // an earlier success
    modGlobal.blnPowerPlantOn = true;

    std::vector<QString> f = CommonOpening();
    f[7] = CRLF + "Module validated with 149 warnings and 12 errors." + CRLF +
           "WARNING: The safety override switch has been disabled. With this switch disabled it will not be "
           "possible to successfully ignite the reactor given the reactor's current damage. Due to this the current "
           "reaction and power will not be lost unless a new reaction is started." +
           CRLF;
    f[11] = CRLF + CRLF + "PASSED";
    f[13] = CRLF + CRLF + "NOT CHECKED";
    f[15] = CRLF + CRLF + "INVALID FUNCTION CALL" + CRLF +
            "ERROR: safety fuse not found; the startup sequence cannot be halted." + CRLF;
    f[17] = CRLF + CRLF +
            "PURE VIRTUAL FUNCTION CALL - ERROR: safety fuse not found; the startup sequence cannot be halted. "
            "Beginning cascading error sequence!";
    f[19] = CRLF + CRLF +
            "UNABLE TO HAND OFF CONTROL. No alternate control device was selected; the reaction is becoming more "
            "unstable and dangerous. The reaction cannot be halted! Danger!";
    f[21] = CRLF + CRLF +
            "UNABLE TO LOAD SETTINGS. No data file was specified; unable to load control settings. The cascading "
            "reaction sequence is becoming critical! Unable to halt reaction due to missing safety fuse!!";
    f[23] = CRLF + CRLF +
            "UNABLE TO HALT REACTION. The zero-point reaction is expanding beyond the specified safety range! No "
            "results prediction is possible! Please shut down the reactor immediately!!";
    f[25] = CRLF + CRLF + "EMERGENCY SYSTEM NOT FOUND";
    f[26] = "Zero-point reaction entering the danger zone...";
    f[30] = "Spatial rupture not initialized! The power beam cannot find a valid rupture point and is out of "
            "control!" + CRLF + CRLF;
    f[33] = ". ";
    f[36] = CRLF + CRLF + "Chain reaction initiated: energy buildup exceeding plant design specifications!" + CRLF +
            CRLF;
    f[39] = CRLF + CRLF + "DANGER: The reaction has breached the confinement system!!" + CRLF + CRLF;
    f[42] = CRLF +
            "Danger! Danger! All registers have overloaded; the control systems no longer respond to automatic "
            "control. The reaction has breached the reactor and has begun to melt the containing walls. Total "
            "collapse expected within moments! EXTREME DANGER!" +
            CRLF + CRLF;
    f[45] = CRLF +
            "FATAL ERROR FATAL ERROR FATAL ERROR: All systems have died. No controls are responding. There has "
            "been a fatal error: recovery is not possible." +
            CRLF + CRLF;

    // The status follows the error codes as the run goes.
    power::StartReactorRun();
    // Sixteen ticks cover steps 0 to 15. Step 15 writes the first unguarded error code into the
    // status, while the run goes on.
    for (int16_t step = 0; step <= 15; ++step)
        power::AdvanceReactor();
    EXPECT_EQ(modGlobal.strReactorStatus, "Error code 319: invalid function call.");
    // Steps 16 and 17 replace that code with the next one, showing the status follows each error
    // as the run goes rather than being written once at the end.
    power::AdvanceReactor();
    power::AdvanceReactor();
    EXPECT_EQ(modGlobal.strReactorStatus, "Error code 518: pure virtual function call.");
    EXPECT_EQ(modGlobal.intPowerState, 2) << "an unguarded run never cuts the power";
    // Starts over from a clean state with the same settings, so RunTicks can check every fragment
    // from step 0.
    ResetProcessState();
    PutIntoGame(settings);
    modGlobal.intPowerState = 2;
    modGlobal.blnPowerPlantOn = true;

    RunTicks(f, 45, ReactorEnd::Meltdown);

    // A meltdown raises the meltdown and emergency light flags but leaves both the power state and
    // the plant flag as they were.
    EXPECT_TRUE(modGlobal.blnPlantMeltdown);
    EXPECT_TRUE(modGlobal.blnEmergencyLights);
    EXPECT_EQ(modGlobal.intPowerState, 2);
    EXPECT_TRUE(modGlobal.blnPowerPlantOn) << "the meltdown leaves the plant flag";
    // The final meltdown step overwrites the earlier error codes with this text.
    EXPECT_EQ(modGlobal.strReactorStatus, "No error code returned.");
    // 46 ticks, for steps 0 to 45.
    EXPECT_EQ(modGlobal.intReactorStep, 46);
}

// ---- Modes, halts and the game state ----

TEST_F(ReactorScript, TheModeIsReadAfreshAtEveryTick)
{
    // Starts unguarded. Clearing the flag partway through proves each tick checks the flag again
    // instead of fixing the mode at start.
    ReactorSettings settings = SuccessSettings();
    settings.blnSafetyOverrideDisabled = true;
    PutIntoGame(settings);
    modGlobal.intPowerState = 2;

    power::StartReactorRun();
    for (int16_t step = 0; step <= 6; ++step)
        EXPECT_FALSE(power::AdvanceReactor().guarded);
    EXPECT_EQ(modGlobal.intPowerState, 2) << "unguarded ticks leave the power";
    // The eighth tick (step 7) still runs unguarded, so its fragment carries the override warning.
    EXPECT_TRUE(power::AdvanceReactor().fragment.contains("WARNING: The safety override switch has been disabled."));

    // From step 8 on the run is guarded. The power drops to 0 on that tick and comes back to 2
    // only with the success at step 48.
    modGlobal.blnSafetyOverrideDisabled = false;
    power::ReactorTick tick = power::AdvanceReactor();
    EXPECT_TRUE(tick.guarded);
    EXPECT_EQ(modGlobal.intPowerState, 0) << "a guarded tick cuts the power first";
    while (tick.end == ReactorEnd::GoOn)
        tick = power::AdvanceReactor();
    EXPECT_EQ(tick.end, ReactorEnd::Success);
    EXPECT_EQ(modGlobal.intPowerState, 2);
}

TEST_F(ReactorScript, AGuardedHaltSwitchesThePlantOffAndAnUnguardedOneLeavesIt)
{
    // One row per mode: the expected end, and the power state and plant flag that must remain
    // after it.
    struct Row {
        const char* what;
        ReactorSettings (*base)();
        ReactorEnd end;
        int16_t powerAfter;
        bool plantAfter;
    };
    const Row rows[] = {
        {"guarded", SuccessSettings, ReactorEnd::HaltGuarded, 0, false},
        {"unguarded", MeltdownSettings, ReactorEnd::HaltUnguarded, 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ResetProcessState();
        ReactorSettings settings = row.base();
        // With the electronics check off, both bases stop at step 11, so the only difference
        // between the rows is the mode.
        settings.blnStartupChecks(0) = false;  // both halt at the electronics check
        PutIntoGame(settings);
        modGlobal.intPowerState = 2;
        modGlobal.blnPowerPlantOn = true;
        power::StartReactorRun();
        power::ReactorTick tick;
        do {
            tick = power::AdvanceReactor();
        } while (tick.end == ReactorEnd::GoOn);
        EXPECT_EQ(tick.end, row.end);
        // A run ending at step 11 leaves the counter at 12.
        EXPECT_EQ(modGlobal.intReactorStep, 12) << "the ending tick counts too";
        EXPECT_EQ(modGlobal.intPowerState, row.powerAfter);
        EXPECT_EQ(modGlobal.blnPowerPlantOn, row.plantAfter);
        EXPECT_FALSE(modGlobal.blnPlantMeltdown);
    }
}

// Puts out-of-range values into the game state and expects one tick to fail with error number 9,
// ending the run without a fragment and without advancing the step.
TEST_F(ReactorScript, ADamagedValueEndsTheRunOnceWithAnError)
{
    struct Row {
        const char* what;
        std::function<void()> damage;
        int16_t failingStep;
        ReactorEnd end;
    };
    const Row rows[] = {
        {"a scalar level below 1 reaches the frequency check",
         [] {
             // A scalar level below 1 passes every step before 42; only the frequency check at
             // step 42 fails on it.
             PutIntoGame(SuccessSettings());
             modGlobal.intScalarLevel = 0;
         },
         42, ReactorEnd::HaltGuarded},
        {"a negative scalar level",
         [] {
             PutIntoGame(SuccessSettings());
             modGlobal.intScalarLevel = -300;
         },
         42, ReactorEnd::HaltGuarded},
        {"a step past the last one, unguarded",
         [] {
             // Step 49 has no fragment in the script. Starting there with the unguarded settings
             // fails on the first tick.
             PutIntoGame(MeltdownSettings());
             modGlobal.intReactorStep = 49;
         },
         49, ReactorEnd::HaltUnguarded},
        {"a negative step",
         [] {
             // A negative step fails on the first tick as well; here the settings are guarded.
             PutIntoGame(SuccessSettings());
             modGlobal.intReactorStep = -1;
         },
         -1, ReactorEnd::HaltGuarded},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ResetProcessState();
        // Plant flag and status are set before the run so the checks can show a failing tick
        // leaves the status alone and turns the plant off only in guarded mode.
        modGlobal.blnPowerPlantOn = true;
        modGlobal.strReactorStatus = "old status";
        power::StartReactorRun();
        // Runs after StartReactorRun because the start puts the step back to 0, which would undo
        // the step damage.
        row.damage();
        power::ReactorTick tick;
        do {
            tick = power::AdvanceReactor();
        } while (tick.end == ReactorEnd::GoOn && modGlobal.intReactorStep < 60);
        ASSERT_TRUE(tick.error.has_value());
        EXPECT_EQ(tick.error->number(), 9);
        EXPECT_EQ(tick.end, row.end);
        EXPECT_TRUE(tick.fragment.isEmpty());
        // The counter stays on the failing step, unlike a normal end, which counts the ending
        // tick.
        EXPECT_EQ(modGlobal.intReactorStep, row.failingStep) << "the failed step is not counted";
        EXPECT_EQ(modGlobal.strReactorStatus, "old status");
        // A guarded error halt switches the plant off, as a guarded halt does; an unguarded one
        // leaves it on.
        EXPECT_EQ(modGlobal.blnPowerPlantOn, row.end == ReactorEnd::HaltUnguarded);
    }

    // The whole-run function reports the same failure.
    ReactorSettings settings = SuccessSettings();
    // The same level 0 damage fed to the whole-run function stops at step 42 with error 9 and a
    // guarded halt.
    settings.intScalarLevel = 0;
    const power::ReactorRun run = power::RunReactorSequence(settings);
    EXPECT_EQ(run.end, ReactorEnd::HaltGuarded);
    EXPECT_EQ(run.endStep, 42);
    ASSERT_TRUE(run.error.has_value());
    EXPECT_EQ(run.error->number(), 9);
}

// Abandons a run after five ticks, steps 0 to 4, in both modes. In the guarded row the abandon
// call must report a change, reset the step to 0 and leave power 0 with the plant off, even though
// power was 2 from an earlier success.
TEST_F(ReactorScript, AnAbandonedGuardedRunLeavesTheBaseWithoutPower)
{
    struct Row {
        const char* what;
        bool overrideDisabled;
        // The value AbandonReactorRun must return: true for the guarded row and false for the
        // unguarded one.
        bool changed;
        int16_t powerAfter;
        bool plantAfter;
    };
    const Row rows[] = {
        {"guarded, after an earlier success", false, true, 0, false},
        {"unguarded", true, false, 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ResetProcessState();
        ReactorSettings settings = SuccessSettings();
        settings.blnSafetyOverrideDisabled = row.overrideDisabled;
        PutIntoGame(settings);
        modGlobal.intPowerState = 2;
        modGlobal.blnPowerPlantOn = true;
        power::StartReactorRun();
        for (int tick = 0; tick < 5; ++tick)
            power::AdvanceReactor();
        // In both rows the step count goes back to 0. The unguarded row keeps power state 2 and
        // the plant on.
        EXPECT_EQ(power::AbandonReactorRun(), row.changed);
        EXPECT_EQ(modGlobal.intReactorStep, 0);
        EXPECT_EQ(modGlobal.intPowerState, row.powerAfter);
        EXPECT_EQ(modGlobal.blnPowerPlantOn, row.plantAfter);
    }
}

}  // namespace
