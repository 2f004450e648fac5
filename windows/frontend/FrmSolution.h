#pragma once

#include "platform/VbArray.h"
#include "windows/frontend/FrontEndDialog.h"

#include <QPushButton>

// One puzzle's solution from its file solutions\puzzle<N>.txt, N = modGlobal.intPuzzle.
class FrmSolution : public frontend::FrontEndDialog {
    Q_OBJECT
public:
    FrmSolution();

    // Fills the text box from the solution file: every line followed by CR LF, or "Solution file not found!".
    void LoadSolution();
    // Titled with the puzzle the walkthrough's list names, and showing its solution (modGlobal.intPuzzle).
    void ShowPuzzle(const QString& title);
    // The same file in the player's own text editor, through the desktop.
    void cmdNotepad_Click();
    void cmdClose_Click();
    void Form_KeyDown(int16_t keyCode, int16_t shift) override;

    // The solution file of the chosen puzzle, as the game writes paths.
    QString SolutionPath() const;

    vb::VbArray<vb::VbLabel*> lblPuzzle{0, 0};  // the puzzle's title
    frontend::TextBox* txtBox = nullptr;
    QPushButton* cmdNotepad = nullptr;
    QPushButton* cmdClose = nullptr;
};

inline vb::DefaultInstance<FrmSolution> frmSolution;
