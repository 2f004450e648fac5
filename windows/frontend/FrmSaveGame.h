#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"
#include "platform/widgets/VbImage.h"
#include "windows/frontend/SavedGameList.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdint>

// The save dialog: the picture of the node the player stands at, the saved games to add to or overwrite, and a
// description. Created on first use and afterwards only hidden.
class FrmSaveGame : public vb::VbForm {
    Q_OBJECT
public:
    FrmSaveGame();

    // Called right before the dialog is shown: the current node's picture, the list with "(new saved game)"
    // selected, and that row's text as the description.
    void InitializeScreen();

    // Rebuilds both lists: row 0 the new saved game, then every saved game of the program folder; selects row 0.
    void PopulateGameList();
    // The number of the file a new saved game gets.
    int32_t GetFreeFileName();

    void Form_Load() override;
    void lstGames_Click();
    void cmdSaveGame_Click();
    void cmdCancel_Click();
    // Enter saves, Esc closes; true for a key dealt with here.
    bool Form_KeyDown(int16_t keyCode);

    vb::VbImage* imgGame = nullptr;
    vb::VbLabel* lblText = nullptr;
    QListWidget* lstGames = nullptr;
    QListWidget* lstNames = nullptr;  // never shown: the file path of each row of lstGames
    QLineEdit* txtGameDescription = nullptr;
    QPushButton* cmdSaveGame = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // The window's close button closes the dialog as Esc does; the form stays loaded.
    void closeEvent(QCloseEvent* event) override;
    // The dialog has closed: a damaged saved game is named again at the next opening.
    void hideEvent(QHideEvent* event) override;

private:
    frontend::SavedGameMessages savedGameMessages_;
};

inline vb::DefaultInstance<FrmSaveGame> frmSaveGame;
