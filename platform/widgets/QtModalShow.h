#pragma once

#include "platform/ModalShow.h"

namespace vb {

// Runs `dialog` modally (exec) above every other window of the game and with the keyboard, with or without a
// window manager; afterwards the keyboard goes back to the window that had it. Returns exec's result.
int ExecOnTop(QDialog& dialog);

// Called just before `form` hides: while the form runs in ExecOnTop, the window system's keyboard goes back at once
// to the window that had it, ahead of the hide, so that a window manager never has it meanwhile.
void HandKeyboardBack(QDialog& form);

// The real modal show: the form's own event loop, which ends when the form hides. A form opens centred on the
// screen the first time, unless it places itself; later it comes back where it was.
class QtModalShow final : public ModalShowService {
public:
    void ShowModal(QDialog& form) override;
};

}  // namespace vb
