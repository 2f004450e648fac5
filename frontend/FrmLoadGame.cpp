#include "frontend/FrmLoadGame.h"

#include "platform/ErrorModes.h"
#include "platform/MessageBoxes.h"

namespace {

QPushButton* NewButton(QWidget* form, const QString& name, const QString& caption, int top)
{
    auto* button = new QPushButton(caption, form);
    button->setObjectName(name);
    vb::SetTwipsGeometry(*button, 4320, top, 1800, 420);
    return button;
}

}  // namespace

FrmLoadGame::FrmLoadGame()
    : imgGame(new vb::VbImage(this)),
      lblGame(new vb::VbLabel(this)),
      lstGames(new QListWidget(this)),
      cmdLoad(NewButton(this, QStringLiteral("cmdLoad"), QStringLiteral("&Load"), 3240)),
      cmdErase(NewButton(this, QStringLiteral("cmdErase"), QStringLiteral("&Erase"), 3780)),
      cmdCancel(NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 4320))
{
    setObjectName(QStringLiteral("frmLoadGame"));
    setWindowTitle(QString::fromLatin1(vb::kAppTitle));
    vb::SetTwipsGeometry(*this, 0, 0, 6480, 5040);
    imgGame->setObjectName(QStringLiteral("imgGame"));
    // A quarter-size preview of a 1024 x 768 node picture.
    vb::SetTwipsGeometry(*imgGame, 240, 240, 3840, 2880);
    imgGame->SetStretch(true);
    lblGame->setObjectName(QStringLiteral("lblGame"));
    vb::SetTwipsGeometry(*lblGame, 240, 3240, 3840, 420);
    lstGames->setObjectName(QStringLiteral("lstGames"));
    vb::SetTwipsGeometry(*lstGames, 4320, 240, 1920, 2880);
    connect(cmdCancel, &QPushButton::clicked, this,
            vb::Guarded(QStringLiteral("frmLoadGame.cmdCancel_Click"), [this](bool) { Hide(); }));
}

void FrmLoadGame::InitializeScreen()
{
    vb::Trap(QStringLiteral("frmLoadGame.InitializeScreen"), [&] {
        lblGame->SetCaption(QStringLiteral("(no game selected)"));
        cmdLoad->setEnabled(false);
        cmdErase->setEnabled(false);
        imgGame->SetPicture(QPixmap());
        // The saved games and the snapshot of the running game come with the saved-game file; until then the
        // list stays empty and there is nothing to put back on Cancel.
        lstGames->clear();
    });
}
