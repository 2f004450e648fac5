/*
 * Builds the save dialog at a fixed size and connects its list, buttons and keys to guarded
 * handlers. InitializeScreen loads the current node's picture and calls PopulateGameList, which
 * fills two lists in step: lstGames shows the descriptions, and the hidden lstNames holds the file
 * path for the same row, with row 0 a new file named from the first free number. Saving writes the
 * chosen path together with the description line and then hides the dialog; Cancel, Esc and the
 * window's close button also only hide it. The saved-game messages are forgotten on each hide the
 * program causes, so a damaged file is reported again at the next opening.
 */
#include "windows/frontend/FrmSaveGame.h"

#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "engine/Palette.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/KeyCodes.h"
#include "platform/MessageBoxes.h"
#include "platform/widgets/LabelDescription.h"
#include "windows/frontend/FormKeys.h"
#include "windows/frontend/SavedGameList.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QSignalBlocker>

namespace {

// The longest description the box accepts; a longer row description copied into the box is cut at
// this length.
constexpr int kDescriptionLength = 40;

}  // namespace

FrmSaveGame::FrmSaveGame()
    : imgGame(new vb::VbImage(this)),
      lblText(vb::MakeLabel(this, {.name = QStringLiteral("lblText"),
                                   .at = QRect(432, 28, 321, 21),
                                   .caption = QStringLiteral("Where would you like to save your game?"),
                                   .fore = palette::kWhite,
                                   .alignment = Qt::AlignLeft | Qt::AlignVCenter})),
      lstGames(new QListWidget(this)),
      lstNames(new QListWidget(this)),
      txtGameDescription(new QLineEdit(this)),
      cmdSaveGame(new QPushButton(QStringLiteral("&Save Game"), this)),
      cmdCancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("frmSaveGame"));
    setWindowTitle(QStringLiteral("Save Game"));
    setFixedSize(769, 381);

    imgGame->setObjectName(QStringLiteral("imgGame"));
    imgGame->SetStretch(true);
    imgGame->setGeometry(16, 28, 400, 308);
    lstGames->setObjectName(QStringLiteral("lstGames"));
    lstGames->setGeometry(432, 56, 321, 277);
    // Every row is one line of the same font: laying out a long list of saved games measures none of them.
    lstGames->setUniformItemSizes(true);
    lstNames->setObjectName(QStringLiteral("lstNames"));
    vb::SetVisible(*lstNames, false);
    txtGameDescription->setObjectName(QStringLiteral("txtGameDescription"));
    txtGameDescription->setGeometry(16, 344, 401, 21);
    txtGameDescription->setMaxLength(kDescriptionLength);
    cmdSaveGame->setObjectName(QStringLiteral("cmdSaveGame"));
    cmdSaveGame->setGeometry(528, 344, 121, 21);
    // Neither button takes Enter by itself; Form_KeyDown decides what Enter does.
    cmdSaveGame->setAutoDefault(false);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(668, 344, 85, 21);
    cmdCancel->setAutoDefault(false);

    // Also fires when PopulateGameList sets the row, which is how row 0's text reaches the
    // description box.
    connect(lstGames, &QListWidget::currentRowChanged, this,
            vb::Guarded(QStringLiteral("frmSaveGame.lstGames_Click"), [this](int) { lstGames_Click(); }));
    // A click on the row already selected changes no row, and still takes its text again; a click on another row
    // runs the handler twice, to the same effect.
    connect(lstGames, &QListWidget::itemClicked, this,
            vb::Guarded(QStringLiteral("frmSaveGame.lstGames_Click"), [this](QListWidgetItem*) { lstGames_Click(); }));
    connect(cmdSaveGame, &QPushButton::clicked, this,
            vb::Guarded(QStringLiteral("frmSaveGame.cmdSaveGame_Click"), [this](bool) { cmdSaveGame_Click(); }));
    connect(cmdCancel, &QPushButton::clicked, this,
            vb::Guarded(QStringLiteral("frmSaveGame.cmdCancel_Click"), [this](bool) { cmdCancel_Click(); }));
    frontend::PreviewKeys(*this, QStringLiteral("frmSaveGame.Form_KeyDown"),
                          [this](int16_t keyCode) { return Form_KeyDown(keyCode); });
}

void FrmSaveGame::Form_Load()
{
    vb::Trap(QStringLiteral("frmSaveGame.Load"),
             [this] { modTransition.ShowDecoration(*this, QStringLiteral("starfield.CRJ")); });
}

void FrmSaveGame::InitializeScreen()
{
    vb::Trap(QStringLiteral("frmSaveGame.InitializeScreen"), [&] {
        const QString picture = modTransition.strCurrentImage;
        // With no current image, or its file gone, SetPicture is not called and imgGame keeps
        // whatever it showed before.
        if (!picture.isEmpty() && vb::FileExists(picture))
            imgGame->SetPicture(modTransition.LoadRepairedPicture(picture));
        // Replaced at once when PopulateGameList selects row 0 and its handler copies that row's
        // text; kept when the listing was incomplete and nothing is selected.
        txtGameDescription->setText(QStringLiteral("(no description)"));
        PopulateGameList();
    });
}

int32_t FrmSaveGame::GetFreeFileName()
{
    return frontend::FreeSaveNumber(QStringLiteral("frmSaveGame.GetFreeFileName"), savedGameMessages_);
}

void FrmSaveGame::PopulateGameList()
{
    // Row 0's path is fixed here: with free number 3 it is strAppPath followed by "save3.tq".
    const QString newGamePath = modGlobal.strAppPath + QStringLiteral("save%1.tq").arg(GetFreeFileName());
    bool complete = true;
    const std::vector<frontend::SavedGameRow> rows =
        frontend::ListSavedGames(QStringLiteral("frmSaveGame.PopulateGameList"), savedGameMessages_, &complete);
    {
        // Signals are blocked while the lists are rebuilt, so clearing, adding rows and resetting
        // the row run no click handler on half-built lists.
        const QSignalBlocker quiet(lstGames);
        lstGames->clear();
        lstNames->clear();
        lstGames->addItem(QStringLiteral("(new saved game)"));
        lstNames->addItem(newGamePath);
        for (const frontend::SavedGameRow& row : rows) {
            lstGames->addItem(row.description);
            lstNames->addItem(row.path);
        }
        // Set to -1 while signals are still blocked, so the setCurrentRow(0) below always changes
        // the row and emits currentRowChanged, even if the rebuild had already left row 0 current.
        lstGames->setCurrentRow(-1);
    }
    // Selecting row 0 runs its click handler, as the player's click would; a listing that ended in an error
    // selects nothing.
    if (complete)
        lstGames->setCurrentRow(0);
}

void FrmSaveGame::lstGames_Click()
{
    // With no current row, as after an incomplete listing, the box is left as it is.
    if (QListWidgetItem* row = lstGames->currentItem())
        txtGameDescription->setText(row->text());
}

void FrmSaveGame::cmdSaveGame_Click()
{
    const int row = lstGames->currentRow();
    // Nothing selected: the button and Enter do nothing.
    if (row < 0)
        return;
    // Row 0 is the new file and needs no question; any other row names an existing saved game.
    if (row > 0 && !vb::AskYesNo(QStringLiteral("Are you sure you want to overwrite this saved game?")))
        return;
    // The same row of lstNames gives the path, because both lists were filled in step.
    const QString path = lstNames->item(row)->text();
    // The description is trimmed at both ends and written after a "@#" marker: "  Lab  " is
    // written as "@#Lab".
    const QString descriptionLine = QStringLiteral("@#") + txtGameDescription->text().trimmed();
    if (!modGlobal.WriteSavedGame(path, descriptionLine)) {
        vb::MsgBox(QStringLiteral("There was an error saving your game! The game was not saved."),
                   vb::MsgStyle::Exclamation);
        return;
    }
    // Marked as saved only after the write succeeded.
    modGlobal.blnGameSaved = true;
    vb::MsgBox(QStringLiteral("Your game has been saved!"), vb::MsgStyle::Information);
    cmdCancel_Click();
}

void FrmSaveGame::cmdCancel_Click()
{
    Hide();
}

bool FrmSaveGame::Form_KeyDown(int16_t keyCode)
{
    // Enter saves whatever is selected; with no row, cmdSaveGame_Click returns at once, yet the
    // key still counts as dealt with.
    if (keyCode == vb::kKeyReturn) {
        cmdSaveGame_Click();
        return true;
    }
    if (keyCode == vb::kKeyEscape) {
        Hide();
        return true;
    }
    return false;
}

void FrmSaveGame::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the window; the dialog is hidden instead.
    event->ignore();
    vb::RunHandler(QStringLiteral("frmSaveGame.Form_QueryUnload"), [this] { Hide(); });
}

void FrmSaveGame::hideEvent(QHideEvent* event)
{
    // The base handler runs first. A spontaneous hide, one the window system causes, keeps the
    // messages.
    vb::VbForm::hideEvent(event);
    if (!event->spontaneous())
        savedGameMessages_.Forget();
}
