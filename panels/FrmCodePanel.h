#pragma once

#include "platform/Controls.h"
#include "platform/VbForm.h"

#include <cstdint>

// The close-up of a broken security-door keypad: its picture and, where the caller shows it, a message that sends
// the player to the wormhole transporter panel. The panel is made once and only ever hidden.
class FrmCodePanel : public vb::VbForm {
    Q_OBJECT
public:
    FrmCodePanel();

    // The message; the caller shows or hides it before every showing.
    vb::VbLabel* lblSecureDoor;

    void Form_Load() override;
    void Form_KeyDown(int16_t keyCode, int16_t shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The close box hides the panel as Esc does.
    void closeEvent(QCloseEvent* event) override;
};

inline vb::DefaultInstance<FrmCodePanel> frmCodePanel;
