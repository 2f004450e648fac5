#include "platform/widgets/QtModalShow.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <memory>
#include <vector>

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

// The window that takes what is typed now: a modal window that is up, else the active window, else the window the
// keyboard is on its way back to (without a window manager the activation comes later than the keys may).
QWidget* KeyboardWindow(QWidget* handedBackTo)
{
    for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow(), handedBackTo})
        if (window && window->isVisible() && window->windowHandle())
            return window;
    return nullptr;
}

void DeliverToKeyboardWindow(QKeyEvent& key, QWidget* handedBackTo)
{
    if (QWidget* window = KeyboardWindow(handedBackTo))
        QCoreApplication::sendEvent(window->windowHandle(), &key);
}

// The window system addresses each key to the window that had the keyboard when the key was pressed. Keys typed
// right after the one that closes a form were pressed before its hide reached the window system, so they still
// come to the hidden form, where Qt drops them: the next key after a panel closed was lost. They belong to the
// window that has the keyboard now. While the form's show is still ending they wait for it, so that the key
// follows whatever its caller does once the form has closed, as a key typed ahead does.
class KeysTypedAhead final : public QObject {
public:
    static constexpr const char* kName = "keysTypedAhead";

    static KeysTypedAhead& Of(QDialog& form)
    {
        auto* keys = form.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
        return keys ? *static_cast<KeysTypedAhead*>(keys) : *new KeysTypedAhead(form);
    }

    // The form's show starts: its window is watched (installing the filter again keeps one).
    void ShowStarts()
    {
        showing_ = true;
        if (QWindow* window = form_.windowHandle())
            window->installEventFilter(this);
    }

    // The form's show has ended and the keyboard goes back to `handedBackTo`: the keys that came meanwhile follow
    // once the caller is done with the form.
    void ShowEnded(QWidget* handedBackTo)
    {
        showing_ = false;
        handedBackTo_ = handedBackTo;
        if (waiting_.empty())
            return;
        auto keys = std::make_shared<std::vector<std::unique_ptr<QKeyEvent>>>(std::move(waiting_));
        waiting_.clear();
        QMetaObject::invokeMethod(
            qApp,
            [keys, to = QPointer<QWidget>(handedBackTo)] {
                for (const std::unique_ptr<QKeyEvent>& key : *keys)
                    DeliverToKeyboardWindow(*key, to);
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || form_.isVisible())
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (showing_)
            waiting_.emplace_back(key->clone());
        else
            DeliverToKeyboardWindow(*key, handedBackTo_);
        return true;
    }

private:
    explicit KeysTypedAhead(QDialog& form) : QObject(&form), form_(form) { setObjectName(QString::fromLatin1(kName)); }

    QDialog& form_;
    bool showing_ = false;
    QPointer<QWidget> handedBackTo_;
    std::vector<std::unique_ptr<QKeyEvent>> waiting_;
};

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
    KeysTypedAhead& keysTypedAhead = KeysTypedAhead::Of(dialog);
    keysTypedAhead.ShowStarts();
    const int result = dialog.exec();
    dialog.removeEventFilter(&keepShown);
    dialog.setProperty(kPlace, dialog.pos());
    const bool handBack = hadKeyboard && hadKeyboard->isVisible() && hadKeyboard != &dialog;
    if (handBack)
        hadKeyboard->activateWindow();
    keysTypedAhead.ShowEnded(handBack ? hadKeyboard.data() : nullptr);
    return result;
}

void QtModalShow::ShowModal(QDialog& form)
{
    form.setModal(true);
    CentreOnScreen(form);
    ExecOnTop(form);
}

}  // namespace vb
