#pragma once

#include "platform/VbArray.h"
#include "windows/frontend/FrontEndDialog.h"

#include <QPushButton>

// The walkthrough: the game's seven puzzles in the order the player meets them, listed up to the first one not
// yet solved. A click on a title shows its solution (frmSolution).
class FrmPuzzles : public frontend::FrontEndDialog {
    Q_OBJECT
public:
    FrmPuzzles();

    // Called before every showing: the titles up to the first unsolved puzzle.
    void SetupWalkthrough();

    void lblPuzzle_Click(int16_t index);
    void lblPuzzle_MouseMove(int16_t index);
    void Form_MouseMove() override;
    void Form_KeyDown(int16_t keyCode, int16_t shift) override;
    void cmdClose_Click();

    vb::VbArray<vb::VbLabel*> lblText{0, 2};
    vb::VbArray<vb::VbLabel*> lblPuzzle{0, 6};
    QPushButton* cmdClose = nullptr;
};

inline vb::DefaultInstance<FrmPuzzles> frmPuzzles;
