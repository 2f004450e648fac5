#pragma once

#include "platform/Seam.h"

#include <QPoint>

namespace vb {

// Where the mouse pointer stands on the screen, in pixels: the zip-to menu pops up there.
class CursorService {
public:
    static constexpr const char* kSeamName = "cursor";
    virtual ~CursorService() = default;
    virtual QPoint Position() = 0;
};

using Cursors = Seam<CursorService>;

// The game's GetCursorPos: the pointer's position in screen pixels.
QPoint CursorPosition();

class QtCursor final : public CursorService {
public:
    QPoint Position() override;
};

}  // namespace vb
