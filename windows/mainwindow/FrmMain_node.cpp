// What the main window shows of the player's node besides its picture: the ahead arrow, the compass, the panel hot
// spot and the camera buttons, and the turn arrows. The game's modules decide; these show it.
#include "windows/mainwindow/FrmMain.h"

#include "engine/HotSpots.h"
#include "engine/ModGlobal.h"
#include "platform/ErrorModes.h"
#include "platform/widgets/Controls.h"

namespace {

vb::VbImage& ControlOf(FrmMain& form, engine::HotSpotControl control)
{
    switch (control) {
    case engine::HotSpotControl::Panel: return *form.imgPanel;
    case engine::HotSpotControl::Red: return *form.imgRed;
    case engine::HotSpotControl::Blue: return *form.imgBlue;
    case engine::HotSpotControl::Green: return *form.imgGreen;
    }
    vb::Raise(vb::kSubscriptOutOfRange);
}

}  // namespace

void FrmMain::PlaceAheadArrow(bool visible, bool hop)
{
    vb::SetVisible(*imgAhead, visible);
    vb::SetTwipsGeometry(*imgAhead, hop ? kAheadArrowHop : kAheadArrow);
}

void FrmMain::UpdateCompass()
{
    for (int32_t index = sLocation.LBound(); index <= sLocation.UBound(); ++index)
        vb::SetVisible(*sLocation(index), false);
    vb::SetVisible(*sLocation(modGlobal.intFacing - 1), true);
}

void FrmMain::ShowHotSpots(std::span<const engine::HotSpotPlacement> placements)
{
    for (const auto control : {engine::HotSpotControl::Panel, engine::HotSpotControl::Red,
                               engine::HotSpotControl::Blue, engine::HotSpotControl::Green})
        vb::SetVisible(ControlOf(*this, control), false);

    for (const engine::HotSpotPlacement& placement : placements) {
        vb::VbImage& control = ControlOf(*this, placement.control);
        vb::SetTwipsGeometry(control, placement.rect);
        vb::SetVisible(control, true);
    }
}

void FrmMain::ShowTurnArrows()
{
    vb::SetVisible(*imgLeft, true);
    vb::SetVisible(*imgRight, true);
}
