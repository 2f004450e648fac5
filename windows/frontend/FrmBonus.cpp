/*
 * Builds the bonus-material menu and handles its buttons. Texts are placed down a column first,
 * then three buttons centred under them, then Close at the right. The window's final height is set
 * once everything is placed, because it depends on how tall the wrapped texts came out. Only the
 * book button and Close do anything, and Esc acts like Close.
 */
#include "windows/frontend/FrmBonus.h"

#include "platform/KeyCodes.h"
#include "platform/ModalShow.h"
#include "windows/frontend/FrmOrrindel.h"

namespace {

constexpr int kWidth = 520;
constexpr int kMargin = 32;
constexpr int kButtonHeight = 30;

}  // namespace

FrmBonus::FrmBonus() : FrontEndDialog(QStringLiteral("frmBonus"), QStringLiteral("Bonus Material"), QSize(kWidth, 100))
{
    // The column starts at the top margin, with a 12-pixel gap between texts.
    frontend::Column column{kMargin, kWidth - 2 * kMargin, kMargin, 12};
    // Each pair puts the made label into lblText at its index, so indices 0 to 2 must match the
    // array's bounds.
    frontend::PlaceTexts(*this, column, lblText, {
        {2, column.Heading(QStringLiteral("lblText(2)"), QStringLiteral("Bonus Material"), palette::kGreen)},
        {0, column.Text(QStringLiteral("lblText(0)"),
                        QStringLiteral("Besides the game itself, Tessarine comes with a whole book to read and a "
                                       "look behind the scenes of how the game was made."),
                        frontend::CenturyGothic12(), palette::kWhite)},
        {1, column.Text(QStringLiteral("lblText(1)"),
                        QStringLiteral("There is more bonus material hidden in the game itself: keep your eyes open "
                                       "as you explore the base."),
                        frontend::CenturyGothic12(), palette::kWhite)},
    });

    // Each button is inset 60 pixels on both sides of the column. After each one the column moves
    // down by 30 + 8 = 38 pixels.
    const auto button = [&](const QString& name, const QString& caption, std::function<void()> click) {
        QPushButton* made = frontend::AddButton(*this, name, caption, QRect(column.left + 60, column.top,
                                                                            column.width - 120, kButtonHeight),
                                                std::move(click));
        column.top += kButtonHeight + 8;
        return made;
    };
    cmdOrrindel = button(QStringLiteral("cmdOrrindel"), QStringLiteral("Orrindel #2: &Halvern"),
                         [this] { cmdOrrindel_Click(); });
    cmdConcepts = button(QStringLiteral("cmdConcepts"), QStringLiteral("Early &Concepts for Tessarine"), [] {});
    cmdSequel = button(QStringLiteral("cmdSequel"), QStringLiteral("Sneak &Preview of Tessarine II"), [] {});
    // Adds a further 8 pixels between the last menu button and Close.
    column.top += 8;
    // Close is 120 pixels wide and ends at the right margin: its left edge is 520 − 32 − 120 =
    // 368.
    cmdClose = frontend::AddButton(*this, QStringLiteral("cmdClose"), QStringLiteral("&Close"),
                                   QRect(kWidth - kMargin - 120, column.top, 120, kButtonHeight),
                                   [this] { cmdClose_Click(); });
    // The height is Close's top, plus its 30 pixels, plus the 32-pixel bottom margin.
    setFixedSize(kWidth, column.top + kButtonHeight + kMargin);
}

void FrmBonus::cmdOrrindel_Click()
{
    // Sets the reader up before showing it, so it opens already at its introduction.
    frmOrrindel->ShowIntroductionTexts();
    vb::ShowModal(*frmOrrindel);
}

void FrmBonus::cmdClose_Click()
{
    Hide();
}

// Only Esc does anything here: it hides the window as Close does. Other keys and the shift state
// are ignored.
void FrmBonus::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    if (keyCode == vb::kKeyEscape)
        cmdClose_Click();
}
