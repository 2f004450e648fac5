#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"
#include "platform/widgets/VbImage.h"

#include <cstdint>

// The close-up of the vending machines at the heater: its buttons choose one of four quote sets and the middle
// one dispenses a quote of the set at random. It is left by turning or by a movement key, which it hands back
// to the main window through intExitKey. The view is kept for the whole run, so the set and the last quote are
// still there on the next visit.
class FrmVending : public vb::VbForm {
    Q_OBJECT
public:
    FrmVending();

    int16_t intQuoteSet = 0;  // 0 before any button, else 1 to 4

    vb::VbLabel* lblHeader;
    vb::VbLabel* lblText;  // the quote
    vb::VbImage* imgLeft;
    vb::VbImage* imgRight;
    vb::VbImage* imgFieldDoor;
    vb::VbImage* imgMiddle;
    vb::VbImage* imgTurnLeft;
    vb::VbImage* imgTurnRight;

    void Form_Load() override;
    // Shows a random quote of the selected set; nothing before a set is selected.
    void GenerateQuote();
    void imgLeft_Click();
    void imgRight_Click();
    void imgFieldDoor_Click();
    void imgMiddle_Click();
    void imgTurnLeft_Click();
    void imgTurnRight_Click();
    void Form_KeyDown(int16_t keyCode, int16_t shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

inline vb::DefaultInstance<FrmVending> frmVending;
