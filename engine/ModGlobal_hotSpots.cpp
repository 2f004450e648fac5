// The panel hot spot and the camera buttons of the current node.
#include "engine/HotSpots.h"
#include "engine/ModGlobal.h"
#include "windows/mainwindow/FrmMain.h"
#include "platform/widgets/Controls.h"
#include "platform/ErrorModes.h"

namespace {

vb::VbImage& ControlOf(engine::HotSpotControl control)
{
    switch (control) {
    case engine::HotSpotControl::Panel: return *frmMain->imgPanel;
    case engine::HotSpotControl::Red: return *frmMain->imgRed;
    case engine::HotSpotControl::Blue: return *frmMain->imgBlue;
    case engine::HotSpotControl::Green: return *frmMain->imgGreen;
    }
    vb::Raise(vb::kSubscriptOutOfRange);
}

}  // namespace

void ModGlobal::SpecialRequests()
{
    vb::Trap(QStringLiteral("modGlobal.SpecialRequests"), [&] {
        for (const auto control : {engine::HotSpotControl::Panel, engine::HotSpotControl::Red,
                                   engine::HotSpotControl::Blue, engine::HotSpotControl::Green})
            vb::SetVisible(ControlOf(control), false);

        for (const engine::HotSpotPlacement& placement :
             engine::HotSpotsAt(intWorld, intPosition, intFacing, engine::CurrentHotSpotFlags())) {
            vb::VbImage& control = ControlOf(placement.control);
            vb::SetTwipsGeometry(control, placement.rect);
            vb::SetVisible(control, true);
        }
    });
}
