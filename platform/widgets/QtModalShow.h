#pragma once

#include "platform/ModalShow.h"

namespace vb {

// Runs `dialog` modally (exec) above every other window of the game and with the keyboard, with or without a
// window manager; afterwards the keyboard goes back to the window that had it. Returns exec's result.
int ExecOnTop(QDialog& dialog);

// The real modal show: the form's own event loop, which ends when the form hides. A form opens centred on the
// screen the first time, unless it places itself; later it comes back where it was.
class QtModalShow final : public ModalShowService {
public:
    void ShowModal(QDialog& form) override;
};

}  // namespace vb
