/*
 * Builds the walkthrough dialog: a heading and two notes, then seven puzzle titles stacked down
 * one column as clickable labels, and a Close button under them. SetupWalkthrough hides every
 * title, then shows them in order up to the first puzzle whose condition in kSolved, read from the
 * game's global state, fails. A click stores that puzzle's number in modGlobal.intPuzzle and opens
 * frmSolution modally with the title, so the solution screen reads the number the click left. A
 * title changes colour under the pointer and gets its colour back when the pointer moves over the
 * form.
 */
#include "windows/frontend/FrmPuzzles.h"

#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"
#include "platform/ModalShow.h"
#include "windows/frontend/FrmSolution.h"

#include <array>
#include <functional>

namespace {

constexpr int kWidth = 640;
// Clear of the picture's border.
constexpr int kMargin = 32;

// Indexed by label index: lblPuzzle(0) to lblPuzzle(6) take these seven in order, read with at(),
// so a count that did not match would throw rather than read past the end.
const std::array<const char*, 7> kTitles = {
    "Puzzle #1: Starting the Zero-Point Energy Plant",
    "Puzzle #2: Talking With Charlie",
    "Puzzle #3: Opening The Security Door",
    "Puzzle #4: Accessing the Holographic Door",
    "Puzzle #5: Turning On The Wormhole Lab Lights",
    "Puzzle #6: Melting Ice and Draining Water",
    "Puzzle #7: Using the Wormhole Transporter",
};

// Puzzle n + 1 is solved when the nth condition holds (puzzle 7 ends the game and needs none). Each title after
// the first shows once every puzzle before it is solved.
const std::array<std::function<bool()>, 6> kSolved = {
    [] { return modGlobal.blnPowerPlantOn && modGlobal.PlantOutputOn(); },
    [] { return !modCharlie.blnCharlieAdminLocked; },
    [] { return modGlobal.blnDoorMelted; },
    [] { return modGlobal.blnHoloDoorVisible; },
    [] { return modGlobal.blnEmergencyLights; },
    [] { return modGlobal.intWaterState == 2; },
};

}  // namespace

// The height given here is provisional; setFixedSize at the end replaces it once every label has
// been placed.
FrmPuzzles::FrmPuzzles() : FrontEndDialog(QStringLiteral("frmPuzzles"), QStringLiteral("Walkthrough"), QSize(kWidth, 100))
{
    const QFont body = frontend::CenturyGothic12();
    frontend::Column column{kMargin, kWidth - 2 * kMargin, kMargin, 12};
    frontend::PlaceTexts(*this, column, lblText, {
        {1, column.Heading(QStringLiteral("lblText(1)"), QStringLiteral("The Walkthrough"), palette::kLightYellow)},
        {0, column.Text(QStringLiteral("lblText(0)"),
                        QStringLiteral("The following is a list of all the puzzles in the game, in the order that "
                                       "they are encountered. Simply click on the puzzle of your choice to view that "
                                       "puzzle's solution!"),
                        body, palette::kWhite)},
        {2, column.Text(QStringLiteral("lblText(2)"),
                        QStringLiteral("Note that you can see all the walkthroughs up to and including the puzzle "
                                       "you have not yet solved; puzzles not yet encountered will not appear on the "
                                       "list until you encounter them."),
                        body, palette::kWhite)},
    });

    // Tighter spacing between the titles than between the texts above them.
    column.gap = 6;
    for (int32_t index = lblPuzzle.LBound(); index <= lblPuzzle.UBound(); ++index) {
        // As wide as its text, so the pointer beside a title is over the form.
        vb::VbLabel* label = vb::MakeLabel(
            this, frontend::CaptionSized(QStringLiteral("lblPuzzle(%1)").arg(index),
                                         QString::fromLatin1(kTitles.at(static_cast<size_t>(index))),
                                         QPoint(column.left, column.top), frontend::Bauhaus(15.75),
                                         palette::kPuzzleTitle));
        // Captured by value, so each label's handlers keep their own index rather than the loop
        // variable.
        const auto at = vb::CInt(index);
        frontend::ConnectClickableLabel(
            *this, *label, QStringLiteral("lblPuzzle"), [this, at] { lblPuzzle_Click(at); },
            [this, at] { lblPuzzle_MouseMove(at); });
        lblPuzzle(index) = label;
        // QRect::bottom() is the last row inside the label, hence the + 1: a title at top 200 and
        // 25 high ends at 224, so the next starts at 224 + 1 + 6 = 231.
        column.top = label->geometry().bottom() + 1 + column.gap;
    }

    constexpr int kButtonWidth = 100;
    constexpr int kButtonHeight = 30;
    // The form's height follows from the last title: the button sits 10 below it, with the margin
    // under the button.
    const int buttonTop = column.top + 10;
    cmdClose = frontend::AddButton(*this, QStringLiteral("cmdClose"), QStringLiteral("&Close"),
                                   QRect(kWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight),
                                   [this] { cmdClose_Click(); });
    setFixedSize(kWidth, buttonTop + kButtonHeight + kMargin);
}

void FrmPuzzles::SetupWalkthrough()
{
    // Every title is hidden first, so after the loop only those the current state allows are
    // visible; the first puzzle is always listed.
    for (vb::VbLabel* label : lblPuzzle)
        vb::SetVisible(*label, false);
    vb::SetVisible(*lblPuzzle(0), true);
    // A later puzzle's condition is never looked at while an earlier one fails.
    for (size_t puzzle = 0; puzzle < kSolved.size() && kSolved.at(puzzle)(); ++puzzle)
        vb::SetVisible(*lblPuzzle(static_cast<int32_t>(puzzle) + 1), true);
}

void FrmPuzzles::lblPuzzle_Click(int16_t index)
{
    // Titles count from 0 and puzzles from 1: the label at index 2 sets intPuzzle to 3, which
    // frmSolution turns into its file path.
    modGlobal.intPuzzle = vb::CInt(index + 1);
    // The title and the file are loaded before the modal showing, so the dialog opens already
    // filled.
    frmSolution->ShowPuzzle(lblPuzzle(index)->Caption());
    vb::ShowModal(*frmSolution);
}

void FrmPuzzles::lblPuzzle_MouseMove(int16_t index)
{
    // The others keep their colour until the pointer is over the form itself.
    lblPuzzle(index)->SetForeColor(palette::kPuzzleTitleUnderTheMouse);
}

void FrmPuzzles::Form_MouseMove()
{
    for (vb::VbLabel* label : lblPuzzle)
        label->SetForeColor(palette::kPuzzleTitle);
}

void FrmPuzzles::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    // Escape closes the dialog as the Close button does; the shift state is not looked at.
    if (keyCode == vb::kKeyEscape)
        cmdClose_Click();
}

void FrmPuzzles::cmdClose_Click()
{
    Hide();
}
