#pragma once

#include "engine/StandInForm.h"
#include "platform/Controls.h"
#include "platform/VbArray.h"
#include "platform/VbShape.h"

#include <QComboBox>

// The energy storage heater's desk panel. Before each showing the main window clears the selectors, fills the
// pipe lists on the first opening of the run and calls InitializeForm.
class FrmHeater : public StandInForm {
    Q_OBJECT
public:
    FrmHeater();

    // Recomputes the five power settings from modHeater.intHeaterPowerLevel, discarding every multiplier;
    // the level itself stays.
    void IncrementPowerLevel();
    // Shows the level, the five settings and the safety override on the power page.
    void UpdatePowerSettings();
    // Readies the power page for a visit.
    void InitializeForm();

    // Power page.
    vb::VbLabel* lblPowerCheck;  // the level button, "LEVEL n"
    vb::VbLabel* lblFrequency;
    vb::VbLabel* lblPort;
    vb::VbLabel* lblPowerDrainLevel;
    vb::VbLabel* lblSurgePeak;
    vb::VbLabel* lblVariance;
    vb::VbLabel* lblOverride;  // "ENABLED" or "DISABLED"
    // The selectors of the setting the multipliers act on.
    vb::VbShape* shpPowerDrain;
    vb::VbShape* shpSurge;
    vb::VbShape* shpVariance;

    // Pipe page: the two control strings, one token a list, read from list 4 down to list 0.
    vb::VbArray<QComboBox*> cboCoolPipe{0, 4};
    vb::VbArray<QComboBox*> cboAirPipe{0, 4};
};

inline vb::DefaultInstance<FrmHeater> frmHeater;
