/*
 * Builds the animation viewer: three texts at the top, then fourteen clickable movie labels (one
 * centred above, two columns of six, one centred below) and a Close button placed from where the
 * last row ends. A label's index is also its index into kAnimations, which gives the caption, the
 * movie path and the number passed to ShowMovie. Every label starts hidden, and ShowSeenAnimations
 * sets each one's visibility from modGlobal.blnAnimationSeen. A click plays the movie through
 * modMovies; labels change colour under the pointer and get their colour back when the pointer is
 * over the form.
 */
#include "windows/frontend/FrmViewAnimations.h"

#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"

#include <array>

namespace {

// One label's entry: its caption, the movie it plays, and the number ShowMovie gets with it.
struct Animation {
    const char* caption;
    const char* movie;  // after the program folder
    int16_t number;     // the movie's number for its repair
};

// In label order; the "#" of a caption is the movie's place in the game.
constexpr std::array<Animation, 14> kAnimations = {{
    {"#2 - Introduction", "movies\\revintro.CRM", 15},
    {"#3 - Melted Door Sequence", "movies\\recap1.CRM", 9},
    {"#6 - Holographic Door Sequence", "movies\\recap2.CRM", 10},
    {"#7 - Lights Off Sequence", "movies\\recap3.CRM", 11},
    {"#10 - Drained Water Sequence", "movies\\recap4.CRM", 12},
    {"#11 - Engaged Transporter Sequence", "movies\\recap5.CRM", 13},
    {"#12 - Ending Flyby", "movies\\ending.CRM", 5},
    {"#13 - Epilogue", "movies\\finale.CRM", 8},
    {"#4 - Watch the Security Door Melt", "movies\\doormelt.CRM", 16},
    {"#8 - Watch the Ice Melt", "movies\\icewater.CRM", 17},
    {"#9 - Watch the Water Drain", "movies\\waterdrain.CRM", 19},
    {"#5 - Watch the Holographic Door Appear", "movies\\holo_normal.CRM", 20},
    {"#14 - Credits", "movies\\credits.CRM", 18},
    {"#1 - Velmorin Logo", "movies\\logo.CRM", 24},
}};

// Label 0 is the only movie given a size here.
constexpr int32_t kIntroduction = 0;

// Where the labels stand: #1 on top, #2 to #7 on the left, #8 to #13 on the right, #14 below.
constexpr int32_t kOnTop = 13;
// Indices into kAnimations in screen order from the top: the first row has the introduction (#2,
// label 0) on the left and #8 (label 9) on the right.
constexpr std::array<int32_t, 6> kLeftColumn = {0, 1, 8, 11, 2, 3};  // #2 to #7
constexpr std::array<int32_t, 6> kRightColumn = {9, 10, 4, 5, 6, 7};  // #8 to #13
constexpr int32_t kBelow = 12;

constexpr int kWidth = 760;
// Clear of the picture's border.
constexpr int kMargin = 32;

}  // namespace

FrmViewAnimations::FrmViewAnimations()
    : FrontEndDialog(QStringLiteral("frmViewAnimations"), QStringLiteral("View Animations"), QSize(kWidth, 100))
{
    const QFont body = frontend::CenturyGothic12();
    frontend::Column column{kMargin, kWidth - 2 * kMargin, kMargin, 12};
    frontend::PlaceTexts(*this, column, lblText, {
        {2, column.Heading(QStringLiteral("lblText(2)"), QStringLiteral("View Animations"), palette::kWhite)},
        {1, column.Text(QStringLiteral("lblText(1)"),
                        QStringLiteral("As you progress through the game you will encounter various key "
                                       "animations. Once you see a sequence you can return to this window and view "
                                       "it again as many times as you like!"),
                        body, palette::kWhite)},
        {0, column.Text(QStringLiteral("lblText(0)"),
                        QStringLiteral("Please select a sequence you would like to view:"), body, palette::kWhite)},
    });

    // Each label is made at (0, 0) and moved once all exist, because the row pitch comes from the
    // first label's height.
    for (int32_t index = lblAnimation.LBound(); index <= lblAnimation.UBound(); ++index) {
        // As wide as its text, so the pointer beside a label is over the form; placed once all are made.
        vb::LabelDescription animation = frontend::CaptionSized(
            QStringLiteral("lblAnimation(%1)").arg(index),
            QString::fromLatin1(kAnimations.at(static_cast<size_t>(index)).caption), QPoint(0, 0), body,
            palette::kAnimation);
        // Hidden from the start; only ShowSeenAnimations shows a label.
        animation.visible = false;
        vb::VbLabel* label = vb::MakeLabel(this, animation);
        const auto at = vb::CInt(index);
        frontend::ConnectClickableLabel(
            *this, *label, QStringLiteral("lblAnimation"), [this, at] { lblAnimation_Click(at); },
            [this, at] { lblAnimation_MouseMove(at); });
        lblAnimation(index) = label;
    }

    // Row pitch is the first label's height plus 8, and every label uses the same body font: a
    // label 20 high gives rows 28 apart.
    const int rowHeight = lblAnimation(0)->height() + 8;
    const auto centre = [&](int32_t index, int top) {
        vb::VbLabel& label = *lblAnimation(index);
        // Centred across the whole form, not the margin column: a label 200 wide stands at (760 -
        // 200) / 2 = 280.
        label.move((kWidth - label.width()) / 2, top);
    };
    column.top += 6;
    centre(kOnTop, column.top);
    column.top += rowHeight;
    for (size_t row = 0; row < kLeftColumn.size(); ++row) {
        // The left column starts at 32 + 16 = 48 and the right at 760 / 2 + 10 = 390, the same for
        // every row.
        lblAnimation(kLeftColumn.at(row))->move(kMargin + 16, column.top);
        lblAnimation(kRightColumn.at(row))->move(kWidth / 2 + 10, column.top);
        column.top += rowHeight;
    }
    centre(kBelow, column.top);
    column.top += rowHeight;

    constexpr int kButtonWidth = 100;
    constexpr int kButtonHeight = 30;
    // The form's height follows from the last row: the button sits 10 below it, with the margin
    // under the button.
    const int buttonTop = column.top + 10;
    cmdClose = frontend::AddButton(*this, QStringLiteral("cmdClose"), QStringLiteral("&Close"),
                                   QRect(kWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight),
                                   [this] { cmdClose_Click(); });
    setFixedSize(kWidth, buttonTop + kButtonHeight + kMargin);
}

void FrmViewAnimations::lblAnimation_Click(int16_t index)
{
    // An index outside 0 to 13 is ignored, so the at() below cannot throw.
    if (index < lblAnimation.LBound() || index > lblAnimation.UBound())
        return;
    const Animation& animation = kAnimations.at(static_cast<size_t>(index));
    const QString movie = QString::fromLatin1(animation.movie);
    if (index == kIntroduction) {
        // The introduction at the size of the full-screen setting, as the game plays it.
        modMovies.ShowMovie(animation.number, movie,
                            modGlobal.blnFullScreen ? QSize(1024, 768) : QSize(640, 480));
        return;
    }
    // Every other movie is shown without a size, which leaves the size to ShowMovie.
    modMovies.ShowMovie(animation.number, movie);
}

void FrmViewAnimations::lblAnimation_MouseMove(int16_t index)
{
    lblAnimation(index)->SetForeColor(palette::kAnimationUnderTheMouse);
}

void FrmViewAnimations::Form_MouseMove()
{
    // Pointer over the form itself: every label goes back to its normal colour, whichever one was
    // lit.
    for (vb::VbLabel* label : lblAnimation)
        label->SetForeColor(palette::kAnimation);
}

void FrmViewAnimations::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    // Escape closes the dialog as the Close button does; the shift state is not looked at.
    if (keyCode == vb::kKeyEscape)
        cmdClose_Click();
}

void FrmViewAnimations::cmdClose_Click()
{
    Hide();
}

// ---- Opening ----

void FrmViewAnimations::ShowSeenAnimations()
{
    // Count() - 1 is the last index because the array starts at 0: fourteen labels give 0 to 13.
    // The seen flags are looked up by label index, not by the movie's number in kAnimations, and
    // each label is shown or hidden again every time.
    for (int32_t movie = 0; movie <= lblAnimation.Count() - 1; ++movie)
        vb::SetVisible(*lblAnimation(movie), modGlobal.blnAnimationSeen(movie));
}
