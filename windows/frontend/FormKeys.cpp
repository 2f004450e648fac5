/*
 * Lets a form see each key before the control that has the focus. PreviewKeys makes one KeyPreview
 * owned by the form and installs it as an event filter on the form and on every widget already
 * under it. The filter turns each key press into a key code, runs the caller's callback behind the
 * named handler barrier, and swallows the key when the callback reports it handled. Widgets added
 * after the call get no filter.
 */
#include "windows/frontend/FormKeys.h"

#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace frontend {

namespace {

// The filter shared by the form and all its controls. As a child of the form, Qt deletes it with
// the form.
class KeyPreview final : public QObject {
public:
    KeyPreview(QWidget& form, QString handler, std::function<bool(int16_t)> keyDown)
        : QObject(&form), handler_(std::move(handler)), keyDown_(std::move(keyDown))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every other event goes on as usual. The base filter stops none of them.
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int16_t keyCode = vb::VirtualKeyCode(*static_cast<QKeyEvent*>(event));
        // Starts false, so the key reaches its control unless the callback runs and returns true.
        bool handled = false;
        vb::RunHandler(handler_, [&] { handled = keyDown_(keyCode); });
        // True ends the key press here, before the focused control or any later filter sees it.
        return handled;
    }

private:
    QString handler_;
    std::function<bool(int16_t)> keyDown_;
};

}  // namespace

void PreviewKeys(QWidget& form, const QString& handler, std::function<bool(int16_t keyCode)> keyDown)
{
    // Qt's ownership ties the filter's life to the form, so it is never freed by hand.
    auto* preview = new KeyPreview(form, handler, std::move(keyDown));
    form.installEventFilter(preview);
    // findChildren searches the whole tree by default, so controls inside frames and tabs are
    // covered too.
    for (QWidget* control : form.findChildren<QWidget*>())
        control->installEventFilter(preview);
}

}  // namespace frontend
