/*
 * Builds the save dialog's column: a stretched thumbnail of fixed size, a description line, the
 * saved-game list and a Cancel button. InitializeScreen refills them before each showing and takes
 * the thumbnail from frmMain's current picture.
 */
#include "frontend/FrmSaveGame.h"

#include "frontend/DialogLayout.h"
#include "mainwindow/FrmMain.h"
#include "platform/Controls.h"
#include "platform/ErrorModes.h"

FrmSaveGame::FrmSaveGame()
{
    QVBoxLayout* column = frontend::SetUpDialog(*this, QStringLiteral("frmSaveGame"), QStringLiteral("Save Game"));
    imgThumbnail = new vb::VbImage(this);
    imgThumbnail->setObjectName(QStringLiteral("imgThumbnail"));
    imgThumbnail->SetStretch(true);
    // A quarter-size thumbnail of a 1024 x 768 node picture.
    imgThumbnail->setFixedSize(vb::TwipsToPixels(3840), vb::TwipsToPixels(2880));
    column->addWidget(imgThumbnail);
    txtDescription = new QLineEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    column->addWidget(txtDescription);
    lstGames = new QListWidget(this);
    lstGames->setObjectName(QStringLiteral("lstGames"));
    column->addWidget(lstGames);
    cmdCancel = frontend::AddCloseButton(*this, *column, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
}

void FrmSaveGame::InitializeScreen()
{
    vb::Trap(QStringLiteral("frmSaveGame.InitializeScreen"), [&] {
        // Reads frmMain->Picture() at the moment of showing, so the thumbnail is the node on
        // screen as the dialog opens.
        imgThumbnail->SetPicture(frmMain->Picture());
        txtDescription->setText(QStringLiteral("(no description)"));
        // The saved games themselves are listed once the saved-game file exists.
        lstGames->clear();
        // The list is cleared just before this, so repeated showings do not pile up extra (new
        // saved game) rows.
        lstGames->addItem(QStringLiteral("(new saved game)"));
    });
}
