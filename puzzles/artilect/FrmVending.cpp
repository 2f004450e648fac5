/*
 * Builds the vending machines' view as a plain 1024 by 768 form with a turn strip on each side. A
 * click on a strip stores 1 or 2 in modCamera.intExitKey and hides the view. Key presses are
 * turned into a key code and shift state and run through Form_KeyDown, which hides the view when
 * LeaveByKey accepts the code.
 */
#include "puzzles/artilect/FrmVending.h"

#include "engine/ModCamera.h"
#include "platform/Controls.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"
#include "platform/MessageBoxes.h"
#include "puzzles/artilect/ExitKey.h"

#include <QKeyEvent>

FrmVending::FrmVending() : imgTurnLeft(new vb::VbImage(this)), imgTurnRight(new vb::VbImage(this))
{
    // This form derives from VbForm directly, so it sets its own name, title and fixed size
    // instead of passing them to a base constructor.
    setObjectName(QStringLiteral("frmVending"));
    setWindowTitle(QString::fromLatin1(vb::kAppTitle));
    setFixedSize(1024, 768);
    // The turn images are the window's left and right edges, like the main window's arrows.
    vb::SetTwipsGeometry(*imgTurnLeft, 0, 0, 1500, 11520);
    vb::SetTwipsGeometry(*imgTurnRight, 13860, 0, 1500, 11520);
    connect(imgTurnLeft, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmVending.imgTurnLeft_Click"), [this] { imgTurnLeft_Click(); }));
    connect(imgTurnRight, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmVending.imgTurnRight_Click"), [this] { imgTurnRight_Click(); }));
}

void FrmVending::imgTurnLeft_Click()
{
    modCamera.intExitKey = 1;
    Hide();
}

void FrmVending::imgTurnRight_Click()
{
    modCamera.intExitKey = 2;
    Hide();
}

void FrmVending::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    if (artilect::LeaveByKey(keyCode))
        Hide();
}

void FrmVending::keyPressEvent(QKeyEvent* event)
{
    // The Qt event is translated to a virtual key code and shift state and run under the name
    // frmVending.Form_KeyDown. The event is not passed on to the base class.
    vb::RunHandler(QStringLiteral("frmVending.Form_KeyDown"),
                   [&] { Form_KeyDown(vb::VirtualKeyCode(*event), vb::ShiftState(*event)); });
}
