/*
 * Exercises the new-game dialog: the text, colour, vertical order and fit of its labels, the
 * buttons' placement, and the initial focus. It also covers how the dialog writes the chosen
 * difficulty and the intro choice into modGlobal, that it keeps its own last choice between games,
 * and that Esc or an unchecked set of options leaves the global difficulty as it was. Colour and
 * CheckedOption read back the dialog's state for these checks.
 */
#include "engine/ModGlobal.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "windows/frontend/FrmNewGame.h"

#include <QButtonGroup>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

// Returns the text colour as &HBBGGRR, matching the constants below. For example, 0x8080FF has
// blue 0x80, green 0x80 and red 0xFF.
uint32_t Colour(const vb::VbLabel& label)
{
    return vb::BgrFromColor(label.palette().color(QPalette::WindowText));
}

// Returns the index of the first checked difficulty option among 0 to 2, or -1 when none is
// checked.
int CheckedOption()
{
    for (int i = 0; i <= 2; ++i)
        if (frmNewGame->optDifficulty(i)->isChecked())
            return i;
    return -1;
}

class NewGameDialog : public GameFixture {};

TEST_F(NewGameDialog, ShowsTheThreeLevelsInTheirColoursWithTheNoteAndTheIntroductionButtonFirst)
{
    struct Text {
        vb::VbLabel* label;
        const char* text;
        uint32_t colour;  // &HBBGGRR
    };
    FrmNewGame& form = *frmNewGame;
    // Listed top to bottom, as the position checks in the loop rely on that order.
    const std::array<Text, 6> texts = {{
        {form.lblHeading, "New Game Settings", 0xFFFFFF},
        {form.lblText(0),
         "There are three levels of difficulty you may choose from; the difficulty level controls the number of "
         "in-game hints that are provided. Which level do you desire?",
         0xFFFFFF},
        {form.lblDifficulty(0),
         "Easy: So many hints are provided that the game comes close to walking you through all solutions, making "
         "the game simple and obvious. This level is intended for people who either have a lot of difficulty "
         "solving puzzles or who don't care for puzzles and just want to stroll through the game.",
         0xFFFFFF},
        {form.lblDifficulty(1),
         "Medium: Hints are provided, but they are cryptic and require thought to decipher. The puzzles must be "
         "solved with limited information and what to do may not be obvious. This was intended to be solvable by "
         "the average person given some time and thought.",
         0x80FFFF},
        {form.lblDifficulty(2),
         "Hard: Very few hints are provided, and little direction is given on what to do next. Solving any of the "
         "puzzles becomes very challenging indeed. This was intended for the serious player who wants a real "
         "challenge - something to puzzle them for quite some time.",
         0x8080FF},
        {form.lblText(1),
         "Important Note: Once you select an easier level, there is no point in selecting a more difficult one "
         "because you will already know all the hints! All that changes are the hints provided - not the puzzles "
         "themselves.",
         0x00FFFF},
    }};
    // Starting at -1 lets a first label at y = 0 pass the strictly-greater check.
    int previousBottom = -1;
    for (const Text& text : texts) {
        SCOPED_TRACE(text.text);
        EXPECT_EQ(text.label->text(), QString::fromLatin1(text.text));
        EXPECT_EQ(Colour(*text.label), text.colour);
        EXPECT_GT(text.label->y(), previousBottom) << "one under the other";
        // heightForWidth gives the height that wrapped text needs at the label's width, so no line
        // is cut off.
        EXPECT_GE(text.label->height(), text.label->heightForWidth(text.label->width())) << "every line shows";
        EXPECT_LE(text.label->geometry().right(), form.width());
        previousBottom = text.label->geometry().bottom();
    }
    EXPECT_EQ(form.cmdSkipIntro->text(), QStringLiteral("&Skip the intro and get right to the game"));
    EXPECT_EQ(form.cmdIntro->text(), QStringLiteral("Start a new game with the &introduction"));
    EXPECT_LT(form.cmdSkipIntro->x(), form.cmdIntro->x()) << "skip on the left, introduction on the right";
    // The buttons sit below the last text.
    EXPECT_GT(form.cmdIntro->y(), previousBottom);
    EXPECT_LE(form.cmdIntro->geometry().bottom(), form.height());

    form.show();
    // When the dialog shows, the introduction button has the focus.
    EXPECT_EQ(form.focusWidget(), form.cmdIntro);
    form.hide();
}

TEST_F(NewGameDialog, MediumAtFirstAndTheLastChoiceStaysForTheNextGame)
{
    // The global is set to 0, yet Medium is checked at the first showing: the dialog does not take
    // its first choice from intDifficulty.
    modGlobal.intDifficulty = 0;
    frmNewGame->show();
    EXPECT_EQ(CheckedOption(), 1);
    QTest::mouseClick(frmNewGame->cmdIntro, Qt::LeftButton);
    EXPECT_EQ(modGlobal.intDifficulty, 1);
    EXPECT_TRUE(modGlobal.blnStartWithIntro);
    EXPECT_TRUE(frmNewGame->isHidden());

    // A click on Hard's text chooses Hard.
    frmNewGame->show();
    // A click inside Hard's description label checks Hard's option.
    QTest::mouseClick(frmNewGame->lblDifficulty(2), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(CheckedOption(), 2);
    QTest::mouseClick(frmNewGame->cmdSkipIntro, Qt::LeftButton);
    EXPECT_EQ(modGlobal.intDifficulty, 2);
    EXPECT_FALSE(modGlobal.blnStartWithIntro);

    modGlobal.intDifficulty = 1;  // the next new game's reset
    frmNewGame->show();
    // Hard stays checked although the global was just set to 1. The dialog keeps its own last
    // choice, which cmdIntro then writes back.
    EXPECT_EQ(CheckedOption(), 2);
    QTest::mouseClick(frmNewGame->cmdIntro, Qt::LeftButton);
    EXPECT_EQ(modGlobal.intDifficulty, 2);
}

TEST_F(NewGameDialog, EscLeavesItOpenAndChangesNothing)
{
    modGlobal.intDifficulty = 1;
    modGlobal.blnStartWithIntro = false;
    frmNewGame->show();
    // Easy is checked but not confirmed; Esc must not commit it.
    frmNewGame->optDifficulty(0)->setChecked(true);

    QTest::keyClick(&*frmNewGame, Qt::Key_Escape);
    EXPECT_FALSE(frmNewGame->isHidden());
    EXPECT_TRUE(frmNewGame.IsLoaded());

    // Both globals keep the values set before the dialog opened.
    EXPECT_EQ(modGlobal.intDifficulty, 1);
    EXPECT_FALSE(modGlobal.blnStartWithIntro);
    QTest::mouseClick(frmNewGame->cmdSkipIntro, Qt::LeftButton);
    // Only a button commits the choice: Skip writes Easy's 0 and hides the dialog.
    EXPECT_EQ(modGlobal.intDifficulty, 0);
    EXPECT_TRUE(frmNewGame->isHidden());
}

TEST_F(NewGameDialog, WithNoOptionChosenTheDifficultyStays)
{
    // In an exclusive group the checked button cannot be unchecked directly, so exclusivity is
    // switched off first.
    frmNewGame->optDifficulty(0)->group()->setExclusive(false);
    for (QRadioButton* option : frmNewGame->optDifficulty)
        option->setChecked(false);
    modGlobal.intDifficulty = 2;
    frmNewGame->show();
    QTest::mouseClick(frmNewGame->cmdIntro, Qt::LeftButton);
    // With no option checked, the earlier difficulty stays, while the introduction choice is still
    // recorded.
    EXPECT_EQ(modGlobal.intDifficulty, 2);
    EXPECT_TRUE(modGlobal.blnStartWithIntro);
}

}  // namespace
