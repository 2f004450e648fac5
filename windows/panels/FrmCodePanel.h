#pragma once

#include "engine/PanelLifeCycle.h"
#include "platform/widgets/Controls.h"
#include "windows/panels/PanelWindow.h"

#include <cstdint>

// The close-up of a broken security-door keypad: its picture and, at the one door the main window names, a message
// that sends the player to the wormhole transporter panel. The panel is made once and only ever hidden.
class FrmCodePanel : public panels::PanelWindow, public PanelLifeCycle {
    Q_OBJECT
public:
    FrmCodePanel();

    // The message; shown or hidden for every visit.
    vb::VbLabel* lblSecureDoor;

    void Form_Load() override;

    // ---- Life cycle ----
    // Whether the next visit shows the message: the keypad of the transporter room's door does.
    void SetSendsToTransporterPanel(bool sends) { sendsToTransporterPanel_ = sends; }
    void PrepareForVisit() override;

private:
    bool sendsToTransporterPanel_ = false;
    std::vector<vb::VbTimer*> SequenceTimers() override { return {}; }
};

inline vb::DefaultInstance<FrmCodePanel> frmCodePanel;
