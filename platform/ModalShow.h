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

}  // namespace vb
