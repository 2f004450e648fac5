#pragma once

#include "platform/VbArray.h"
#include "windows/frontend/FrontEndDialog.h"

#include <QPushButton>
#include <QRadioButton>

// Asks for a new game's difficulty and whether it starts with the introduction. Only its two buttons end it: Esc
// does nothing, and so does a close box a window manager puts on it anyway, since either button starts a game and
// ends the one running. The options keep the last choice for the next new game.
class FrmNewGame : public frontend::FrontEndDialog {
    Q_OBJECT
public:
    FrmNewGame();

    // Both take the difficulty from the chosen option and close the dialog.
    void cmdIntro_Click();
    void cmdSkipIntro_Click();

    vb::VbLabel* lblHeading = nullptr;  // lblText(10)
    vb::VbArray<vb::VbLabel*> lblText{0, 1};
    // 0 Easy, 1 Medium, 2 Hard: the index is the difficulty. A radio button cannot wrap its text, so each
    // option's text stands in the label beside it, and a click on that label chooses the option.
    vb::VbArray<QRadioButton*> optDifficulty{0, 2};
    vb::VbArray<vb::VbLabel*> lblDifficulty{0, 2};
    QPushButton* cmdIntro = nullptr;
    QPushButton* cmdSkipIntro = nullptr;

protected:
    void WindowClose() override {}

private:
    void TakeDifficulty();
};

inline vb::DefaultInstance<FrmNewGame> frmNewGame;
