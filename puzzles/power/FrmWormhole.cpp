/*
 * Builds the wormhole transporter's desk panel with three round button images over the picture,
 * nine hidden colour code blocks and a 400 ms boot timer. UseSavedSettings paints the blocks'
 * colours from modWormhole's saved values.
 */
#include "puzzles/power/FrmWormhole.h"

#include "puzzles/power/DeskConsole.h"

#include "engine/ModWormhole.h"

namespace {

// The desk panels' round buttons lie over the picture's three coloured circles.
vb::VbImage* RoundButton(QWidget* form, int left)
{
    auto* image = new vb::VbImage(form);
    // All three are 57 by 53 at y 368. Their lefts 688, 744 and 800 are 56 apart, so neighbours
    // overlap by one pixel.
    image->setGeometry(left, 368, 57, 53);
    return image;
}

}  // namespace

FrmWormhole::FrmWormhole()
    : StandInForm(QStringLiteral("frmWormhole"), power::DeskConsole::DeskPanelTitle(), QSize(980, 439)),
      imgGreen(RoundButton(this, 688)),
      imgBlue(RoundButton(this, 744)),
      imgRed(RoundButton(this, 800)),
      tmrBootPanel(new vb::VbTimer(this, QStringLiteral("frmWormhole.tmrBootPanel"), 400))
{
    SetStandInDetail(QStringLiteral("Wormhole Transporter panel"));
    for (int32_t index = lblSecureBlock.LBound(); index <= lblSecureBlock.UBound(); ++index) {
        auto* block = new vb::VbLabel(this);
        // Blocks are 40 wide on a 48 step, leaving an 8-pixel gap: block 0 is at x 72 and block 8
        // at x 456, ending at 496.
        block->setGeometry(72 + 48 * index, 200, 40, 40);
        // A label paints its background only with auto-fill on, and the background colour is all a
        // block shows.
        block->setAutoFillBackground(true);
        vb::SetVisible(*block, false);  // a page control: shown by the security page
        lblSecureBlock(index) = block;
    }
}

void FrmWormhole::UseSavedSettings()
{
    for (int32_t index = 0; index <= 8; ++index)
        lblSecureBlock(index)->SetBackColor(static_cast<uint32_t>(modWormhole.lngSecureBlock(index)));
}

void FrmWormhole::SynchronizeWormholePowerSettings() {}

void FrmWormhole::EnterSecurityCode() {}
