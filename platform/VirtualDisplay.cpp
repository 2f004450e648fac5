#include "platform/VirtualDisplay.h"

#include <QGuiApplication>
#include <QScreen>

namespace vb {

namespace {

// Without any screen (a headless start) the game's own size stands in for one.
constexpr int32_t kFallbackWidth = 1024;
constexpr int32_t kFallbackHeight = 768;
constexpr int32_t kFallbackDepth = 24;
constexpr int32_t kFallbackFrequency = 60;

const QScreen* PrimaryScreen()
{
    return QGuiApplication::primaryScreen();
}

}  // namespace

int32_t VirtualDisplay::ScreenPixelWidth()
{
    if (screen_)
        return screen_->width();
    const QScreen* screen = PrimaryScreen();
    return screen ? screen->size().width() : kFallbackWidth;
}

int32_t VirtualDisplay::ScreenPixelHeight()
{
    if (screen_)
        return screen_->height();
    const QScreen* screen = PrimaryScreen();
    return screen ? screen->size().height() : kFallbackHeight;
}

int32_t VirtualDisplay::TwipsPerPixelX()
{
    const QScreen* screen = PrimaryScreen();
    return TwipsPerPixelForDpi(screen ? screen->logicalDotsPerInchX() : 96.0);
}

int32_t VirtualDisplay::TwipsPerPixelY()
{
    const QScreen* screen = PrimaryScreen();
    return TwipsPerPixelForDpi(screen ? screen->logicalDotsPerInchY() : 96.0);
}

bool VirtualDisplay::EnumDisplaySettings(int32_t index, DisplayModeRecord& record)
{
    // The one mode there is: the screen as it stands.
    if (index != 0)
        return false;
    const QScreen* screen = PrimaryScreen();
    record.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    record.dmBitsPerPel = screen ? screen->depth() : kFallbackDepth;
    record.dmPelsWidth = ScreenPixelWidth();
    record.dmPelsHeight = ScreenPixelHeight();
    record.dmDisplayFrequency = screen ? qRound(screen->refreshRate()) : kFallbackFrequency;
    return true;
}

bool VirtualDisplay::ChangeDisplaySettings(const DisplayModeRecord& record)
{
    // Nothing is switched: the asked size must fit on the screen as it is, or the window would be cut off.
    return record.dmPelsWidth <= ScreenPixelWidth() && record.dmPelsHeight <= ScreenPixelHeight();
}

}  // namespace vb
