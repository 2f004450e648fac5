#pragma once

class QWidget;

// The mouse on a control, as the window system delivers it, whether the control's window is shown or not.
namespace tst {

// A move without a pressed button near the control's top-left corner.
void MoveMouseOver(QWidget& control);
// A left press and release there.
void ClickOn(QWidget& control);
// A quick left double-click there: press, release, the second press as a double-click, release.
void DoubleClickOn(QWidget& control);

}  // namespace tst
