#include "windows/frontend/FrmLoadGame.h"

#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "engine/Palette.h"
#include "engine/SavedGame.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/KeyCodes.h"
#include "platform/MessageBoxes.h"
#include "platform/VbError.h"
#include "platform/widgets/LabelDescription.h"
#include "windows/frontend/FormKeys.h"
#include "windows/frontend/SavedGameList.h"
#include "windows/mainwindow/FrmMain.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QSignalBlocker>
#include <QStringList>

namespace {

// Node pictures go to the preview image only while the dialog's own loads run, however they end.
class PreviewScope {
public:
    PreviewScope() { modGlobal.blnLoadPreview = true; }
    PreviewScope(const PreviewScope&) = delete;
    PreviewScope& operator=(const PreviewScope&) = delete;
    ~PreviewScope() { modGlobal.blnLoadPreview = false; }
};

}  // namespace

FrmLoadGame::FrmLoadGame()
    : imgGame(new vb::VbImage(this)),
      lblText(vb::MakeLabel(this, {.name = QStringLiteral("lblText"),
                                   .at = QRect(432, 28, 221, 21),
                                   .caption = QStringLiteral("Please select a saved game:"),
                                   .fore = palette::kWhite,
                                   .alignment = Qt::AlignLeft | Qt::AlignVCenter})),
      lstGames(new QListWidget(this)),
      lstNames(new QListWidget(this)),
      lblGameDescription(vb::MakeLabel(this, {.name = QStringLiteral("lblGameDescription"),
                                              .at = QRect(16, 344, 401, 21),
                                              .fore = palette::kWhite,
                                              .alignment = Qt::AlignLeft | Qt::AlignVCenter})),
      cmdEraseGame(new QPushButton(QStringLiteral("&Erase Game"), this)),
      cmdLoadGame(new QPushButton(QStringLiteral("&Load Game"), this)),
      cmdCancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("frmLoadGame"));
    setWindowTitle(QStringLiteral("Load a Saved Game"));
    setFixedSize(789, 381);

    imgGame->setObjectName(QStringLiteral("imgGame"));
    imgGame->SetStretch(true);
    imgGame->setGeometry(16, 28, 400, 308);
    lstGames->setObjectName(QStringLiteral("lstGames"));
    lstGames->setGeometry(432, 56, 341, 277);
    // Every row is one line of the same font: laying out a long list of saved games measures none of them.
    lstGames->setUniformItemSizes(true);
    lstNames->setObjectName(QStringLiteral("lstNames"));
    vb::SetVisible(*lstNames, false);
    cmdEraseGame->setObjectName(QStringLiteral("cmdEraseGame"));
    cmdEraseGame->setGeometry(436, 344, 109, 21);
    cmdLoadGame->setObjectName(QStringLiteral("cmdLoadGame"));
    cmdLoadGame->setGeometry(562, 344, 109, 21);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(688, 344, 85, 21);
    for (QPushButton* button : {cmdEraseGame, cmdLoadGame, cmdCancel})
        button->setAutoDefault(false);

    connect(lstGames, &QListWidget::currentRowChanged, this,
            vb::Guarded(QStringLiteral("frmLoadGame.lstGames_Click"), [this](int) { lstGames_Click(); }));
    connect(lstGames, &QListWidget::itemDoubleClicked, this,
            vb::Guarded(QStringLiteral("frmLoadGame.lstGames_DblClick"),
                        [this](QListWidgetItem*) { lstGames_DblClick(); }));
    connect(cmdLoadGame, &QPushButton::clicked, this,
            vb::Guarded(QStringLiteral("frmLoadGame.cmdLoadGame_Click"), [this](bool) { cmdLoadGame_Click(); }));
    connect(cmdEraseGame, &QPushButton::clicked, this,
            vb::Guarded(QStringLiteral("frmLoadGame.cmdEraseGame_Click"), [this](bool) { cmdEraseGame_Click(); }));
    connect(cmdCancel, &QPushButton::clicked, this,
            vb::Guarded(QStringLiteral("frmLoadGame.cmdCancel_Click"), [this](bool) { cmdCancel_Click(); }));
    frontend::PreviewKeys(*this, QStringLiteral("frmLoadGame.Form_KeyDown"),
                          [this](int16_t keyCode) { return Form_KeyDown(keyCode); });
}

void FrmLoadGame::Form_Load()
{
    vb::Trap(QStringLiteral("frmLoadGame.Load"),
             [this] { modTransition.ShowDecoration(*this, QStringLiteral("starfield.CRJ")); });
}

QString FrmLoadGame::SnapshotPath() const
{
    return modGlobal.strAppPath + QStringLiteral("load.tmp");
}

void FrmLoadGame::InitializeScreen()
{
    vb::Trap(QStringLiteral("frmLoadGame.InitializeScreen"), [&] {
        // No sequence of the running game may act on a game previewed in its place.
        SuspendRunningSequences();
        cmdLoadGame->setEnabled(false);
        cmdEraseGame->setEnabled(false);
        imgGame->SetPicture(QPixmap());
        lblGameDescription->SetCaption(QStringLiteral("(no game selected)"));
        PopulateGameList();

        // The running game is held in memory until the dialog closes, and written to load.tmp as the game has always
        // kept it. What comes back on Cancel or Erase is read from memory, so a snapshot file that cannot be written
        // (a full disk) takes nothing from the dialog; the player is told which file it is.
        snapshot_ = engine::SavedGameText(QString());
        vb::RemoveFile(SnapshotPath());
        try {
            engine::StoreSavedGame(SnapshotPath(), *snapshot_);
        } catch (const vb::VbError&) {
            TellSnapshotUnwritten();
        }
    });
}

void FrmLoadGame::PopulateGameList()
{
    const std::vector<frontend::SavedGameRow> rows =
        frontend::ListSavedGames(QStringLiteral("frmLoadGame.PopulateGameList"), savedGameMessages_);
    // Rebuilding is no choice of the player's: nothing is previewed.
    const QSignalBlocker quiet(lstGames);
    lstGames->clear();
    lstNames->clear();
    QStringList descriptions;
    QStringList paths;
    for (const frontend::SavedGameRow& row : rows) {
        descriptions.push_back(row.description);
        paths.push_back(row.path);
    }
    // All rows at once: each list then lays out and tells its view once, not once a row.
    lstGames->addItems(descriptions);
    lstNames->addItems(paths);
    // Set through the view, "no row" counts as chosen: the list then keeps it when it takes the keyboard, where it
    // would otherwise make the first row current, and that would preview a game the player never picked.
    lstGames->setCurrentIndex(QModelIndex());
}

void FrmLoadGame::TellSnapshotUnwritten()
{
    if (snapshotUnwrittenTold_)
        return;
    snapshotUnwrittenTold_ = true;
    vb::MsgBox(QStringLiteral("The running game could not be written to %1: the disk is full or cannot be written. "
                              "Your saved games can still be looked at and loaded, and Cancel gives the running "
                              "game back.")
                   .arg(vb::ResolveGamePath(SnapshotPath())),
               vb::MsgStyle::Exclamation);
}

void FrmLoadGame::lstGames_Click()
{
    const int row = lstGames->currentRow();
    if (row < 0 || !snapshot_)
        return;
    const QString path = lstNames->item(row)->text();
    bool previewed = false;
    {
        // The reader repairs the saved game in memory and leaves the file as it lies: nothing to damage again.
        const PreviewScope preview;
        previewed = modGlobal.LoadSavedGame(path);
    }
    lblGameDescription->SetCaption(lstGames->item(row)->text());
    // A saved game that did not load cannot be loaded; it can still be erased.
    cmdLoadGame->setEnabled(previewed);
    cmdEraseGame->setEnabled(true);
}

void FrmLoadGame::lstGames_DblClick()
{
    if (cmdLoadGame->isEnabled())
        cmdLoadGame_Click();
}

void FrmLoadGame::cmdLoadGame_Click()
{
    if (modGlobal.blnGameInProgress &&
        !vb::AskYesNo(QStringLiteral("Warning! Loading this saved game will cause you to lose your current game. Are "
                                     "you sure you want to do this?")))
        return;
    modGlobal.blnLoadPreview = false;
    if (lstGames->currentRow() >= 0) {
        modGlobal.blnGameInProgress = true;
        modGlobal.blnGameSaved = false;
        // The previewed game is the running game now: nothing is to be put back any more, and what the game
        // before it had running ends with it.
        snapshot_.reset();
        vb::RemoveFile(SnapshotPath());
        StopRunningSequences();
        frmMain->ReturnToGame();
    } else {
        cmdCancel_Click();
    }
    Hide();
}

bool FrmLoadGame::RestoreSnapshot()
{
    bool restored = true;
    {
        const PreviewScope preview;
        if (snapshot_)
            restored = modGlobal.LoadSavedGameText(*snapshot_);
        vb::RemoveFile(SnapshotPath());
    }
    snapshot_.reset();
    return restored;
}

void FrmLoadGame::ReturnTheRunningGame()
{
    // Its sequences go on where they were; should the game itself not have come back, they end instead of
    // running on in the previewed one.
    if (RestoreSnapshot())
        ResumeRunningSequences();
    else
        StopRunningSequences();
}

void FrmLoadGame::cmdCancel_Click()
{
    vb::Trap(QStringLiteral("frmLoadGame.cmdCancel_Click"), [&] {
        ReturnTheRunningGame();
        Hide();
    });
}

void FrmLoadGame::cmdEraseGame_Click()
{
    vb::Trap(QStringLiteral("frmLoadGame.cmdEraseGame_Click"), [&] {
        if (!vb::AskYesNo(QStringLiteral("Are you sure you want to erase this saved game? This action cannot be "
                                         "undone.")))
            return;
        const int row = lstGames->currentRow();
        if (row < 0)
            return;
        const QString path = lstNames->item(row)->text();
        if (vb::IsRegularFile(path)) {
            if (!vb::RemoveFile(path))
                vb::Raise(vb::kPermissionDenied);
        } else {
            vb::MsgBox(QStringLiteral("The saved game was not found! It could not be erased."),
                       vb::MsgStyle::Information);
        }
        {
            const QSignalBlocker quiet(lstGames);
            lstGames->clear();
        }
        ReturnTheRunningGame();
        InitializeScreen();
        cmdEraseGame->setEnabled(false);
        cmdLoadGame->setEnabled(false);
    });
}

bool FrmLoadGame::Form_KeyDown(int16_t keyCode)
{
    if (keyCode != vb::kKeyEscape)
        return false;
    cmdCancel_Click();
    return true;
}

void FrmLoadGame::reject()
{
    vb::RunHandler(QStringLiteral("frmLoadGame.Form_QueryUnload"), [this] { cmdCancel_Click(); });
}

void FrmLoadGame::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

void FrmLoadGame::hideEvent(QHideEvent* event)
{
    vb::VbForm::hideEvent(event);
    if (!event->spontaneous()) {
        savedGameMessages_.Forget();
        snapshotUnwrittenTold_ = false;
    }
}
