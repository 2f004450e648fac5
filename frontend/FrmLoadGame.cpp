#include "frontend/FrmLoadGame.h"

#include "platform/Controls.h"
#include "platform/MessageBoxes.h"

FrmLoadGame::FrmLoadGame() : imgGame(new vb::VbImage(this))
{
    setObjectName(QStringLiteral("frmLoadGame"));
    setWindowTitle(QString::fromLatin1(vb::kAppTitle));
    imgGame->setObjectName(QStringLiteral("imgGame"));
    // A quarter-size preview of a 1024 x 768 node picture.
    vb::SetTwipsGeometry(*imgGame, 240, 240, 3840, 2880);
    imgGame->SetStretch(true);
}
