#pragma once

#include "engine/Palette.h"
#include "platform/VbArray.h"

#include <cstdint>

// The wormhole transporter panel.
class ModWormhole {
public:
    vb::VbArray<int32_t> lngSecureBlock{0, 8};  // colour of each of the nine code blocks
    bool blnBootPanelLoaded = false;            // loaded through "CANCEL BACKUP RESTORE"
    bool blnWormholeFlag = false;               // nothing reads it
    bool blnSecurityLocked = false;             // holds until the right colour code is tried
    int16_t intSecureCursor = 0;                // colour-entry cursor 0 to 8
    int16_t intWormBootStep = 0;                // boot 1 to 60, creation 100 to 155
    bool blnWormholeLock = false;               // a lock on the target planet, set by the communications centre

    // A new game: nothing of the previous game's panel, the security lock on and every code block grey.
    void ApplyNewGameValues()
    {
        *this = ModWormhole{};
        blnSecurityLocked = true;
        lngSecureBlock.Fill(palette::kDarkGrey);
    }
};

inline ModWormhole modWormhole;
