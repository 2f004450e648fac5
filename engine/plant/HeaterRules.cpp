/*
 * Keeps the heater panel's rules as pure functions over plain values and wraps each in a handler
 * that reads modCharlie and reads and writes modHeater and modGlobal. A power-page click reads the
 * stored level, five settings and three selection flags, applies the rule against
 * BasePowerSettings of that level and writes the result back. The pipe ENGAGE is split in two:
 * EngageStoredPipes only computes the outcome, and nothing changes in the game until
 * StorePipeOutcome writes the water state and the animation flag.
 */
#include "engine/plant/HeaterRules.h"

#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "platform/CheckedInt.h"

#include <initializer_list>

namespace power {

namespace {

// A setting of the level's table: start + step x (level - 1), worked out wide so that a level from a damaged
// saved game overflows instead of wrapping.
int16_t LevelValue(int16_t level, int32_t start, int32_t step)
{
    // Example: the drain row at level 3 is 1250 + 750 x 2 = 2750, and the variance row at level 5
    // is 50 - 10 x 4 = 10.
    return vb::CInt(start + step * (int32_t{level} - 1));
}

int16_t Multiple(int16_t base, PowerMultiplier multiplier)
{
    switch (multiplier) {
    case PowerMultiplier::Double:
        // Example: the level 5 drain of 4250 doubles to 8500 and quintuples to 21250, still inside
        // the Integer range.
        return vb::CInt(int32_t{base} * 2);
    case PowerMultiplier::Quintuple:
        return vb::CInt(int32_t{base} * 5);
    // Example: the level 2 variance of 40 halves to 20.
    case PowerMultiplier::Half:
        // Exact at every level of the ring; an odd value from a damaged level rounds as the game rounds.
        return vb::CInt(base * 0.5);
    }
    return base;
}

// The multiplier's toggle on one setting.
int16_t Toggle(int16_t current, int16_t base, PowerMultiplier multiplier)
{
    // Example at level 2, Double on the surge peak 580: 580 becomes 1160 and 1160 goes back to
    // 580; a 290 left by Half also becomes 1160, since only an exact match with the multiple
    // returns to the base.
    const int16_t multiple = Multiple(base, multiplier);
    return current == multiple ? base : multiple;
}

// The tokens a control string is written with.
const QString kOut = QStringLiteral("[OUT]");
const QString kEnd = QStringLiteral("[END]");

// Slots 4 down to 0 of a pipe, as a string is read.
bool Reads(const vb::VbArray<QString>& pipe, std::initializer_list<const char*> fromSlot4)
{
    // Checks from slot 4 downwards for as many slots as tokens are given, so a four-token list
    // leaves slot 0 unchecked.
    int slot = 4;
    for (const char* token : fromSlot4) {
        if (pipe(slot) != QLatin1String(token))
            return false;
        --slot;
    }
    return true;
}

bool HasTerminator(const vb::VbArray<QString>& pipe)
{
    // Slot 4 is left out: it holds the start token, which EngagePipes checks on its own.
    for (int slot = 0; slot <= 3; ++slot) {
        if (pipe(slot) == kEnd)
            return true;
    }
    return false;
}

void WritePipe(vb::VbArray<QString>& pipe, std::initializer_list<const char*> fromSlot4)
{
    int slot = 4;
    for (const char* token : fromSlot4)
        pipe(slot--) = QString::fromLatin1(token);
}

}  // namespace

PowerSettings BasePowerSettings(int16_t level)
{
    // Rows in PowerSettings order: frequency, port, drain level, surge peak, variance. Level 1
    // gives 1500, 1732, 1250, 480 and 50.
    return {LevelValue(level, 1500, 500), LevelValue(level, 1732, 17), LevelValue(level, 1250, 750),
            LevelValue(level, 480, 100), LevelValue(level, 50, -10)};
}

int16_t NextPowerLevel(int16_t level)
{
    return level >= 1 && level <= 4 ? static_cast<int16_t>(level + 1) : int16_t{1};
}

PowerSelection ClickSelector(PowerSelection selection, PowerSelector clicked)
{
    // Returns a reference into whichever selection it is handed, so one lambda reads the old flag
    // and then writes the cleared copy; Variance and any value outside the enum both fall through
    // to the variance flag.
    const auto flagOf = [clicked](PowerSelection& flags) -> bool& {
        switch (clicked) {
        case PowerSelector::Drain:
            return flags.drain;
        case PowerSelector::Surge:
            return flags.surge;
        case PowerSelector::Variance:
            break;
        }
        return flags.variance;
    };
    // Example: with surge selected, a Drain click clears all three and sets drain; a second Drain
    // click finds drain set, clears nothing else and turns drain off, leaving none.
    const bool nowSelected = !flagOf(selection);
    if (nowSelected)
        selection = {};
    flagOf(selection) = nowSelected;
    return selection;
}

PowerSettings ApplyMultiplier(int16_t level, const PowerSettings& current, PowerSelection selection,
                              PowerMultiplier multiplier)
{
    PowerSettings result = current;
    // Returns before BasePowerSettings runs, so with nothing selected a damaged level raises no
    // error 6.
    if (!selection.drain && !selection.surge && !selection.variance)
        return result;
    const PowerSettings base = BasePowerSettings(level);
    if (selection.drain)
        result.intPowerDrainLevel = Toggle(current.intPowerDrainLevel, base.intPowerDrainLevel, multiplier);
    else if (selection.surge)
        result.intSurgePeak = Toggle(current.intSurgePeak, base.intSurgePeak, multiplier);
    else
        result.intAcceptableVariance = Toggle(current.intAcceptableVariance, base.intAcceptableVariance, multiplier);
    return result;
}

bool SafetyOverrideDisabled(int16_t surgePeak, int16_t acceptableVariance)
{
    // Strictly greater: equal values keep the override. Example at level 1: quintupling the
    // variance 50 to 250 and halving the surge peak 480 to 240 disables it.
    return acceptableVariance > surgePeak;
}

PowerEngageOutcome EngagePower(int16_t surgePeak, int16_t acceptableVariance)
{
    PowerEngageOutcome outcome;
    // The status ends in a space and the warning begins with one, so two spaces separate them.
    outcome.status = QStringLiteral("The settings have been successfully uploaded to the zero-point energy plant. ");
    outcome.blnSafetyOverrideDisabled = SafetyOverrideDisabled(surgePeak, acceptableVariance);
    if (outcome.blnSafetyOverrideDisabled) {
        outcome.status += QStringLiteral(
            " WARNING: Variance exceeds peak - the safety override has been disabled. Proceed with caution. ");
    }
    return outcome;
}

PowerSettings StoredPowerSettings()
{
    return {modHeater.intPowerFrequency, modHeater.intPowerPort, modHeater.intPowerDrainLevel,
            modHeater.intSurgePeak, modHeater.intAcceptableVariance};
}

void StorePowerSettings(const PowerSettings& settings)
{
    modHeater.intPowerFrequency = settings.intPowerFrequency;
    modHeater.intPowerPort = settings.intPowerPort;
    modHeater.intPowerDrainLevel = settings.intPowerDrainLevel;
    modHeater.intSurgePeak = settings.intSurgePeak;
    modHeater.intAcceptableVariance = settings.intAcceptableVariance;
}

void RecomputePowerSettings()
{
    StorePowerSettings(BasePowerSettings(modHeater.intHeaterPowerLevel));
}

void StepPowerLevel()
{
    // The level is written first because RecomputePowerSettings reads it back from modHeater.
    modHeater.intHeaterPowerLevel = NextPowerLevel(modHeater.intHeaterPowerLevel);
    RecomputePowerSettings();
}

PowerSelection ToggleSelector(PowerSelector clicked)
{
    const PowerSelection selection = ClickSelector(
        {modHeater.blnDrainSelected, modHeater.blnSurgeSelected, modHeater.blnVarianceSelected}, clicked);
    modHeater.blnDrainSelected = selection.drain;
    modHeater.blnSurgeSelected = selection.surge;
    modHeater.blnVarianceSelected = selection.variance;
    return selection;
}

void MultiplySelected(PowerMultiplier multiplier)
{
    // The toggle compares against the base of the stored level, so a stored value matching neither
    // that base nor its multiple becomes the multiple.
    StorePowerSettings(ApplyMultiplier(
        modHeater.intHeaterPowerLevel, StoredPowerSettings(),
        {modHeater.blnDrainSelected, modHeater.blnSurgeSelected, modHeater.blnVarianceSelected}, multiplier));
}

PowerEngageOutcome EngageStoredPower()
{
    const PowerEngageOutcome outcome = EngagePower(modHeater.intSurgePeak, modHeater.intAcceptableVariance);
    modGlobal.blnSafetyOverrideDisabled = outcome.blnSafetyOverrideDisabled;
    return outcome;
}

bool HeaterHasPower(int16_t powerState, bool heatLabOnGrid, int16_t heatLabActivePower)
{
    // Example: plant output and the Heat Lab on the grid with 24 active power still give false.
    return powerState == ModGlobal::kPlantOutput && heatLabOnGrid && heatLabActivePower >= kHeaterMinimumPower;
}

bool HeaterHasPower()
{
    return HeaterHasPower(modGlobal.intPowerState, modCharlie.blnAreaOnGrid(kHeatLab),
                          modCharlie.intAreaActivePower(kHeatLab));
}

QStringList PipeTokens()
{
    QStringList tokens;
    tokens.reserve(94);
    for (int code = 1; code <= 92; ++code)
        tokens << QStringLiteral("(%1)").arg(code);
    tokens << kOut << kEnd;
    return tokens;
}

PipeEngageOutcome EngagePipes(int16_t waterState, const vb::VbArray<QString>& coolPipe,
                              const vb::VbArray<QString>& airPipe)
{
    PipeEngageOutcome outcome;
    outcome.intWaterState = waterState;
    // Slot 0 of the cooling string plays no part in melting the ice.
    if (waterState == 0 && Reads(coolPipe, {"[OUT]", "(34)", "(87)", "[END]"})) {
        // A right cooling string with a wrong air string returns here with the leak warning and
        // the water still at 0, so the drain check below is never tried.
        if (!Reads(airPipe, {"[OUT]", "(34)", "(87)", "(72)", "[END]"})) {
            outcome.result = QStringLiteral("WARNING: HOT AIR LEAKING INTO ATMOSPHERE SYSTEM");
            return outcome;
        }
        outcome.result = QStringLiteral("WARNING: ICE MELTING IN WORMHOLE ROOM");
        outcome.intWaterState = 1;
        outcome.movie = kIceMeltingMovie;
        outcome.animationSeen = kIceMeltingAnimation;
        return outcome;
    }
    // Draining looks at the air string alone.
    if (waterState == 1 && Reads(airPipe, {"[OUT]", "(17)", "(72)", "(46)", "[END]"})) {
        // Reached only at water 1 with the drain string; at water 0 that air string falls through
        // to the checks below.
        outcome.result = QStringLiteral("WARNING: WATER DRAINING INTO ATMOSPHERE SYSTEM");
        outcome.intWaterState = 2;
        outcome.movie = kWaterDrainingMovie;
        outcome.animationSeen = kWaterDrainingAnimation;
        return outcome;
    }
    // The checks run in order: a wrong start token in either string outranks a missing terminator,
    // and the neutral message needs both strings to start with [OUT] and hold [END] somewhere in
    // slots 0 to 3.
    if (coolPipe(4) != kOut || airPipe(4) != kOut)
        outcome.result = QStringLiteral("ERROR: VALUE NOT ALLOWED AT START OF CONTROL STRING");
    else if (!HasTerminator(coolPipe) || !HasTerminator(airPipe))
        outcome.result = QStringLiteral("ERROR: CONTROL STRING TERMINATOR NOT FOUND");
    else
        outcome.result = QStringLiteral("Settings updated. No net effect observed.");
    return outcome;
}

PipeEngageOutcome EngageStoredPipes()
{
    return EngagePipes(modGlobal.intWaterState, modHeater.strCoolPipe, modHeater.strAirPipe);
}

void StorePipeOutcome(const PipeEngageOutcome& outcome)
{
    modGlobal.intWaterState = outcome.intWaterState;
    // The unchanged paths leave -1, so only a melt or a drain marks an animation as seen.
    if (outcome.animationSeen >= 0)
        modGlobal.blnAnimationSeen(outcome.animationSeen) = true;
}

void MeltIce()
{
    // The fifth token puts [END] in cooling slot 0 as well; the melt check ignores that slot.
    WritePipe(modHeater.strCoolPipe, {"[OUT]", "(34)", "(87)", "[END]", "[END]"});
    WritePipe(modHeater.strAirPipe, {"[OUT]", "(34)", "(87)", "(72)", "[END]"});
}

void DrainIce()
{
    WritePipe(modHeater.strAirPipe, {"[OUT]", "(17)", "(72)", "(46)", "[END]"});
}

}  // namespace power
