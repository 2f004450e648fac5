#pragma once

#include "platform/Seam.h"

#include <cstdint>
#include <memory>

// The display and its modes: the screen the game runs on, the modes it offers, and a switch of the current
// display to another mode for this run only (nothing is stored as the default mode).
namespace vb {

// Which fields of a DisplayModeRecord a switch is to take.
inline constexpr int32_t DM_BITSPERPEL = 0x40000;
inline constexpr int32_t DM_PELSWIDTH = 0x80000;
inline constexpr int32_t DM_PELSHEIGHT = 0x100000;
inline constexpr int32_t DM_DISPLAYFREQUENCY = 0x400000;

// One display mode. An enumeration fills every field; a switch looks only at the fields named in dmFields.
struct DisplayModeRecord {
    int32_t dmFields = 0;
    int32_t dmBitsPerPel = 0;
    int32_t dmPelsWidth = 0;
    int32_t dmPelsHeight = 0;
    int32_t dmDisplayFrequency = 0;  // Hz
    bool operator==(const DisplayModeRecord&) const = default;
};

class DisplayModeService {
public:
    static constexpr const char* kSeamName = "display modes";
    virtual ~DisplayModeService() = default;

    // The current screen in pixels.
    virtual int32_t ScreenPixelWidth() = 0;
    virtual int32_t ScreenPixelHeight() = 0;
    // Twips in one pixel of the screen: 1440 divided by the screen's logical dots per inch.
    virtual int32_t TwipsPerPixelX() = 0;
    virtual int32_t TwipsPerPixelY() = 0;

    // Mode number `index` (from 0) of the current display into `record`. Past the last mode: false, and
    // `record` is left as it was.
    virtual bool EnumDisplaySettings(int32_t index, DisplayModeRecord& record) = 0;

    // Switches the current display to the mode the record describes, for this run only. False when the
    // display refuses, for example a mode it does not offer; then nothing has changed.
    virtual bool ChangeDisplaySettings(const DisplayModeRecord& record) = 0;
};

using DisplayModes = Seam<DisplayModeService>;

// The game's Screen object: its size in twips and the twips of one pixel.
int32_t ScreenWidth();
int32_t ScreenHeight();
int32_t ScreenTwipsPerPixelX();
int32_t ScreenTwipsPerPixelY();

// Twips per pixel for a number of logical dots per inch; 15 at the usual 96.
int32_t TwipsPerPixelForDpi(double dotsPerInch);

// The display layer of this machine. On X11 whose display offers width x height: the real switch through
// XRandR. Elsewhere (Wayland, the offscreen platform, an X server without that mode) nothing can switch the
// display, and a virtual layer takes every switch as done while the game's window keeps its size.
// Needs the application object.
std::unique_ptr<DisplayModeService> OpenDisplayModes(int32_t width, int32_t height);

}  // namespace vb
