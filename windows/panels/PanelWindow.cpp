/*
 * Builds the black, fixed-size window shared by the elevator and code panels and sends both Esc
 * and the close box to Hide. The object name given at construction names the window and also
 * labels its key handler when errors are reported.
 */
#include "windows/panels/PanelWindow.h"

#include "engine/Palette.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"
#include "platform/widgets/Controls.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>

namespace panels {

PanelWindow::PanelWindow(const char* objectName)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QStringLiteral("Press the X to close the panel >>>>"));
    SetFrame(vb::Frame::TitleBarWithCloseBox);
    setFixedSize(kPanelSize);
    // The palette is copied, its Window role is set to black and it is set back. Auto-fill then
    // makes the widget paint that colour behind its pictures.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, vb::ColorFromBgr(palette::kBlack));
    setPalette(colours);
    setAutoFillBackground(true);
}

void PanelWindow::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    if (keyCode == vb::kKeyEscape)
        Hide();
}

void PanelWindow::keyPressEvent(QKeyEvent* event)
{
    // Each key press is turned into a virtual key code and a shift state before it reaches
    // Form_KeyDown. The call runs under a handler named after this window's object name.
    vb::RunHandler(objectName() + QStringLiteral(".Form_KeyDown"),
                   [&] { Form_KeyDown(vb::VirtualKeyCode(*event), vb::ShiftState(*event)); });
}

void PanelWindow::closeEvent(QCloseEvent* event)
{
    // Hidden like Esc, not unloaded: the panel keeps its pictures and what its caller set.
    event->ignore();
    Hide();
}

}  // namespace panels
