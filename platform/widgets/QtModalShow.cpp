#include "platform/widgets/QtModalShow.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>

namespace vb {

namespace {

// Some window managers offer to minimise any window, whatever it asks for. A modal window minimised would leave the
// game waiting on a window the player cannot see, so it comes straight back.
class KeepShown final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && window && window->isMinimized()) {
            QTimer::singleShot(0, window, [window] {
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->raise();
                window->activateWindow();
            });
        }
        return false;
    }
};

// Qt puts a dialog shown for the first time over the middle of its parent, less a guess at the window manager's
// frame: 40 pixels up and 10 left where no window manager says otherwise, so off centre with none and off
// centre under one whose frame it has not seen yet. A form that places itself (or is maximised) keeps its own.
void CentreOnScreen(QDialog& form)
{
    if (form.testAttribute(Qt::WA_Moved) || (form.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect place(QPoint(), form.size());
    place.moveCenter(screen->geometry().center());
    // The client area's place: a window manager's frame, if any, goes around it.
    form.setGeometry(place);
}

}  // namespace

int ExecOnTop(QDialog& dialog)
{
    // Without a window manager a window shown again keeps its old place in the stacking order, which may be
    // under the main window, and the keyboard stays where it was: the dialog is raised and given the keyboard
    // here.
    const QPointer<QWidget> hadKeyboard = QApplication::activeWindow();
    // Qt centres a dialog anew at every show, and under a window manager that knows the frame by then it lands
    // elsewhere on alternate shows: a dialog shown again goes back to the place it had.
    static constexpr const char* kPlace = "placeWhenLastShown";
    if (const QVariant place = dialog.property(kPlace); place.isValid())
        dialog.move(place.toPoint());
    dialog.setModal(true);  // before the show, or the show is not modal
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    KeepShown keepShown;
    dialog.installEventFilter(&keepShown);
    const int result = dialog.exec();
    dialog.removeEventFilter(&keepShown);
    dialog.setProperty(kPlace, dialog.pos());
    if (hadKeyboard && hadKeyboard->isVisible() && hadKeyboard != &dialog)
        hadKeyboard->activateWindow();
    return result;
}

void QtModalShow::ShowModal(QDialog& form)
{
    form.setModal(true);
    CentreOnScreen(form);
    ExecOnTop(form);
}

}  // namespace vb
