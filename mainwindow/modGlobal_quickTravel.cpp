// The quick-travel (zip-to) menu of the main window: which places progress has opened, and where the frame stands.
#include "engine/ModGlobal.h"
#include "mainwindow/FrmMain.h"
#include "platform/Controls.h"
#include "platform/ErrorModes.h"

#include <QCursor>

#include <array>
#include <vector>

namespace {

// Each stage needs the one before it; the frame grows to just below the lowest place it adds.
struct Stage {
    bool (*reached)();
    std::vector<int16_t> entries;
    int32_t height;
};

const std::array<Stage, 6> kStages = {{
    {[] { return true; }, {0, 1, 8, 9, 11, 12}, 1695},
    {[] { return modGlobal.blnPowerPlantOn && modGlobal.intPowerState == 2; }, {4}, 2115},
    {[] { return modGlobal.blnDoorMelted; }, {5, 7}, 2595},
    {[] { return modGlobal.blnHoloDoorVisible; }, {6}, 2835},
    {[] { return modGlobal.blnEmergencyLights; }, {10, 2}, 3075},
    {[] { return modGlobal.blnTransportDoorOpen; }, {3}, 3315},
}};

// Docked, the frame hangs from the window's lower right corner: its bottom edge never moves.
constexpr int32_t kDockedLeft = 11820;
constexpr int32_t kDockedBottom = 11475;
constexpr int32_t kFrameWidth = 3495;

constexpr int16_t kPopUp = 9;

}  // namespace

void ModGlobal::ManageZipMenu(int16_t mode)
{
    vb::Trap(QStringLiteral("modGlobal.ManageZipMenu"), [&] {
        FrmMain& form = *frmMain;
        for (vb::VbLabel* entry : form.lblZip)
            vb::SetVisible(*entry, false);

        int32_t height = 0;
        for (const Stage& stage : kStages) {
            if (!stage.reached())
                break;
            for (const int16_t entry : stage.entries)
                vb::SetVisible(*form.lblZip(entry), true);
            height = stage.height;
        }

        vb::VbFrame& frame = *form.frmZip;
        if (mode == kPopUp) {
            vb::SetTwipsGeometry(frame, vb::PixelsToTwips(frame.x()), vb::PixelsToTwips(frame.y()), kFrameWidth,
                                 height);
            form.PopUpZipMenu(QCursor::pos());
        } else {
            vb::SetTwipsGeometry(frame, kDockedLeft, kDockedBottom - height, kFrameWidth, height);
        }

        if (blnPinZipMenu)
            vb::SetVisible(frame, true);
    });
}
