#pragma once

#include "engine/StandInForm.h"
#include "platform/Controls.h"
#include "platform/VbTimer.h"

// The artilect's desk panel. Before each showing the main window sets the conversation back to its first state
// and calls SetPanelSettings.
class FrmLPCharlie : public StandInForm {
    Q_OBJECT
public:
    FrmLPCharlie();

    // Readies the panel for a visit: the door lock toggle shows the stored Door Control setting, the three
    // settings get their fixed values and the door and power sequences start again from their first step.
    void SetPanelSettings();

    // The interval of tmDoorUnlockTimer for the rest of the run, kept outside the form so that it outlives a
    // rebuild of the panel (the developer panel speeds the logs up to 10 ms).
    static void SetDoorUnlockTimerInterval(int32_t milliseconds);

    vb::VbLabel* lblDoorCheck;        // the Door Control page's lock toggle, "LOCKED" or "UNLOCKED"
    vb::VbTimer* tmDoorUnlockTimer;   // the door unlock and power initialisation logs, 100 ms a step
};

inline vb::DefaultInstance<FrmLPCharlie> frmLPCharlie;
