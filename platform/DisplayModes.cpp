#include "platform/DisplayModes.h"

#include "platform/CheckedInt.h"
#include "platform/VirtualDisplay.h"
#include "platform/XrandrDisplay.h"

#include <QGuiApplication>

#include <cmath>

namespace vb {

int32_t ScreenWidth()
{
    DisplayModeService& display = DisplayModes::Get();
    return MultiplyLong(display.ScreenPixelWidth(), display.TwipsPerPixelX());
}

int32_t ScreenHeight()
{
    DisplayModeService& display = DisplayModes::Get();
    return MultiplyLong(display.ScreenPixelHeight(), display.TwipsPerPixelY());
}

int32_t ScreenTwipsPerPixelX()
{
    return DisplayModes::Get().TwipsPerPixelX();
}

int32_t ScreenTwipsPerPixelY()
{
    return DisplayModes::Get().TwipsPerPixelY();
}

int32_t TwipsPerPixelForDpi(double dotsPerInch)
{
    constexpr double kTwipsPerInch = 1440.0;
    // A screen that reports no sensible density is taken at the usual 96 dots per inch.
    if (!(dotsPerInch >= 1.0 && dotsPerInch <= kTwipsPerInch))
        dotsPerInch = 96.0;
    return static_cast<int32_t>(std::lround(kTwipsPerInch / dotsPerInch));
}

std::unique_ptr<DisplayModeService> OpenDisplayModes(int32_t width, int32_t height)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // An X server that cannot show the game's mode (a virtual one started at another size, say) would
        // make the game refuse to start; there the window keeps its size on the screen as it is.
        if (std::unique_ptr<XrandrDisplay> xrandr = XrandrDisplay::Open(); xrandr && xrandr->OffersMode(width, height))
            return xrandr;
    }
    return std::make_unique<VirtualDisplay>();
}

}  // namespace vb
