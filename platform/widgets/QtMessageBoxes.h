#pragma once

#include "platform/MessageBoxes.h"

namespace vb {

// The real boxes, modal over the active window.
class QtMessageBoxes final : public MessageBoxService {
public:
    MsgResult Show(const QString& text, MsgStyle style) override;
};

}  // namespace vb
