/*
 * Builds a column of fourteen labels, one per movie caption, all hidden at creation, followed by a
 * Close button.
 */
#include "frontend/FrmViewAnimations.h"

#include "frontend/DialogLayout.h"

#include <array>

namespace {

// In index order; the numbers are the order of the movies in the game.
constexpr std::array<const char*, 14> kAnimationCaptions = {
    "#2 - Introduction",
    "#3 - Melted Door Sequence",
    "#6 - Holographic Door Sequence",
    "#7 - Lights Off Sequence",
    "#10 - Drained Water Sequence",
    "#11 - Engaged Transporter Sequence",
    "#12 - Ending Flyby",
    "#13 - Epilogue",
    "#4 - Watch the Security Door Melt",
    "#8 - Watch the Ice Melt",
    "#9 - Watch the Water Drain",
    "#5 - Watch the Holographic Door Appear",
    "#14 - Credits",
    "#1 - Velmorin Logo",
};

}  // namespace

FrmViewAnimations::FrmViewAnimations()
{
    QVBoxLayout* column =
        frontend::SetUpDialog(*this, QStringLiteral("frmViewAnimations"), QStringLiteral("View Animations"));
    // kAnimationCaptions holds 14 entries for the bounds 0 to 13; .at throws if lblAnimation's
    // bounds ever exceed the table.
    for (int index = lblAnimation.LBound(); index <= lblAnimation.UBound(); ++index) {
        auto* label = new vb::VbLabel(this, QString::fromUtf8(kAnimationCaptions.at(static_cast<size_t>(index))));
        // Hidden at creation; a caption's #number is the movie's place in the game, not its index,
        // so index 0 is #2.
        vb::SetVisible(*label, false);
        column->addWidget(label);
        lblAnimation(index) = label;
    }
    frontend::AddCloseButton(*this, *column, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
}
