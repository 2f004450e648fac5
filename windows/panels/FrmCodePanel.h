#pragma once

#include "windows/panels/PanelWindow.h"
#include "platform/widgets/Controls.h"

#include <cstdint>

// The close-up of a broken security-door keypad: its picture and, where the caller shows it, a message that sends
// the player to the wormhole transporter panel. The panel is made once and only ever hidden.
class FrmCodePanel : public panels::PanelWindow {
    Q_OBJECT
public:
    FrmCodePanel();

    // The message; the caller shows or hides it before every showing.
    vb::VbLabel* lblSecureDoor;

    void Form_Load() override;
};

inline vb::DefaultInstance<FrmCodePanel> frmCodePanel;
