#pragma once

#include "platform/DisplayModes.h"

#include <QSize>

#include <optional>

namespace vb {

// A display whose mode cannot be switched (Wayland, the offscreen platform): it reports the screen Qt sees
// and takes a switch to a size the screen can hold as done: the game's window keeps its 1024 x 768 and stands
// centred on the black start-up window, which covers the screen. A switch to a size larger than the screen
// fails, since the window would not fit.
class VirtualDisplay final : public DisplayModeService {
public:
    // `screen` stands for Qt's primary screen where given (tests).
    explicit VirtualDisplay(std::optional<QSize> screen = std::nullopt) : screen_(screen) {}

    int32_t ScreenPixelWidth() override;
    int32_t ScreenPixelHeight() override;
    int32_t TwipsPerPixelX() override;
    int32_t TwipsPerPixelY() override;
    bool EnumDisplaySettings(int32_t index, DisplayModeRecord& record) override;
    bool ChangeDisplaySettings(const DisplayModeRecord& record) override;

private:
    std::optional<QSize> screen_;
};

}  // namespace vb
