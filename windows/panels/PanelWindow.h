#pragma once

#include "platform/widgets/VbForm.h"

#include <QSize>

#include <cstdint>

namespace panels {

// The size of the elevator and code panels' pictures, in pixels.
inline constexpr QSize kPanelSize{552, 278};

// What the elevator and code panels share: a fixed black window of the picture's size, titled to tell the player
// how to leave it. Esc and the close box both hide it; it is never unloaded, so it keeps what it shows.
class PanelWindow : public vb::VbForm {
    Q_OBJECT
public:
    explicit PanelWindow(const char* objectName);

    // Esc hides the panel; other keys do nothing.
    void Form_KeyDown(int16_t keyCode, int16_t shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace panels
