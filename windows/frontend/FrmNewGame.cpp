/*
 * Builds the new-game dialog as one column laid out from top to bottom: a heading, an
 * introduction, three difficulty options, a note, and two buttons side by side. A frontend::Column
 * value carries the running top edge; the option rows move it down by hand, so the window's real
 * height is known only after the last row and is set at the end of the constructor. Both buttons
 * copy the checked option's index into modGlobal.intDifficulty, set modGlobal.blnStartWithIntro,
 * and hide the dialog.
 */
#include "windows/frontend/FrmNewGame.h"

#include "engine/ModGlobal.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"

#include <QButtonGroup>

#include <array>

namespace {

constexpr int kWidth = 680;
// Clear of the picture's border.
constexpr int kMargin = 32;
constexpr int kOptionIndent = 24;
// The two buttons share the text width less a 16-pixel gap: (680 - 64 - 16) / 2 = 300 each, so 300
// + 16 + 300 fills the 616 pixels between the margins.
constexpr int kButtonWidth = (kWidth - 2 * kMargin - 16) / 2;
constexpr int kButtonHeight = 32;
// Index of the option checked when the dialog is built; since the index is the difficulty, this is
// also the value stored if the player changes nothing.
constexpr int32_t kMedium = 1;

// One difficulty option: its text for the label, and the colour that label is drawn in.
struct Option {
    const char* text;
    uint32_t colour;
};

// Indexed by the optDifficulty index, so its three entries must match that array's bounds 0 to 2;
// .at() throws std::out_of_range if they ever differ.
const std::array<Option, 3> kOptions = {{
    {"Easy: So many hints are provided that the game comes close to walking you through all solutions, making the "
     "game simple and obvious. This level is intended for people who either have a lot of difficulty solving "
     "puzzles or who don't care for puzzles and just want to stroll through the game.",
     palette::kWhite},
    {"Medium: Hints are provided, but they are cryptic and require thought to decipher. The puzzles must be solved "
     "with limited information and what to do may not be obvious. This was intended to be solvable by the average "
     "person given some time and thought.",
     palette::kLightYellow},
    {"Hard: Very few hints are provided, and little direction is given on what to do next. Solving any of the "
     "puzzles becomes very challenging indeed. This was intended for the serious player who wants a real challenge "
     "- something to puzzle them for quite some time.",
     palette::kLightRed},
}};

}  // namespace

// The height of 100 is provisional; setFixedSize below replaces it once every row has been placed.
FrmNewGame::FrmNewGame() : FrontEndDialog(QStringLiteral("frmNewGame"), QStringLiteral("New Game"), QSize(kWidth, 100))
{
    const QFont body = frontend::CenturyGothic12();
    frontend::Column column{kMargin, kWidth - 2 * kMargin, kMargin, 12};
    lblHeading = vb::MakeLabel(
        this, column.Heading(QStringLiteral("lblText(10)"), QStringLiteral("New Game Settings"), palette::kWhite));
    column.Place(*lblHeading);
    lblText(0) = vb::MakeLabel(
        this, column.Text(QStringLiteral("lblText(0)"),
                          QStringLiteral("There are three levels of difficulty you may choose from; the difficulty "
                                         "level controls the number of in-game hints that are provided. Which level "
                                         "do you desire?"),
                          body, palette::kWhite));
    column.Place(*lblText(0));

    auto* group = new QButtonGroup(this);
    for (int32_t index = optDifficulty.LBound(); index <= optDifficulty.UBound(); ++index) {
        const Option& option = kOptions.at(static_cast<size_t>(index));
        const QString text = QString::fromLatin1(option.text);
        auto* button = new QRadioButton(this);
        button->setObjectName(QStringLiteral("optDifficulty(%1)").arg(index));
        button->setAccessibleName(text);
        group->addButton(button);
        optDifficulty(index) = button;

        // A column shifted right by kOptionIndent at the current top, so the label wraps beside
        // the radio button instead of under it.
        const frontend::Column indented{column.left + kOptionIndent, column.width - kOptionIndent, column.top, 0};
        vb::VbLabel* label = vb::MakeLabel(
            this, indented.Text(QStringLiteral("lblDifficulty(%1)").arg(index), text, body, option.colour));
        connect(label, &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmNewGame.lblDifficulty_Click"), [button] {
                    button->setChecked(true);
                    button->setFocus(Qt::MouseFocusReason);
                }));
        lblDifficulty(index) = label;
        // The button gets the indent less 4 pixels of width and one line of body text in height,
        // one pixel below the row's top so it lines up with the label's first line; with a pixel
        // size of 16 it is 20 by 20.
        button->setGeometry(column.left, column.top + 1, kOptionIndent - 4, body.pixelSize() + 4);
        // bottom() is top + height - 1, so the + 1 gives the first pixel below the label, and the
        // gap follows; the next option starts there.
        column.top = label->geometry().bottom() + 1 + column.gap;
    }
    // Checked only after all three buttons are in the group, which keeps the choice exclusive.
    optDifficulty(kMedium)->setChecked(true);

    lblText(1) = vb::MakeLabel(
        this, column.Text(QStringLiteral("lblText(1)"),
                          QStringLiteral("Important Note: Once you select an easier level, there is no point in "
                                         "selecting a more difficult one because you will already know all the "
                                         "hints! All that changes are the hints provided - not the puzzles "
                                         "themselves."),
                          body, palette::kYellow));
    column.Place(*lblText(1));

    const int buttonTop = column.top + 4;
    cmdSkipIntro = frontend::AddButton(*this, QStringLiteral("cmdSkipIntro"),
                                       QStringLiteral("&Skip the intro and get right to the game"),
                                       QRect(kMargin, buttonTop, kButtonWidth, kButtonHeight),
                                       [this] { cmdSkipIntro_Click(); });
    cmdIntro = frontend::AddButton(*this, QStringLiteral("cmdIntro"),
                                   QStringLiteral("Start a new game with the &introduction"),
                                   QRect(kWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight),
                                   [this] { cmdIntro_Click(); });
    // Window height = the buttons' bottom edge plus the same margin as at the top.
    setFixedSize(kWidth, buttonTop + kButtonHeight + kMargin);

    // cmdIntro first, so it has the keyboard when the dialog opens.
    setTabOrder(cmdIntro, optDifficulty(0));
    // Tab order runs cmdIntro, the first option, then cmdSkipIntro.
    setTabOrder(optDifficulty(0), cmdSkipIntro);
    SetFirstInTabOrder(cmdIntro);
}

void FrmNewGame::cmdIntro_Click()
{
    // The difficulty is taken before Hide, while the options still hold the player's choice.
    TakeDifficulty();
    modGlobal.blnStartWithIntro = true;
    Hide();
}

void FrmNewGame::cmdSkipIntro_Click()
{
    TakeDifficulty();
    modGlobal.blnStartWithIntro = false;
    Hide();
}

void FrmNewGame::TakeDifficulty()
{
    // With no option chosen the difficulty stays as it is.
    for (int32_t index = optDifficulty.LBound(); index <= optDifficulty.UBound(); ++index)
        if (optDifficulty(index)->isChecked()) {
            // index is 0 to 2 here, so the conversion never has to deal with an out-of-range
            // value.
            modGlobal.intDifficulty = vb::CInt(index);
            return;
        }
}
