#pragma once

#include "platform/VbArray.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The energy storage heater's rules, apart from its desk panel: the five power settings of a level and the
// multiplier buttons, the safety override the power ENGAGE uploads, the power the panel needs, and what the
// pipe ENGAGE does with the two control strings. The panel shows what these return and plays the sounds;
// every rule lives here.
namespace power {

// ---- Power settings ----

// The five settings the plant delivers (modHeater's fields of the same names).
struct PowerSettings {
    int16_t intPowerFrequency = 0;
    int16_t intPowerPort = 0;
    int16_t intPowerDrainLevel = 0;
    int16_t intSurgePeak = 0;
    int16_t intAcceptableVariance = 0;

    bool operator==(const PowerSettings&) const = default;
};

// The settings of a power level with no multiplier applied. Levels run from 1 to 5; a level from a damaged
// saved game follows the same rule, and one whose settings do not fit an Integer raises error 6.
PowerSettings BasePowerSettings(int16_t level);

// The level after a click on the level button: 1 to 5 in a ring. A level outside the ring goes back to 1.
int16_t NextPowerLevel(int16_t level);

// The three settings the selectors pick for the multipliers.
enum class PowerSelector { Drain, Surge, Variance };  // shpPowerDrain, shpSurge, shpVariance

// blnDrainSelected, blnSurgeSelected, blnVarianceSelected.
struct PowerSelection {
    bool drain = false;
    bool surge = false;
    bool variance = false;

    bool operator==(const PowerSelection&) const = default;
};

// A click on a selector flips it; selecting one clears the other two, and clicking the selected one again
// leaves none selected.
PowerSelection ClickSelector(PowerSelection selection, PowerSelector clicked);

enum class PowerMultiplier { Double, Quintuple, Half };  // shp2x, shp5x, shpHalfx

// A multiplier acts on the selected setting (drain, then surge, then variance, should a damaged saved game
// hold more than one): a setting that already stands at the level's base value times the multiplier goes
// back to the base value; any other value becomes that multiple. Nothing changes with no selection.
// Error 6 when a multiple does not fit an Integer.
PowerSettings ApplyMultiplier(int16_t level, const PowerSettings& current, PowerSelection selection,
                              PowerMultiplier multiplier);

// What the power page's ENGAGE uploads.
struct PowerEngageOutcome {
    QString status;                       // lblStatus's caption
    bool blnSafetyOverrideDisabled = false;  // the variance exceeds the surge peak; the panel sounds the warning
};

// The safety override is disabled exactly when the acceptable variance exceeds the surge peak.
bool SafetyOverrideDisabled(int16_t surgePeak, int16_t acceptableVariance);
PowerEngageOutcome EngagePower(int16_t surgePeak, int16_t acceptableVariance);

// The same rules on the game state (modHeater, modGlobal), for the panel's handlers.
PowerSettings StoredPowerSettings();
void StorePowerSettings(const PowerSettings& settings);
// The settings of modHeater.intHeaterPowerLevel, every multiplier discarded; the level stays.
void RecomputePowerSettings();
// The level button: the next level and its settings.
void StepPowerLevel();
// A selector click on modHeater's three flags; returns the new selection for the panel to colour.
PowerSelection ToggleSelector(PowerSelector clicked);
// A multiplier click on the stored settings.
void MultiplySelected(PowerMultiplier multiplier);
// The power ENGAGE: stores modGlobal.blnSafetyOverrideDisabled from the stored settings.
PowerEngageOutcome EngageStoredPower();

// ---- The power gate ----

inline constexpr int kHeatLab = 1;                 // the Heat Lab's element of the artilect's area arrays
inline constexpr int16_t kHeaterMinimumPower = 25;  // active power the Heat Lab needs

// The panel's pages open only with plant output 2 and the Heat Lab on the grid with at least 25 active power.
bool HeaterHasPower(int16_t powerState, bool heatLabOnGrid, int16_t heatLabActivePower);
// The same over modGlobal and modCharlie.
bool HeaterHasPower();

// ---- The pipes ----

// The 94 tokens every pipe box lists, in order: "(1)" to "(92)", "[OUT]", "[END]".
QStringList PipeTokens();

inline constexpr int16_t kIceMeltingMovie = 17;    // movies\icewater
inline constexpr int16_t kWaterDrainingMovie = 19;  // movies\waterdrain
inline constexpr int kIceMeltingAnimation = 9;      // blnAnimationSeen elements
inline constexpr int kWaterDrainingAnimation = 10;

// What the pipe ENGAGE does. Only a melt (water 0 to 1) and a drain (1 to 2) move the water.
struct PipeEngageOutcome {
    QString result;            // the result line lblPipes(4)
    int16_t intWaterState = 0;  // the water state after the ENGAGE
    int16_t movie = 0;          // the movie to show: kIceMeltingMovie, kWaterDrainingMovie, or 0
    int animationSeen = -1;     // the blnAnimationSeen element the movie marks, or -1

    bool operator==(const PipeEngageOutcome&) const = default;
};

// The pipe ENGAGE over the water state and the two control strings (slots 0 to 4; slot 4 is the first token).
PipeEngageOutcome EngagePipes(int16_t waterState, const vb::VbArray<QString>& coolPipe,
                              const vb::VbArray<QString>& airPipe);
// The same over the game state; nothing is written.
PipeEngageOutcome EngageStoredPipes();
// Writes an outcome's water state and seen animation into modGlobal; the panel then shows the movie.
void StorePipeOutcome(const PipeEngageOutcome& outcome);

// The strings that melt the ice (cooling and air pipe) and the one that drains the water (air pipe),
// written into modHeater: the cheat keys and the developer panel.
void MeltIce();
void DrainIce();

}  // namespace power
