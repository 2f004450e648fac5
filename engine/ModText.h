#pragma once

#include <cstdint>

// The data panels' state: which panel is up, the hidden records found, and the panels' boot and filing
// sequences.
class ModText {
public:
    int16_t intPanel = 0;   // data panel being shown: 1, 2, 4, 5, 7, 9, 11, 14 or 20
    int16_t intEnding = 0;  // ending chosen at the ship, 0 to 4

    // Hidden records found and filed; the ship's ending choice reads them.
    bool blnFoundZavazFile = false;
    bool blnFoundDezadiFile = false;
    bool blnFoundDiraduNote = false;
    bool blnFoundWormholeUpdate = false;
    bool blnFoundWormholeFailure = false;
    bool blnFoundBaseEvacuation = false;

    int16_t intPanelItem = 0;     // record shown on the panel
    int16_t intPanelStep = 0;     // boot 0 to 52 (53 done) or filing 100 to 141 (142 done)
    bool blnPanelBooted = false;  // the boot sequence has run once
    int16_t intFileLocation = 0;  // panel under which the hidden record being filed is listed
    int16_t intFileItem = 0;      // item number of the filed hidden record

    // A new game: nothing of the previous game's panels and records.
    void ApplyNewGameValues() { *this = ModText{}; }

    // What the data panel shows of these is the panel's own (frmPanel.LoadText_SmallPanelList and the rest).
};

inline ModText modText;
