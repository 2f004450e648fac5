#pragma once

#include "platform/VbArray.h"
#include "platform/VbForm.h"

#include <QPushButton>
#include <QRadioButton>

// Asks for a new game's difficulty and whether it starts with the introduction. The caller clears
// modGlobal.blnStartWithIntro first, so a dialog closed any other way starts without the introduction.
class FrmNewGame : public vb::VbForm {
    Q_OBJECT
public:
    FrmNewGame();

    // Both buttons take the difficulty from the chosen option and close the dialog.
    void cmdIntro_Click();
    void cmdSkipIntro_Click();

    // 0 Easy, 1 Medium, 2 Hard: the index is the difficulty.
    vb::VbArray<QRadioButton*> optDifficulty{0, 2};
    QPushButton* cmdIntro = nullptr;
    QPushButton* cmdSkipIntro = nullptr;

private:
    void TakeDifficulty();
};

inline vb::DefaultInstance<FrmNewGame> frmNewGame;
