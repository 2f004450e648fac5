#pragma once

class QWidget;

// The mouse on a control, as the window system delivers it, whether the control's window is shown or not.
namespace tst {

// A move without a pressed button near the control's top-left corner.
void MoveMouseOver(QWidget& control);
// A left press and release there.
void ClickOn(QWidget& control);
// A double click there, as the window system delivers it: a click, then a second press that comes as a double
// click, and its release.
void DoubleClickOn(QWidget& control);

}  // namespace tst
