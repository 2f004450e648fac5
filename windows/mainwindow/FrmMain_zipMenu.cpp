// The quick-travel (zip-to) menu of the main window: which places progress has opened, and where the frame stands.
#include "windows/mainwindow/FrmMain.h"

#include "engine/ModGlobal.h"
#include "engine/ZipEntries.h"
#include "platform/Cursor.h"
#include "platform/ErrorModes.h"
#include "platform/widgets/Controls.h"

#include <array>

namespace {

// Each stage needs the one before it and offers the entries of its number (mainwindow::kZipEntries); the frame
// grows to just below the lowest place it adds.
struct Stage {
    bool (*reached)();
    int32_t height;
};

const std::array<Stage, 6> kStages = {{
    {[] { return true; }, 1695},
    {[] { return modGlobal.blnPowerPlantOn && modGlobal.intPowerState == 2; }, 2115},
    {[] { return modGlobal.blnDoorMelted; }, 2595},
    {[] { return modGlobal.blnHoloDoorVisible; }, 2835},
    {[] { return modGlobal.blnEmergencyLights; }, 3075},
    {[] { return modGlobal.blnTransportDoorOpen; }, 3315},
}};

// Docked, the frame hangs from the window's lower right corner: its bottom edge never moves.
constexpr int32_t kDockedLeft = 11820;
constexpr int32_t kDockedBottom = 11475;
constexpr int32_t kFrameWidth = 3495;

}  // namespace

void FrmMain::ManageZipMenu(int16_t mode)
{
    // The original's module procedure: its reports keep its name.
    vb::Trap(QStringLiteral("modGlobal.ManageZipMenu"), [&] {
        for (vb::VbLabel* entry : lblZip)
            vb::SetVisible(*entry, false);

        int32_t height = 0;
        for (int16_t stage = 0; stage < static_cast<int16_t>(kStages.size()); ++stage) {
            if (!kStages[static_cast<size_t>(stage)].reached())
                break;
            for (int16_t entry = 0; entry < static_cast<int16_t>(mainwindow::kZipEntries.size()); ++entry)
                if (mainwindow::kZipEntries[static_cast<size_t>(entry)].stage == stage)
                    vb::SetVisible(*lblZip(entry), true);
            height = kStages[static_cast<size_t>(stage)].height;
        }

        vb::VbFrame& frame = *frmZip;
        if (mode == kZipMenuPopUp) {
            vb::SetTwipsGeometry(frame, vb::PixelsToTwips(frame.x()), vb::PixelsToTwips(frame.y()), kFrameWidth,
                                 height);
            PopUpZipMenu(vb::CursorPosition());
        } else {
            vb::SetTwipsGeometry(frame, kDockedLeft, kDockedBottom - height, kFrameWidth, height);
        }

        // Pinned, the frame stands wherever the player walks; never over a departure, its ending's text or the
        // menu, where a place taken would go on playing under the text.
        if (modGlobal.blnPinZipMenu && vb::IsVisible(*imgLeft))
            vb::SetVisible(frame, true);
    });
}
