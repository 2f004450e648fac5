#pragma once

#include "platform/VbForm.h"
#include "platform/VbImage.h"

#include <cstdint>

// The vending machines' view at the heater. It is left by turning or by a key, which it hands back to the
// main window through intExitKey.
class FrmVending : public vb::VbForm {
    Q_OBJECT
public:
    FrmVending();

    vb::VbImage* imgTurnLeft;
    vb::VbImage* imgTurnRight;

    void imgTurnLeft_Click();
    void imgTurnRight_Click();
    void Form_KeyDown(int16_t keyCode, int16_t shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

inline vb::DefaultInstance<FrmVending> frmVending;
