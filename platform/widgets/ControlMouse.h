#pragma once

#include "platform/widgets/Controls.h"

#include <QMouseEvent>

// The mouse as the game's clickable controls (labels, images) see it. A click is a left press and a left
// release inside the control. Events stop at the control, as the original delivers them: a click or hover
// on a control must not also reach the handlers of the form under it.
namespace vb::control_mouse {

inline void Press(QMouseEvent* event, bool& pressed)
{
    pressed = event->button() == Qt::LeftButton;
    event->accept();
}

template <class Control>
void Release(Control& control, QMouseEvent* event, bool& pressed)
{
    const bool click =
        pressed && event->button() == Qt::LeftButton && control.rect().contains(event->position().toPoint());
    pressed = false;
    event->accept();
    if (click)
        emit control.Click();
}

template <class Control>
void DoubleClick(Control& control, QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit control.DblClick();
}

// Positions reach the handlers in twips, like every other coordinate of the game.
template <class Control>
void Move(Control& control, QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    emit control.MouseMove(event->buttons(), event->modifiers(), PixelsToTwips(at.x()), PixelsToTwips(at.y()));
}

}  // namespace vb::control_mouse
