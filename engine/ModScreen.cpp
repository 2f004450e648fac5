#include "engine/ModScreen.h"

#include "engine/ModGlobal.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessEnd.h"

namespace {

// The fixed twips per pixel of the comparison, whatever the screen's own.
constexpr int32_t kTwipsPerPixel = 15;

// The display-mode fields a switch sets: pixel width and pixel height.
constexpr int32_t kSizeFields = vb::DM_PELSWIDTH | vb::DM_PELSHEIGHT;

int16_t Compare(int32_t screen, int32_t required)
{
    return screen > required ? int16_t{1} : int16_t{2};
}

}  // namespace

int16_t ModScreen::CheckRez(int32_t width, int32_t height)
{
    int16_t result = 0;
    vb::Trap(QStringLiteral("modScreen.CheckRez"), [&] {
        const int32_t requiredWidth = vb::MultiplyLong(width, kTwipsPerPixel);
        const int32_t requiredHeight = vb::MultiplyLong(height, kTwipsPerPixel);
        const int32_t screenWidth = vb::ScreenWidth();
        if (screenWidth == requiredWidth) {
            const int32_t screenHeight = vb::ScreenHeight();
            result = screenHeight == requiredHeight ? int16_t{0} : Compare(screenHeight, requiredHeight);
        } else {
            result = Compare(screenWidth, requiredWidth);
        }
    });
    return result;
}

void ModScreen::ChangeResolution(int16_t width, int16_t height)
{
    vb::Trap(QStringLiteral("modScreen.ChangeResolution"), [&] {
        vb::DisplayModeService& display = vb::DisplayModes::Get();
        // Walks the whole list: the record keeps the last mode listed, and only its size is replaced.
        for (int32_t index = 0; display.EnumDisplaySettings(index, dmDisplay); index = vb::AddLong(index, 1)) {
        }
        dmDisplay.dmFields = kSizeFields;
        dmDisplay.dmPelsWidth = width;
        dmDisplay.dmPelsHeight = height;
        if (!display.ChangeDisplaySettings(dmDisplay)) {
            vb::MsgBox(QStringLiteral(
                "The attempt to adjust your screen resolution has failed! The game will now close."));
            vb::End();
        }
    });
}

void ModScreen::RestoreResolution()
{
    if (modGlobal.blnResolutionChanged)
        ChangeResolution(modGlobal.intOldScreenWidth, modGlobal.intOldScreenHeight);
}
