#pragma once

#include "platform/VbArray.h"
#include "platform/VbError.h"

#include <QString>

#include <cstdint>
#include <optional>

// The zero-point reactor's start-up sequence as a script: what each of its 49 steps adds to the start-up log,
// what it does to the status message and whether the run ends there, as a plain function of the plant's
// settings. The console's timer handler calls AdvanceReactor once a tick and shows what it returns.
namespace power {

inline constexpr int kReactorFirstInterval = 100;  // ms from the start to the first tick
inline constexpr int kReactorInterval = 350;       // ms between the later ticks
inline constexpr int16_t kReactorLastStep = 48;

// Self-diagnostic checks, the elements of blnStartupChecks.
enum ReactorCheck : int {
    kElectronicsCheck = 0,
    kIonBeamCheck = 1,
    kArtilectCheck = 2,
    kDataCoreCheck = 3,
    kGridSafetyCheck = 4,
    kEnergyStorageCheck = 5,
    kSpatialDisplacementCheck = 6,
    kEmergencySystemsCheck = 7,
};

// Everything the sequence reads, taken afresh from the game state at every tick.
struct ReactorSettings {
    vb::VbArray<bool> blnStartupChecks{0, 7};
    bool blnSpatialRupture = false;
    int16_t intReactionSchema = 0;  // 1 PASSIVE, 2 ACTIVE
    int16_t intScalarLevel = 0;     // 1 to 7
    bool blnConfinementOn = false;
    vb::VbArray<int16_t> intConfineFrequency{1, 7};  // per scalar level: 0 none, 1 to 3
    bool blnStabilize = false;
    bool blnGridUpload = false;
    bool blnGridDynamic = false;
    int16_t intEmergencySensitivity = 0;  // intEmergencySettings(2): 1 LOW, 2 HIGH
    bool blnSafetyOverrideDisabled = false;

    // Guarded: the safety override is enabled; failures are safe halts and success is possible.
    bool Guarded() const { return !blnSafetyOverrideDisabled; }
};

// The settings as the game state holds them now (modGlobal).
ReactorSettings CurrentReactorSettings();

enum class ReactorEnd {
    GoOn,           // the run continues with the next step
    Success,        // the plant runs: power state 2, plant on
    HaltGuarded,    // a safe halt: the plant is off; the start button comes back
    HaltUnguarded,  // a halt that leaves the plant flag as it was; the start button comes back
    Meltdown,       // power state 2, emergency lights, no new start
};

// One step of the sequence.
struct ReactorTick {
    bool guarded = true;             // the mode the step ran in; a guarded step cuts the base's power first
    QString fragment;                // put in front of the log text
    std::optional<QString> status;   // the new strReactorStatus, where the step names one
    ReactorEnd end = ReactorEnd::GoOn;
    // A step that failed (a damaged value that indexes something, a step outside 0 to 48): the run ends
    // once, with the halt of its mode and one error report, instead of failing again at every tick.
    std::optional<vb::VbError> error;
    int nextInterval = kReactorInterval;  // ms until the next tick
};

// The step `step` under `settings`. Never throws: a failure comes back as a tick with its error.
ReactorTick ReactorStep(int16_t step, const ReactorSettings& settings);

// A whole run under fixed settings, from step 0 to its end.
struct ReactorRun {
    ReactorEnd end = ReactorEnd::GoOn;
    int16_t endStep = 0;              // the step whose tick ended the run
    std::optional<QString> status;    // the status the run leaves; empty when it never writes one
    QString log;                      // the whole log text, newest fragment first
    std::optional<vb::VbError> error;
};
ReactorRun RunReactorSequence(const ReactorSettings& settings);

// ---- On the game state, for the console ----

// The start button: the run begins at step 0. Returns the interval to give the timer before it is enabled.
int StartReactorRun();

// The timer's tick: runs step modGlobal.intReactorStep under the current settings and applies it to the game
// state: a guarded step sets intPowerState 0; a named status goes to strReactorStatus; the step count goes
// on (on an ending tick too, not on a failed one); the ending's flags (success: intPowerState 2 and
// blnPowerPlantOn; guarded halt: blnPowerPlantOn False; meltdown: blnPlantMeltdown, intPowerState 2,
// blnEmergencyLights). The console then puts the fragment in front of the log, sets the timer's interval and,
// on an ending, stops the timer, reports the error if any, plays the ending's sound, shows or hides the start
// button and its menu items, and calls LoadImage.
ReactorTick AdvanceReactor();

// Esc or the close box while a run is going: step 0; a guarded run leaves the base without power, as a
// guarded halt does (intPowerState 0, blnPowerPlantOn False). Returns whether the plant's flags changed, so
// the console re-resolves the node picture.
bool AbandonReactorRun();

}  // namespace power
