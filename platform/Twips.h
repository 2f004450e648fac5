#pragma once

#include <cstdint>

// The game's controls are placed in twips, 15 to the pixel.
namespace vb {

inline constexpr int kTwipsPerPixel = 15;
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

// A control's rectangle in twips: left, top, width and height.
struct TwipsRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const TwipsRect&) const = default;
};

}  // namespace vb
