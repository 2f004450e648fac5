#include "windows/mainwindow/FrmBlack.h"

#include "engine/ModScreen.h"
#include "engine/Palette.h"
#include "platform/DisplayModes.h"
#include "platform/ErrorModes.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalShow.h"
#include "platform/ProcessEnd.h"
#include "platform/widgets/Controls.h"
#include "windows/mainwindow/FrmMain.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

namespace {

void RunActivate(FrmBlack& form)
{
    vb::RunHandler(QStringLiteral("frmBlack.Form_Activate"), [&] { form.Form_Activate(); });
}

}  // namespace

FrmBlack::FrmBlack()
{
    setObjectName(QStringLiteral("frmBlack"));
    setWindowTitle(QString::fromLatin1(vb::kAppTitle));
    // The program's own top-level window, not a dialog.
    setWindowFlags(Qt::Window);
    SetFrame(vb::Frame::None);
    vb::SetBackColor(*this, palette::kBlack);
    setWindowState(Qt::WindowMaximized);
    CoverScreen();
    // A switch of the display mode resizes the screen: the window follows it, and the main window with it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::geometryChanged, this,
                vb::Guarded(QStringLiteral("frmBlack.CoverScreen"), [this](auto&&...) { CoverScreen(); }));
}

void FrmBlack::Form_Activate()
{
    if (intActivated != 0)
        return;
    intActivated = 1;
    // The main window brings the game up before it shows, settling the screen mode on the way.
    FrmMain& main = *frmMain;
    main.StartUp();
    // A main window that fills the screen has no room for a title bar: with one, a window manager would push the
    // bottom of the picture off the screen.
    const bool fillsScreen = main.width() >= vb::DisplayModes::Get().ScreenPixelWidth() &&
                             main.height() >= vb::DisplayModes::Get().ScreenPixelHeight();
    main.SetFrame(fillsScreen ? vb::Frame::None : vb::Frame::TitleBarWithCloseBox);
    CentreMainWindow();
    vb::ShowModal(main);
    modScreen.RestoreResolution();
    vb::End();
}

void FrmBlack::showEvent(QShowEvent* event)
{
    vb::VbForm::showEvent(event);
    // Without a window manager no activation ever arrives, so the first showing stands in for it.
    if (intActivated == 0)
        QMetaObject::invokeMethod(this, [this] { RunActivate(*this); }, Qt::QueuedConnection);
}

bool FrmBlack::event(QEvent* event)
{
    const bool handled = vb::VbForm::event(event);
    if (event->type() == QEvent::WindowActivate)
        RunActivate(*this);
    return handled;
}

void FrmBlack::resizeEvent(QResizeEvent* event)
{
    vb::VbForm::resizeEvent(event);
    CentreMainWindow();
}

void FrmBlack::moveEvent(QMoveEvent* event)
{
    vb::VbForm::moveEvent(event);
    CentreMainWindow();
}

void FrmBlack::CoverScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

void FrmBlack::CentreMainWindow()
{
    if (!frmMain.IsLoaded())
        return;
    // The picture area is what stands centred: on a screen of the game's own size it covers the screen
    // exactly, and the title bar lies beyond the top edge.
    QRect area = frmMain->geometry();
    area.moveCenter(geometry().center());
    frmMain->setGeometry(area);
}
