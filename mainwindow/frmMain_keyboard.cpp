// The keyboard of the main window.
#include "mainwindow/FrmMain.h"

#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"

#include <QKeyEvent>

void FrmMain::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    // The play keys: the arrow keys turn and step like the arrows on the picture.
    switch (keyCode) {
    case vb::kKeyLeft: imgLeft_Click(); break;
    case vb::kKeyRight: imgRight_Click(); break;
    case vb::kKeyUp: imgAhead_Click(); break;
    default: break;
    }
}

void FrmMain::keyPressEvent(QKeyEvent* event)
{
    vb::RunHandler(QStringLiteral("frmMain.Form_KeyDown"),
                   [&] { Form_KeyDown(vb::VirtualKeyCode(*event), vb::ShiftState(*event)); });
}
