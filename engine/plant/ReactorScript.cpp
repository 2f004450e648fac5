/*
 * Runs the reactor start-up as a script of numbered steps, each giving one tick: a fragment of log
 * text, and sometimes a status message and an ending. Script picks the step's text from the
 * checkpoint table or from one of the per-stage functions. Each function branches on a snapshot of
 * the settings and on whether the run is guarded. ReactorStep wraps Script so that a raised
 * VbError becomes a halting tick. Two drivers consume the ticks: RunReactorSequence plays every
 * step at once into a log, and AdvanceReactor plays one step per call against the global step
 * counter. AdvanceReactor then applies the ending to the plant's power flags.
 */
#include "engine/plant/ReactorScript.h"

#include "engine/ModGlobal.h"
#include "platform/CheckedInt.h"

#include <array>

namespace power {

namespace {

// Every line break in the log is a CR LF pair. Fragments carry their own breaks, so the drivers
// only have to concatenate them.
const QString kCrLf = QStringLiteral("\r\n");
// The progress mark for a quiet step, and for a stage that passes on a guarded run.
const QString kDot = QStringLiteral(". ");

// What every safe halt's status message ends with.
QString FailedStatus(const char* reason)
{
    // The reason is joined straight to a tail that begins with a space, so the reason must bring
    // its own closing full stop. For example, "Reaction statup failed: no spatial rupture was
    // found." is followed by " This caused a fatal error...".
    return QString::fromLatin1(reason) +
           QStringLiteral(" This caused a fatal error that triggered an unstable reaction. The unstable reaction "
                          "may have triggered a total failure of the power plant had it not been stopped by the "
                          "zero-point safety fuse system. Please have the reactor examined immediately by a "
                          "trained technician.");
}

// ---- Self-diagnostic: a check's name, then a step later its result ----

enum class StatusForm { Unchanged, Plain, Failed };  // Failed: the reason followed by the fixed tail

// One possible outcome of a checkpoint's result step: the log text, how the status changes and
// whether the run stops.
struct Reply {
    const char* text;  // after the two line breaks every result begins with
    StatusForm statusForm;
    // Read only when statusForm is Plain or Failed; GoOn leaves it null because Unchanged never
    // reads it.
    const char* status;
    ReactorEnd end;
};

// Builds a result that only adds text to the log: the status stays as it is and the run continues.
constexpr Reply GoOn(const char* text)
{
    return {text, StatusForm::Unchanged, nullptr, ReactorEnd::GoOn};
}

// A self-diagnostic check. Its name is logged at step - 1 and its verdict at step, so the name and
// the verdict appear on consecutive ticks.
struct Checkpoint {
    int16_t step;  // the result's step; the name stands one step before
    ReactorCheck check;
    const char* name;
    // Picked by the pair (guarded, startup check flag). For example, a guarded run with the
    // electronics check off takes guardedOff and halts at step 11.
    Reply guardedOn, guardedOff, unguardedOn, unguardedOff;
};

// Result steps are the odd numbers 11 to 25 and name steps the even numbers 10 to 24. Together
// they fill steps 10 to 25 with no gaps and no overlaps, so Script's switch never sees these
// steps. On an unguarded run, switching a check on often halts the run, while leaving it off lets
// the run go on.
constexpr std::array<Checkpoint, 8> kCheckpoints = {{
    {11, kElectronicsCheck, " [Electronics check]",
     GoOn("PASSED"),
     {"NOT CHECKED - WARNING: The electronics check was not performed. Since the circuitry could not be "
      "validated the reaction will be halted. See the status log for more details.",
      StatusForm::Failed,
      "Reaction statup failed: the electronics system did not pass the initial startup check, which is "
      "required.",
      ReactorEnd::HaltGuarded},
     GoOn("PASSED"),
     {"NOT CHECKED - ERROR: no electronic check was performed. No value returned from function; automatic "
      "shutdown sequence initiated. Safety fuse not found.",
      StatusForm::Plain, "Error code 217: invalid return parameter.", ReactorEnd::HaltUnguarded}},
    {13, kIonBeamCheck, " [Ion beam check]",
     GoOn("PROBLEMS FOUND AND FIXED - SYSTEM VALIDATED"),
     GoOn("NOT CHECKED"),
     GoOn("PROBLEMS FOUND AND FIXED - SYSTEM VALIDATED"),
     GoOn("NOT CHECKED")},
    {15, kSpatialDisplacementCheck, " [Spatial displacement check]",
     GoOn("ERROR IN MODULE: CHECK NOT PERFORMED"),
     GoOn("ERROR IN MODULE: CHECK NOT PERFORMED"),
     {"MODULE NOT FOUND\r\nERROR: the module was not found; no check could be performed. Automatic shutdown "
      "sequence initiated. Safety fuse not found.",
      StatusForm::Plain, "Error code 420: module not found.", ReactorEnd::HaltUnguarded},
     {"INVALID FUNCTION CALL\r\nERROR: safety fuse not found; the startup sequence cannot be halted.\r\n",
      StatusForm::Plain, "Error code 319: invalid function call.", ReactorEnd::GoOn}},
    {17, kEnergyStorageCheck, " [ENERGY STORAGE CHECK]",
     GoOn("PASSED"),
     GoOn("NOT CHECKED"),
     {"TYPE CONVERSION ERROR - ERROR: the energy storage unit could not accept control of the runaway "
      "zero-point reaction. Automatic shutdown sequence initiated. Safety fuse not found.",
      StatusForm::Plain, "Error code 454: type conversion error.", ReactorEnd::HaltUnguarded},
     {"PURE VIRTUAL FUNCTION CALL - ERROR: safety fuse not found; the startup sequence cannot be halted. "
      "Beginning cascading error sequence!",
      StatusForm::Plain, "Error code 518: pure virtual function call.", ReactorEnd::GoOn}},
    {19, kArtilectCheck, " [ARTILECT CHECK]",
     {"FAILED - ARTILECT NOT FOUND - There was a fatal error during the artilect check process and the "
      "reaction has been halted. See the status log for more details.",
      StatusForm::Failed, "Reaction statup failed: the artilect was not found.", ReactorEnd::HaltGuarded},
     GoOn("NOT CHECKED - USING BUILT-IN REACTION CONTROLS INSTEAD OF ARTILECT CONTROL"),
     // A network path: two backslashes before the drive's name.
     {"DRIVE NOT FOUND - The \\\\artilect drive could not be found on the network; reactor control could not "
      "be handed over. Unable to create token. Automatic shutdown sequence initiated. Safety fuse not found.",
      StatusForm::Plain, "Error 612: drive not found.", ReactorEnd::HaltUnguarded},
     {"UNABLE TO HAND OFF CONTROL. No alternate control device was selected; the reaction is becoming more "
      "unstable and dangerous. The reaction cannot be halted! Danger!",
      StatusForm::Plain, "Error code 518: pure virtual function call.", ReactorEnd::GoOn}},
    {21, kDataCoreCheck, " [DATA CORE CHECK]",
     {"FAILED - DATA CORE NOT FOUND - There was a fatal error during the startup sequence: the data core "
      "could not be found. See the status log for more details.",
      StatusForm::Failed, "Reaction statup failed: the data core was not found.", ReactorEnd::HaltGuarded},
     GoOn("NOT CHECKED - USING SYSTEM DEFAULTS INSTEAD OF DATA CORE SETTINGS"),
     {"FILE NOT FOUND - The file datacore.dbx could not be found on the network; no reactor data could be "
      "loaded. Unable to initialize sequence. Automatic shutdown sequence initiated. Safety fuse not found.",
      StatusForm::Plain, "Error 707: file not found.", ReactorEnd::HaltUnguarded},
     {"UNABLE TO LOAD SETTINGS. No data file was specified; unable to load control settings. The cascading "
      "reaction sequence is becoming critical! Unable to halt reaction due to missing safety fuse!!",
      StatusForm::Plain, "Error code 518: pure virtual function call.", ReactorEnd::GoOn}},
    {23, kGridSafetyCheck, " [GRID SAFETY CHECK]",
     {"FAILED - GRID SAFETY MODULE INVALID - There was a fatal error during the startup sequence: the grid "
      "saftely module has been corrupted. See the status log for more details.",
      StatusForm::Failed, "Reaction statup failed: the grid safety module was corrupted.",
      ReactorEnd::HaltGuarded},
     GoOn("NOT CHECKED - USING SYSTEM DEFAULTS INSTEAD OF DATA CORE SETTINGS"),
     {"VALUE NOT INITIALIZED - The variable blnGridSafetyVerified was not initialized; the safety of the grid "
      "could not be determined due to a network issue. Unable to determine value. Automatic shutdown sequence "
      "initiated. Safety fuse not found.",
      StatusForm::Plain, "Error 871: variable not initialized.", ReactorEnd::HaltUnguarded},
     GoOn("UNABLE TO HALT REACTION. The zero-point reaction is expanding beyond the specified safety range! No "
          "results prediction is possible! Please shut down the reactor immediately!!")},
    {25, kEmergencySystemsCheck, " [EMERGENCY SYSTEMS CHECK]",
     GoOn("PASSED"),
     GoOn("NOT CHECKED"),
     {"PASSED - The emergency system was found and took control of the device. Automatic shutdown sequence "
      "initiated. Safety fuse not found.",
      StatusForm::Plain, "System code 313: reaction sequence halted.", ReactorEnd::HaltUnguarded},
     GoOn("EMERGENCY SYSTEM NOT FOUND")},
}};

// ---- Building ticks ----

ReactorTick Fragment(QString text)
{
    // The tick's other fields keep ReactorTick's defaults, which the drivers read as a plain
    // continuing step.
    ReactorTick tick;
    tick.fragment = std::move(text);
    return tick;
}

// When status is nullopt, both drivers keep the status they already hold, because each overwrites
// it only when a tick carries one.
ReactorTick Ending(QString text, ReactorEnd end, std::optional<QString> status = std::nullopt)
{
    ReactorTick tick = Fragment(std::move(text));
    tick.end = end;
    tick.status = std::move(status);
    return tick;
}

ReactorTick FromReply(const Reply& reply)
{
    // Unchanged leaves status empty, so the shown status survives the step.
    std::optional<QString> status;
    if (reply.statusForm == StatusForm::Plain)
        status = QString::fromLatin1(reply.status);
    else if (reply.statusForm == StatusForm::Failed)
        status = FailedStatus(reply.status);
    // Every checkpoint verdict starts on a new paragraph: two CR LF pairs come before the reply
    // text.
    return Ending(kCrLf + kCrLf + QString::fromLatin1(reply.text), reply.end, std::move(status));
}

// The reaction checkpoints' messages: two line breaks before them up to step 39, one from step 42 on, and two
// after them always.
QString EarlyBlock(const char* text)
{
    // For example, EarlyBlock("X") yields CR LF CR LF X CR LF CR LF.
    return kCrLf + kCrLf + QString::fromLatin1(text) + kCrLf + kCrLf;
}

QString LateBlock(const char* text)
{
    // The single leading break suits the steps from 42 on, which follow text that already ends
    // with a break.
    return kCrLf + QString::fromLatin1(text) + kCrLf + kCrLf;
}

// The status of the unguarded halts from step 36 on that report no numbered code.
const QString kNoErrorCode = QStringLiteral("No error code returned.");

// Step 30. A guarded run passes only with a rupture present and the ion beam check on. The
// unguarded logic is inverted.
ReactorTick SpatialRupture(const ReactorSettings& s, bool guarded)
{
    if (guarded) {
        if (!s.blnSpatialRupture) {
            return Ending(EarlyBlock("WARNING: No spatial rupture found. There has been a fatal error and the reaction "
                                     "is being shut down. Please see the status log for more details."),
                          ReactorEnd::HaltGuarded,
                          FailedStatus("Reaction statup failed: no spatial rupture was found."));
        }
        if (s.blnStartupChecks(kIonBeamCheck))
            return Fragment(kDot);
        return Ending(EarlyBlock("WARNING: The ion beam failed to focus on the spatial rupture. There has been a fatal "
                                 "error and the reaction is being shut down. Please see the status log for more "
                                 "details."),
                      ReactorEnd::HaltGuarded,
                      FailedStatus("Reaction statup failed: the ion beam failed to function properly."));
    }
    // On an unguarded run a present rupture stops the reaction, while a missing one lets it run on
    // out of control.
    if (s.blnSpatialRupture) {
        return Ending(EarlyBlock("WARNING: The ion beam failed to focus on the spatial rupture. The control system is "
                                 "invalid, the data is invalid, and the network drive is not found. The reaction "
                                 "cannot continue. Automatic shutdown sequence initiated. Safety fuse not found."),
                      ReactorEnd::HaltUnguarded, QStringLiteral("Error code 7120: invalid control sequence."));
    }
    return Fragment(QStringLiteral("Spatial rupture not initialized! The power beam cannot find a valid rupture "
                                   "point and is out of control!") +
                    kCrLf + kCrLf);
}

// Step 33. Only schema 1 on a guarded run halts. Every other schema, and every unguarded run, just
// logs a dot.
ReactorTick ReactionSchema(const ReactorSettings& s, bool guarded)
{
    if (guarded && s.intReactionSchema == 1) {
        return Ending(EarlyBlock("WARNING: fixed starlight constant invalid. There has been a fatal error and the "
                                 "reaction is being shut down. Please see the status log for more details."),
                      ReactorEnd::HaltGuarded,
                      FailedStatus("Reaction statup failed: the fixed starlight constant was invalid."));
    }
    return Fragment(kDot);
}

// Step 36: checks the scalar level. The guarded and unguarded branches need opposite ranges.
ReactorTick ScalarLevel(const ReactorSettings& s, bool guarded)
{
    if (guarded) {
        // A guarded run passes with a level of 5 or below, including 0 or negative values.
        if (s.intScalarLevel <= 5)
            return Fragment(kDot);
        return Ending(EarlyBlock("WARNING: large scale reaction sequence not found. There has been a fatal error and "
                                 "the reaction is being shut down. Please see the status log for more details."),
                      ReactorEnd::HaltGuarded,
                      FailedStatus("Reaction statup failed: the large scale reaction sequence could not be located."));
    }
    // An unguarded run continues only at level 7 or more; every lower level ends the reaction as
    // dying.
    if (s.intScalarLevel >= 7) {
        return Fragment(
            EarlyBlock("Chain reaction initiated: energy buildup exceeding plant design specifications!"));
    }
    return Ending(EarlyBlock("ERROR: Insufficient energy to continue reaction. The reaction is dying. Automatic "
                             "shutdown sequence initiated. Safety fuse not found."),
                  ReactorEnd::HaltUnguarded, kNoErrorCode);
}

// Step 39: checks confinement.
ReactorTick Confinement(const ReactorSettings& s, bool guarded)
{
    if (guarded) {
        // Step 36 already stopped levels above 5, so a guarded run that gets past here has a level
        // of 4 or below, with confinement on.
        if (s.intScalarLevel != 5 && s.blnConfinementOn)
            return Fragment(kDot);
        return Ending(EarlyBlock("WARNING: the zero-point reaction could not be contained and entered into the danger "
                                 "zone before being shut down. There has been a fatal error and the reaction is being "
                                 "shut down. Please see the status log for more details."),
                      ReactorEnd::HaltGuarded,
                      FailedStatus("Reaction statup failed: the reaction containment system failed. The reaction "
                                   "overwhelmed the containment system."));
    }
    // Unguarded, an engaged confinement kills the reaction; disengaged, the run goes on towards a
    // breach.
    if (s.blnConfinementOn) {
        return Ending(EarlyBlock("The confinement system has been engaged. The reaction is dying. Automatic shutdown "
                                 "sequence initiated. Safety fuse not found."),
                      ReactorEnd::HaltUnguarded, kNoErrorCode);
    }
    return Fragment(EarlyBlock("DANGER: The reaction has breached the confinement system!!"));
}

// Step 42: checks stabilization. It uses LateBlock, with one leading break, like every stage after
// it.
ReactorTick Stabilization(const ReactorSettings& s, bool guarded)
{
    if (!guarded) {
        if (s.blnStabilize) {
            return Ending(LateBlock("The stabilization system has been engaged. The reaction is dying. Automatic "
                                    "shutdown sequence initiated. Safety fuse not found."),
                          ReactorEnd::HaltUnguarded, kNoErrorCode);
        }
        return Fragment(LateBlock("Danger! Danger! All registers have overloaded; the control systems no longer "
                                  "respond to automatic control. The reaction has breached the reactor and has begun "
                                  "to melt the containing walls. Total collapse expected within moments! EXTREME "
                                  "DANGER!"));
    }
    // Level 4 fails here. With steps 36 and 39, a guarded run reaches the frequency check only
    // with a level of 3 or below and stabilization on.
    if (s.intScalarLevel == 4 || !s.blnStabilize) {
        return Ending(LateBlock("WARNING: the zero-point reaction could not be stabilized and failed to ignite. There "
                                "has been a fatal error and the reaction is being shut down. Please see the status log "
                                "for more details."),
                      ReactorEnd::HaltGuarded,
                      FailedStatus("Reaction statup failed: the reaction stabilization system failed and the "
                                   "reaction died."));
    }
    // The level indexes the frequencies: one from a damaged saved game raises error 9 here.
    const int16_t frequency = s.intConfineFrequency(s.intScalarLevel);
    // Only frequency 3 at the current level passes. For example, at level 3 with
    // intConfineFrequency(3) equal to 3 the run logs a dot and goes on, while a stored 1 or 2
    // halts below.
    if (frequency == 3)
        return Fragment(kDot);
    if (frequency == 1 || frequency == 2) {
        return Ending(LateBlock("WARNING: the energy confinement failed; the frequency shiftor threw a fatal error. "
                                "There has been a fatal error and the reaction is being shut down. Please see the "
                                "status log for more details."),
                      ReactorEnd::HaltGuarded,
                      FailedStatus("Reaction statup failed: the confinement frequency you selected could not be "
                                   "sustained and caused the reaction to collapse."));
    }
    // No frequency chosen (0), or a value no frequency has.
    return Ending(LateBlock("WARNING: the confinement frequency selected was invalid and is not available for this "
                            "scalar level. There has been a fatal error and the reaction is being shut down. Please "
                            "see the status log for more details."),
                  ReactorEnd::HaltGuarded,
                  QStringLiteral("Reaction statup failed: the confinement frequency you selected was not a valid "
                                 "option for the energy level you choose. You need to pick a confinement frequency "
                                 "that matches your energy level. The mismatch between energy level and confinement "
                                 "frequency caused a fatal error that triggered an unstable reaction. The unstable "
                                 "reaction may have triggered a total failure of the power plant had it not been "
                                 "stopped by the zero-point safety fuse system. Please have the reactor examined "
                                 "immediately by a trained technician."));
}

// Step 45: checks the grid upload.
ReactorTick GridUpload(const ReactorSettings& s, bool guarded)
{
    if (guarded) {
        if (s.blnGridUpload)
            return Fragment(kDot);
        // This halt has no status, so the status log keeps whatever it showed before, even though
        // the reaction itself succeeded.
        return Ending(LateBlock("Reaction successful. No power will be uploaded to the grid. Some devices may not be "
                                "powered."),
                      ReactorEnd::HaltGuarded);
    }
    if (s.blnGridUpload) {
        return Ending(LateBlock("Power exit found: the dangerous excess power has been dumped raw onto the local power "
                                "grid. The reaction is dying. Automatic shutdown sequence initiated. Safety fuse not "
                                "found."),
                      ReactorEnd::HaltUnguarded, kNoErrorCode);
    }
    // The value copied from emergency setting 2: any value other than 1 halts the run, and only 1
    // lets an unguarded run end in meltdown.
    if (s.intEmergencySensitivity != 1) {
        return Ending(LateBlock("SATEFY OVERRIDE: The extreme nature of the reaction has reached the threshold of the "
                                "safety system. The emergency shutdown sequence has been engaged. The reaction is "
                                "dying. Automatic shutdown sequence initiated. Safety fuse not found."),
                      ReactorEnd::HaltUnguarded, kNoErrorCode);
    }
    return Ending(LateBlock("FATAL ERROR FATAL ERROR FATAL ERROR: All systems have died. No controls are responding. "
                            "There has been a fatal error: recovery is not possible."),
                  ReactorEnd::Meltdown, kNoErrorCode);
}

// Step 48. Every unguarded branch at step 45 ends the run, so only a guarded run with grid upload
// on gets here. That is why no guarded flag is taken.
ReactorTick PowerUpload(const ReactorSettings& s)
{
    // Both branches end the run, so step 48 is always the last step that is played.
    if (s.blnGridDynamic) {
        return Ending(LateBlock("Power uploaded successfully. Some devices should now be powered. The maximum reaction "
                                "was not selected: all areas may not be powered due to insufficient energy. Some "
                                "locations downstairs were no longer connected to the grid and will remain unpowered. "
                                "Please see a technician for more details."),
                      ReactorEnd::Success);
    }
    return Ending(LateBlock("ERROR UPLOADING POWER TO GRID: The grid layout has changed and triggered errors during "
                            "the upload process. No power will be uploaded to the grid. Some devices may not be "
                            "powered."),
                  ReactorEnd::HaltGuarded);
}

// Steps are dispatched in this order: the checkpoint table for 10 to 25, then fixed texts and
// stage functions, then dots. Any step outside 0 to 48 raises an error.
ReactorTick Script(int16_t step, const ReactorSettings& s, bool guarded)
{
    // Checkpoint steps are distinct, so at most one entry matches and its order in the table does
    // not matter.
    for (const Checkpoint& checkpoint : kCheckpoints) {
        if (step == checkpoint.step - 1)
            return Fragment(QString::fromLatin1(checkpoint.name));
        if (step == checkpoint.step) {
            // The check index selects the flag that the self-diagnostic page stored for this
            // check.
            const bool on = s.blnStartupChecks(checkpoint.check);
            if (guarded)
                return FromReply(on ? checkpoint.guardedOn : checkpoint.guardedOff);
            return FromReply(on ? checkpoint.unguardedOn : checkpoint.unguardedOff);
        }
    }
    // Built on every call but used only by step 7.
    const QString moduleValidated = kCrLf + QStringLiteral("Module validated with 149 warnings and 12 errors.") + kCrLf;
    switch (step) {
    case 0:
        return Fragment(kCrLf);
    case 1:
        return Fragment(QStringLiteral("Reaction startup module found. Latest build: v1.4.3293") + kCrLf);
    case 2:
        return Fragment(QStringLiteral("[Validating module]") + kCrLf);
    // The unguarded text adds the safety override warning after the validation line.
    case 7:
        if (guarded)
            return Fragment(moduleValidated);
        return Fragment(moduleValidated +
                        QStringLiteral("WARNING: The safety override switch has been disabled. With this switch "
                                       "disabled it will not be possible to successfully ignite the reactor given the "
                                       "reactor's current damage. Due to this the current reaction and power will not "
                                       "be lost unless a new reaction is started.") +
                        kCrLf);
    case 8:
        return Fragment(QStringLiteral("Initializing reaction sequence") + kCrLf);
    case 9:
        // Steps 9 and 10 join: the heading ends with one break and the first check name follows at
        // step 10.
        return Fragment(kCrLf + kCrLf + QStringLiteral("Beginning self-diagnostic") + kCrLf);
    // Step 26 opens the reaction stage. The stages at 30, 33, 36, 39, 42, 45 and 48 are separated
    // by dotted steps.
    case 26:
        if (guarded)
            return Fragment(kCrLf + QStringLiteral("[Starting reaction]") + kCrLf);
        return Fragment(QStringLiteral("Zero-point reaction entering the danger zone..."));
    case 30:
        return SpatialRupture(s, guarded);
    case 33:
        return ReactionSchema(s, guarded);
    case 36:
        return ScalarLevel(s, guarded);
    case 39:
        return Confinement(s, guarded);
    case 42:
        return Stabilization(s, guarded);
    case 45:
        return GridUpload(s, guarded);
    case 48:
        return PowerUpload(s);
    default:
        break;
    }
    // Fills the quiet steps between the fixed texts. Steps 3 to 6 follow "[Validating module]",
    // and 27 to 47 are the steps between stages.
    if ((step >= 3 && step <= 6) || (step >= 27 && step <= 47))
        return Fragment(kDot);
    // No step of the sequence: a damaged step count.
    vb::Raise(vb::kSubscriptOutOfRange);
}

}  // namespace

// Copies the globals into a value, so a tick's outcome depends only on its arguments and
// RunReactorSequence sees one fixed set of settings.
ReactorSettings CurrentReactorSettings()
{
    ReactorSettings settings;
    settings.blnStartupChecks = modGlobal.blnStartupChecks;
    settings.blnSpatialRupture = modGlobal.blnSpatialRupture;
    settings.intReactionSchema = modGlobal.intReactionSchema;
    settings.intScalarLevel = modGlobal.intScalarLevel;
    settings.blnConfinementOn = modGlobal.blnConfinementOn;
    settings.intConfineFrequency = modGlobal.intConfineFrequency;
    settings.blnStabilize = modGlobal.blnStabilize;
    settings.blnGridUpload = modGlobal.blnGridUpload;
    settings.blnGridDynamic = modGlobal.blnGridDynamic;
    // Only emergency setting 2 matters to the script, and only GridUpload reads it.
    settings.intEmergencySensitivity = modGlobal.intEmergencySettings(2);
    settings.blnSafetyOverrideDisabled = modGlobal.blnSafetyOverrideDisabled;
    return settings;
}

// Every step goes through here, so both drivers get the same error handling, guarded flag and
// interval.
ReactorTick ReactorStep(int16_t step, const ReactorSettings& settings)
{
    // Computed once per step and passed down, so every branch of one tick agrees on whether the
    // run is guarded.
    const bool guarded = settings.Guarded();
    ReactorTick tick;
    try {
        tick = Script(step, settings, guarded);
    } catch (const vb::VbError& error) {
        tick = ReactorTick{};
        tick.error = error;
        tick.end = guarded ? ReactorEnd::HaltGuarded : ReactorEnd::HaltUnguarded;
    }
    // Set after the try, so error ticks carry the flag and interval too.
    tick.guarded = guarded;
    tick.nextInterval = kReactorInterval;
    return tick;
}

// Plays a whole run without timers and reports the log, the final status, the ending, the step it
// ended on and any error.
ReactorRun RunReactorSequence(const ReactorSettings& settings)
{
    ReactorRun run;
    // Step 48 always ends a run, and a step past it fails; the bound only keeps the loop plainly finite.
    for (int16_t step = 0; step <= kReactorLastStep + 1; ++step) {
        const ReactorTick tick = ReactorStep(step, settings);
        // Each fragment goes in front of the earlier text, so the log reads newest first. For
        // example, fragments "A" then "B" give "BA".
        run.log = tick.fragment + run.log;
        // A later status replaces an earlier one, and ticks without a status keep it.
        if (tick.status)
            run.status = tick.status;
        // The first tick that is not GoOn ends the run; an error tick always does, because
        // ReactorStep gives it a halt.
        if (tick.end != ReactorEnd::GoOn) {
            run.end = tick.end;
            run.endStep = step;
            run.error = tick.error;
            break;
        }
    }
    return run;
}

// Resets the counter that AdvanceReactor reads. The returned interval is the delay before the
// first step, separate from the kReactorInterval between steps.
int StartReactorRun()
{
    modGlobal.intReactorStep = 0;
    return kReactorFirstInterval;
}

// Plays the step held in the global counter, then writes the step's effects back to the globals.
// It is meant to be called once per timer tick after StartReactorRun.
ReactorTick AdvanceReactor()
{
    const ReactorTick tick = ReactorStep(modGlobal.intReactorStep, CurrentReactorSettings());
    // A guarded run keeps the base without power from its first tick until it succeeds.
    if (tick.guarded)
        modGlobal.intPowerState = 0;
    // Ticks without a status keep the shown status log text.
    if (tick.status)
        modGlobal.strReactorStatus = *tick.status;
    // After an error the counter stays where it is, so another call would play the same step
    // again.
    if (!tick.error)
        modGlobal.intReactorStep = vb::AddInteger(modGlobal.intReactorStep, 1);
    switch (tick.end) {
    case ReactorEnd::GoOn:
    // An unguarded halt leaves the power state and the plant flag exactly as they were before the
    // run.
    case ReactorEnd::HaltUnguarded:
        break;
    case ReactorEnd::Success:
        modGlobal.intPowerState = ModGlobal::kPlantOutput;
        modGlobal.blnPowerPlantOn = true;
        break;
    // A guarded halt leaves the power state at 0, because every guarded tick already cleared it.
    case ReactorEnd::HaltGuarded:
        modGlobal.blnPowerPlantOn = false;
        break;
    // A meltdown turns on output power and the emergency lights together with the meltdown flag.
    case ReactorEnd::Meltdown:
        modGlobal.blnPlantMeltdown = true;
        modGlobal.intPowerState = ModGlobal::kPlantOutput;
        modGlobal.blnEmergencyLights = true;
        break;
    }
    return tick;
}

// Stops a run partway. The counter always returns to 0. The return value tells whether the power
// state or the plant flag changed.
bool AbandonReactorRun()
{
    modGlobal.intReactorStep = 0;
    // With the safety override disabled, the power from an earlier reaction is kept and nothing is
    // reported as changed.
    if (modGlobal.blnSafetyOverrideDisabled)
        return false;
    // Taken before the reset, so it is false when the power state was already 0 and the plant was
    // already off.
    const bool changed = modGlobal.intPowerState != 0 || modGlobal.blnPowerPlantOn;
    modGlobal.intPowerState = 0;
    modGlobal.blnPowerPlantOn = false;
    return changed;
}

}  // namespace power
