/*
 * Sends made-up mouse events straight to a widget through QCoreApplication::sendEvent, which
 * delivers each event before it returns, so the widget has handled the whole gesture when a
 * function ends. Every event lands at one fixed point near the top-left corner, with the matching
 * screen position worked out from the widget.
 */
#include "tests/support/Mouse.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tst {

namespace {
// Widget-local position two pixels in from each edge; each event's global position comes from
// mapToGlobal of this point.
const QPointF kInside(2, 2);
}  // namespace

void MoveMouseOver(QWidget& control)
{
    QMouseEvent move(QEvent::MouseMove, kInside, control.mapToGlobal(kInside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &move);
}

void ClickOn(QWidget& control)
{
    // The button argument names the button that changed, and the buttons argument names the ones
    // held after it. So the press reports Left held, and the release reports Left as changed with
    // nothing held.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, kInside, control.mapToGlobal(kInside), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&control, &event);
    }
}

void DoubleClickOn(QWidget& control)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // Both the press and the double-click event leave the button held; only the releases
        // report nothing held.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, kInside, control.mapToGlobal(kInside), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&control, &event);
    }
}

}  // namespace tst
