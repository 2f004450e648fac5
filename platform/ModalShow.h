#pragma once

#include "platform/Seam.h"

class QDialog;

namespace vb {

class ModalShowService {
public:
    static constexpr const char* kSeamName = "modal show";
    virtual ~ModalShowService() = default;
    // Shows `form` and returns once it is hidden again.
    virtual void ShowModal(QDialog& form) = 0;
};

using ModalShows = Seam<ModalShowService>;

void ShowModal(QDialog& form);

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
