#pragma once

#include "platform/Controls.h"
#include "platform/VbForm.h"

// The energy storage heater's desk panel.
class FrmHeater : public vb::VbForm {
    Q_OBJECT
public:
    FrmHeater();

    // Recomputes the five power settings from modHeater.intHeaterPowerLevel, discarding every multiplier;
    // the level itself stays.
    void IncrementPowerLevel();
    // Shows the level, the five settings and the safety override on the power page.
    void UpdatePowerSettings();

    // Power page.
    vb::VbLabel* lblPowerCheck;  // the level button, "LEVEL n"
    vb::VbLabel* lblFrequency;
    vb::VbLabel* lblPort;
    vb::VbLabel* lblPowerDrainLevel;
    vb::VbLabel* lblSurgePeak;
    vb::VbLabel* lblVariance;
    vb::VbLabel* lblOverride;  // "ENABLED" or "DISABLED"
};

inline vb::DefaultInstance<FrmHeater> frmHeater;
