#pragma once

#include "platform/VbArray.h"

#include <QString>

#include <cstdint>

// The artilect and the power of the base's areas. Area index: 0 Comm Lab, 1 Heat Lab, 2 Worm Lab,
// 3 Repli Lab, 4 Door, 5 Nano Lab.
class ModCharlie {
public:
    int16_t intCharlieComment = 0;  // conversation state 1 to 11; back to 1 whenever the panel opens
    bool blnCharlieAdminLocked = false;
    bool blnDoorLocked = false;       // Door Control setting "LOCKED"
    int16_t intAvailablePower = 0;    // power units allocated to no area
    // Set whenever the artilect panel opens; nothing reads them.
    int16_t intCharlieSetting8000 = 0;
    int16_t intCharlieSetting100 = 0;
    bool blnOverpower = false;        // an area was given more power than it can take
    int16_t intCharlieSetting20 = 0;
    int16_t intDoorUnlockStep = 0;    // step of the door-unlock and power-initialisation sequences
    bool blnDoorOverride = false;     // needed to melt the door

    vb::VbArray<bool> blnAreaOnGrid{0, 5};
    vb::VbArray<bool> blnAreaFlag{0, 5};             // nothing reads it
    vb::VbArray<int16_t> intAreaTemp{0, 5};          // degrees
    vb::VbArray<int16_t> intAreaPower{0, 5};         // allocated
    vb::VbArray<QString> strAreaName{0, 5};
    vb::VbArray<int16_t> intAreaActivePower{0, 5};   // actually uploaded

    // A new game: nothing of the previous game's artilect, the door locked and each area at its start power.
    void ApplyNewGameValues();
};

inline ModCharlie modCharlie;
