#pragma once

#include "platform/VbArray.h"

#include <QString>

#include <cstdint>

// The energy storage heater: its power level with the five settings derived from it, and the two pipes'
// control strings.
class ModHeater {
public:
    int16_t intHeaterPowerLevel = 0;  // 1 to 5
    // Derived from the level; the multiplier buttons change the last three.
    int16_t intPowerFrequency = 0;
    int16_t intPowerPort = 0;
    int16_t intPowerDrainLevel = 0;
    int16_t intSurgePeak = 0;
    int16_t intAcceptableVariance = 0;

    // One token per pipe box, read from slot 4 down to slot 0: "[OUT]", "(1)" to "(92)", "[END]".
    vb::VbArray<QString> strCoolPipe{0, 4};
    vb::VbArray<QString> strAirPipe{0, 4};

    // The setting the multiplier buttons act on; at most one is set.
    bool blnDrainSelected = false;
    bool blnSurgeSelected = false;
    bool blnVarianceSelected = false;

    // Loop counters left over from filling the pipe boxes; saved with the game all the same.
    int16_t intPipeIndex = 0;
    int16_t intPipeCode = 0;

    // A new game: nothing of the previous game's heater, and the level 2 (its settings follow from it:
    // power::RecomputePowerSettings).
    void ApplyNewGameValues()
    {
        *this = ModHeater{};
        intHeaterPowerLevel = 2;
    }
};

inline ModHeater modHeater;
