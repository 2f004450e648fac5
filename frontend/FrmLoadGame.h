#pragma once

#include "platform/Controls.h"
#include "platform/VbForm.h"
#include "platform/VbImage.h"

#include <QListWidget>
#include <QPushButton>

// The load dialog: the saved games of the program folder, a preview of the one chosen, and the way back into
// the game once one is loaded. Node pictures go to its preview image while a saved game is previewed.
class FrmLoadGame : public vb::VbForm {
    Q_OBJECT
public:
    FrmLoadGame();

    // Called right before the dialog is shown: nothing chosen, no preview, load and erase off, the list of
    // saved games filled.
    void InitializeScreen();

    vb::VbImage* imgGame;
    vb::VbLabel* lblGame;  // the chosen save's description
    QListWidget* lstGames;
    QPushButton* cmdLoad;
    QPushButton* cmdErase;
    QPushButton* cmdCancel;
};

inline vb::DefaultInstance<FrmLoadGame> frmLoadGame;
