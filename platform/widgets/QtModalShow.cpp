#include "platform/widgets/QtModalShow.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <xcb/xcb.h>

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

// Moves the window system's keyboard to `window` at once, in order with the requests after it. Given ahead of a
// form's hide, it leaves no moment without a window of the game to take the keys: a window manager, left to move the
// keyboard itself once it has seen the form go, holds it for a moment, and keys typed then were lost.
void GiveKeyboardNow(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(x11->connection());
}

// The keyboard when a form's show ends. Just before the form hides, the keyboard goes straight back to the window
// that had it before the show. The window system addresses each key to the window that had the keyboard when the
// key was pressed, though: keys typed right after the one that closes the form were pressed before its hide reached
// the window system, so they still come to the hidden form, where Qt drops them. They belong to the window that has
// the keyboard now. While the form's show is still ending they wait for it, so that the key follows whatever its
// caller does once the form has closed, as a key typed ahead does.
class KeyboardAfterTheShow final : public QObject {
public:
    static constexpr const char* kName = "keyboardAfterTheShow";

    // The form's own, once it has been shown through ExecOnTop; else null.
    static KeyboardAfterTheShow* Find(QDialog& form)
    {
        return static_cast<KeyboardAfterTheShow*>(
            form.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
    }

    static KeyboardAfterTheShow& Of(QDialog& form)
    {
        KeyboardAfterTheShow* keyboard = Find(form);
        return keyboard ? *keyboard : *new KeyboardAfterTheShow(form);
    }

    // The form's show starts; the keyboard is to go back to `handedBackTo` afterwards. The form's window is watched
    // for keys (installing the filter again keeps one).
    void ShowStarts(QWidget* handedBackTo)
    {
        showing_ = true;
        handedBackTo_ = handedBackTo != &form_ ? handedBackTo : nullptr;
        if (QWindow* window = form_.windowHandle())
            window->installEventFilter(this);
    }

    // The form's show has ended and the keyboard went back: the keys that came meanwhile follow once the caller is
    // done with the form.
    void ShowEnded()
    {
        showing_ = false;
        if (waiting_.empty())
            return;
        auto keys = std::make_shared<std::vector<std::unique_ptr<QKeyEvent>>>(std::move(waiting_));
        waiting_.clear();
        QMetaObject::invokeMethod(
            qApp,
            [keys, to = handedBackTo_] {
                for (const std::unique_ptr<QKeyEvent>& key : *keys)
                    DeliverToKeyboardWindow(*key, to);
            },
            Qt::QueuedConnection);
    }

    QWidget* HandedBackTo() const { return handedBackTo_ && handedBackTo_->isVisible() ? handedBackTo_ : nullptr; }

    // The form is about to hide: while its show runs, the keyboard goes back now, ahead of the hide.
    void FormHides()
    {
        if (showing_ && HandedBackTo())
            GiveKeyboardNow(*HandedBackTo());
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
    explicit KeyboardAfterTheShow(QDialog& form) : QObject(&form), form_(form)
    {
        setObjectName(QString::fromLatin1(kName));
    }

    QDialog& form_;
    bool showing_ = false;
    QPointer<QWidget> handedBackTo_;
    std::vector<std::unique_ptr<QKeyEvent>> waiting_;
};

}  // namespace

void HandKeyboardBack(QDialog& form)
{
    if (KeyboardAfterTheShow* keyboard = KeyboardAfterTheShow::Find(form))
        keyboard->FormHides();
}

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
    KeyboardAfterTheShow& keyboard = KeyboardAfterTheShow::Of(dialog);
    keyboard.ShowStarts(hadKeyboard);
    const int result = dialog.exec();
    dialog.removeEventFilter(&keepShown);
    dialog.setProperty(kPlace, dialog.pos());
    if (QWidget* window = keyboard.HandedBackTo())
        window->activateWindow();
    keyboard.ShowEnded();
    return result;
}

void QtModalShow::ShowModal(QDialog& form)
{
    form.setModal(true);
    CentreOnScreen(form);
    ExecOnTop(form);
}

}  // namespace vb
