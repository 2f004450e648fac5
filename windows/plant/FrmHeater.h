#pragma once

#include "engine/PanelLifeCycle.h"
#include "engine/plant/HeaterRules.h"
#include "platform/VbArray.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/VbLine.h"
#include "windows/console/DeskConsole.h"

#include <QComboBox>

// The energy storage heater's desk panel: the power page sets the five settings the plant delivers, the warning
// page shows the damaged report, the pipe page takes the two control strings. Before each showing the panel
// clears the selectors, fills the pipe lists when they are empty and shows the power settings; a new game shows
// the new game's settings. The rules themselves live in HeaterRules; the panel shows what they give and plays the
// sounds.
class FrmHeater : public power::DeskConsole, public PanelLifeCycle {
    Q_OBJECT
public:
    FrmHeater();

    // The strings that drain the water (air pipe) and melt the ice (both pipes); the lists show them the next
    // time the pipe page opens.
    void DrainIce();
    void MeltIce();
    void cmdMelt_Click();
    // Recomputes the five power settings from modHeater.intHeaterPowerLevel, discarding every multiplier;
    // the level itself stays.
    void IncrementPowerLevel();
    // Shows the level, the five settings and the safety override on the power page.
    void UpdatePowerSettings();
    // Readies the power page for a visit.
    void InitializeForm();

    void Form_Load() override;
    void Form_KeyDown(int16_t keyCode, int16_t shift) override;
    void Form_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) override;

    void imgBlue_Click();
    void imgGreen_Click();
    void imgRed_Click();
    void lblPowerCheck_Click();
    void lblEngage_Click();
    void lblEngagePipes_Click();
    void Selector_Click(power::PowerSelector selector);
    void Multiplier_Click(power::PowerMultiplier multiplier);
    void cboCoolPipe_Click(int index);
    void cboAirPipe_Click(int index);

    // Power page.
    vb::VbArray<vb::VbLabel*> lblPower{0, 9};
    vb::VbLine* PowerLine;
    vb::VbLabel* lblPowerCheck;  // the level button, "LEVEL n"
    vb::VbLabel* lblFrequency;
    vb::VbLabel* lblPort;
    vb::VbLabel* lblPowerDrainLevel;
    vb::VbLabel* lblSurgePeak;
    vb::VbLabel* lblVariance;
    vb::VbLabel* lblOverride;  // "ENABLED" or "DISABLED"
    // The selectors of the setting the multipliers act on.
    power::DeskShape* shpPowerDrain;
    power::DeskShape* shpSurge;
    power::DeskShape* shpVariance;
    power::DeskShape* shp2x;
    power::DeskShape* shp5x;
    power::DeskShape* shpHalfx;
    vb::VbLabel* lblEngage;
    vb::VbLabel* lblStatus;  // what the upload gave

    // Warning page.
    vb::VbLabel* lblWarning;
    vb::VbArray<vb::VbLabel*> lblMenu{0, 1};

    // Pipe page: the two control strings, one token a list, read from list 4 down to list 0.
    vb::VbArray<vb::VbLabel*> lblPipes{0, 9};
    vb::VbArray<vb::VbLine*> ConnectLine{0, 3};
    vb::VbArray<vb::VbLine*> PipeLine{0, 2};
    vb::VbArray<QComboBox*> cboCoolPipe{0, 4};
    vb::VbArray<QComboBox*> cboAirPipe{0, 4};
    vb::VbLabel* lblEngagePipes;

private:
    // The pages behind the round buttons, each listed once.
    power::DeskPage& powerPage_ = AddPage();  // with the status line, which waits for ENGAGE
    power::DeskPage& warningPage_ = AddPage();
    power::DeskPage& pipePage_ = AddPage();  // with the result line, which waits for ENGAGE

    // Makes the console's controls and lists each page's controls.
    void LayOutPages();
    void DoDrainIce();
    void ShowPowerPage();
    void ShowWarningPage();
    void ShowPipePage();
    // The round buttons: nothing without power; the open page's own button closes it; any other opens its page.
    void TogglePage(bool pageOpen, void (FrmHeater::*showPage)());
    void PaintSelectors();

    // ---- Life cycle ----
public:
    void PrepareForVisit() override;
    void ResetPanelForNewGame() override;

private:
    // The heater runs no sequence on a timer of its own.
    std::vector<vb::VbTimer*> SequenceTimers() override { return {}; }
};

inline vb::DefaultInstance<FrmHeater> frmHeater;
