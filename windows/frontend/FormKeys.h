#pragma once

#include <cstdint>
#include <QString>

#include <functional>

class QWidget;

namespace frontend {

// The form's Form_KeyDown sees a key before the control that has the focus, as a form whose key preview is on:
// `keyDown` gets the key code of every key pressed on the form or any of its present controls, and returns
// true when it has dealt with the key, which then goes no further. Runs behind the handler barrier named
// `handler` ("frmSaveGame.Form_KeyDown").
void PreviewKeys(QWidget& form, const QString& handler, std::function<bool(int16_t keyCode)> keyDown);

}  // namespace frontend
