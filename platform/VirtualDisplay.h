#pragma once

#include "platform/DisplayModes.h"

namespace vb {

// A display whose mode cannot be switched (Wayland, the offscreen platform): it reports the screen Qt sees
// and takes every switch as done. The game's window keeps its 1024 x 768 and stands centred on the black
// start-up window, which covers the screen.
class VirtualDisplay final : public DisplayModeService {
public:
    int32_t ScreenPixelWidth() override;
    int32_t ScreenPixelHeight() override;
    int32_t TwipsPerPixelX() override;
    int32_t TwipsPerPixelY() override;
    bool EnumDisplaySettings(int32_t index, DisplayModeRecord& record) override;
    bool ChangeDisplaySettings(const DisplayModeRecord& record) override;
};

}  // namespace vb
