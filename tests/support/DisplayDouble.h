#pragma once

#include "platform/DisplayModes.h"

#include <vector>

namespace tst {

// A display from a script: the screen the game finds, the modes it offers and what it does with a switch.
// A switch to an offered size succeeds and becomes the screen; any other is refused, as is every switch
// while `refuseEverySwitch` holds.
class ScriptedDisplay final : public vb::DisplayModeService {
public:
    struct Mode {
        int32_t width;
        int32_t height;
        bool operator==(const Mode&) const = default;
    };

    // The screen as the game finds it; its size joins the offered modes.
    void SetScreen(int32_t width, int32_t height);
    void SetTwipsPerPixel(int32_t x, int32_t y);
    void Offer(const std::vector<Mode>& modes);

    bool refuseEverySwitch = false;

    Mode Screen() const { return screen_; }
    // Every record a switch was asked for, refused or not.
    const std::vector<vb::DisplayModeRecord>& Switches() const { return switches_; }

    int32_t ScreenPixelWidth() override { return screen_.width; }
    int32_t ScreenPixelHeight() override { return screen_.height; }
    int32_t TwipsPerPixelX() override { return twipsX_; }
    int32_t TwipsPerPixelY() override { return twipsY_; }
    bool EnumDisplaySettings(int32_t index, vb::DisplayModeRecord& record) override;
    bool ChangeDisplaySettings(const vb::DisplayModeRecord& record) override;

    // A 1024 x 768 screen at 15 twips a pixel that offers 640 x 480 to 1280 x 1024.
    void Reset();

private:
    Mode screen_{};
    int32_t twipsX_ = 15;
    int32_t twipsY_ = 15;
    std::vector<Mode> offered_;
    std::vector<vb::DisplayModeRecord> switches_;
};

}  // namespace tst
