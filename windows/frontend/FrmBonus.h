#pragma once

#include "platform/VbArray.h"
#include "windows/frontend/FrontEndDialog.h"

#include <QPushButton>

// A menu of the bonus material whose book button opens the reader. Nothing in the game shows it.
class FrmBonus : public frontend::FrontEndDialog {
    Q_OBJECT
public:
    FrmBonus();

    void Form_KeyDown(int16_t keyCode, int16_t shift) override;
    // Opens the reader with its chapter list hidden and its introduction shown; its text box and Open button
    // stay as they were.
    void cmdOrrindel_Click();
    void cmdClose_Click();

    vb::VbArray<vb::VbLabel*> lblText{0, 2};
    QPushButton* cmdOrrindel = nullptr;
    QPushButton* cmdConcepts = nullptr;  // no action
    QPushButton* cmdSequel = nullptr;    // no action
    QPushButton* cmdClose = nullptr;
};

inline vb::DefaultInstance<FrmBonus> frmBonus;
