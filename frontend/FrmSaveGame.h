#pragma once

#include "platform/VbForm.h"
#include "platform/VbImage.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The save dialog: a thumbnail of where the player stands, a description, and the saved games to add to or
// overwrite.
class FrmSaveGame : public vb::VbForm {
    Q_OBJECT
public:
    FrmSaveGame();

    // Called right before the dialog is shown: the current node's picture as the thumbnail, the default
    // description and the list of saved games.
    void InitializeScreen();

    vb::VbImage* imgThumbnail = nullptr;
    QLineEdit* txtDescription = nullptr;
    QListWidget* lstGames = nullptr;
    QPushButton* cmdCancel = nullptr;
};

inline vb::DefaultInstance<FrmSaveGame> frmSaveGame;
