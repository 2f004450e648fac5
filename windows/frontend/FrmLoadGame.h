#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"
#include "platform/widgets/VbImage.h"
#include "windows/frontend/SavedGameList.h"

#include <QByteArray>
#include <QListWidget>
#include <QPushButton>

#include <cstdint>
#include <optional>

// The load dialog. A click on a saved game loads it into the running game at once as a preview, its node picture
// shown here (modGlobal.blnLoadPreview); the game that was running when the dialog opened is kept in load.tmp and
// in memory, its sequences suspended, and comes back whole whenever the dialog closes without a load or erases a
// saved game. Created on first use, afterwards hidden.
class FrmLoadGame : public vb::VbForm {
    Q_OBJECT
public:
    FrmLoadGame();

    // Called right before the dialog is shown: nothing chosen, no preview, load and erase off, the list filled,
    // and the snapshot of the running game written.
    void InitializeScreen();
    // Rebuilds both lists with every saved game of the program folder; selects nothing.
    void PopulateGameList();

    void Form_Load() override;
    void lstGames_Click();
    void lstGames_DblClick();
    void cmdLoadGame_Click();
    // Puts the running game back from the snapshot and closes the dialog.
    void cmdCancel_Click();
    void cmdEraseGame_Click();
    // Esc cancels; true for a key dealt with here.
    bool Form_KeyDown(int16_t keyCode);

    vb::VbImage* imgGame = nullptr;
    vb::VbLabel* lblText = nullptr;
    QListWidget* lstGames = nullptr;
    QListWidget* lstNames = nullptr;  // never shown: the file path of each row of lstGames
    vb::VbLabel* lblGameDescription = nullptr;
    QPushButton* cmdEraseGame = nullptr;
    QPushButton* cmdLoadGame = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    // Every way of closing the dialog without a load puts the running game back.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The dialog has closed: a damaged saved game, and a snapshot that cannot be written, are named again at the
    // next opening.
    void hideEvent(QHideEvent* event) override;

private:
    QString SnapshotPath() const;
    // The snapshot back into the running game (its picture in imgGame), and load.tmp deleted. False when the
    // snapshot was there but did not load: then the last previewed game is still live.
    bool RestoreSnapshot();
    // The game that was running when the dialog opened, live again with its sequences going on.
    void ReturnTheRunningGame();
    // Names the snapshot file that could not be written, once an opening.
    void TellSnapshotUnwritten();

    // The running game's text, from the dialog's opening until it closes: what Cancel and Erase put back, whether or
    // not load.tmp could be written.
    std::optional<QByteArray> snapshot_;
    frontend::SavedGameMessages savedGameMessages_;
    bool snapshotUnwrittenTold_ = false;
};

inline vb::DefaultInstance<FrmLoadGame> frmLoadGame;
