#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmDecide.h"
#include "windows/mainwindow/FrmMain.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Node;

constexpr int16_t kEsc = 27;

void Press(int16_t key)
{
    frmMain->Form_KeyDown(key, 0);
}

void Type(const char* text)
{
    for (const char* c = text; *c; ++c)
        Press(static_cast<int16_t>(*c >= 'a' && *c <= 'z' ? *c - 32 : *c));
}

// A game under way at the crater's first node, its window just made: no key has been pressed in it yet.
class KeyboardEndingsAndZip : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        modGlobal.blnUseTransitions = false;
        modGlobal.blnPlayMusic = true;
        modGlobal.StartTheGame();
        modGlobal.blnGameInProgress = true;
        frmMain->HideMainMenu();
        PlacePlayer(1, 1, 1);
    }
};

// The page after a departure by ship, with its "(click here to return to the menu)": Esc does what that click
// does. It must not ask whether to leave the program, nor end it.
TEST_F(KeyboardEndingsAndZip, EscOnAnEndingPageGoesToTheMainMenuWithItsMusic)
{
    modGlobal.blnConfirmExit = true;  // the way out would ask first: a question no one expects fails the test
    // Into the ship at the landing site, and away.
    PlacePlayer(1, 1, 3);
    modTransition.LoadImage();
    modGlobal.SpecialRequests();
    tst::Seams().modal.Expect(QStringLiteral("frmDecide"), [](QDialog&) { frmDecide->cmdYes->click(); });
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& movie) { movie.hide(); });
    frmMain->imgPanel_Click();
    frmMain->tmrVideo_Timer();
    ASSERT_TRUE(vb::IsVisible(*frmMain->lblTheEnd(1))) << "the ending's way back to the menu";
    ASSERT_FALSE(vb::IsVisible(*frmMain->imgLeft)) << "no arrows on an ending";
    frmMain->tmrMusicLoop->SetEnabled(false);

    Press(kEsc);

    EXPECT_FALSE(tst::Seams().process.EndedWith().has_value());
    EXPECT_TRUE(vb::IsVisible(*frmMain->lblText(0))) << "the main menu is up";
    EXPECT_FALSE(vb::IsVisible(*frmMain->lblTheEnd(1)));
    EXPECT_TRUE(frmMain->tmrMusicLoop->Enabled()) << "with its music";
}

// Each of the thirteen places of the zip-to frame has its letter, and the letter takes the player there.
TEST_F(KeyboardEndingsAndZip, EveryZipLetterTravelsToItsPlace)
{
    // Far enough into the story that every place is offered.
    modGlobal.blnPowerPlantOn = true;
    modGlobal.intPowerState = 2;
    modGlobal.blnDoorMelted = true;
    modGlobal.blnHoloDoorVisible = true;
    modGlobal.blnEmergencyLights = true;
    modGlobal.blnTransportDoorOpen = true;
    frmMain->ManageZipMenu(0);
    struct Letter {
        char letter;
        int16_t waterState;
        Node to;
    };
    const Letter letters[] = {
        {'F', 0, {3, 7, 2}},   {'Y', 0, {2, 5, 1}},   {'W', 0, {11, 12, 1}}, {'W', 1, {11, 2, 4}},
        {'T', 0, {12, 1, 4}},  {'L', 0, {8, 13, 1}},  {'I', 0, {8, 3, 2}},   {'E', 0, {10, 5, 4}},
        {'C', 0, {9, 4, 4}},   {'Z', 0, {5, 5, 2}},   {'A', 0, {7, 5, 2}},   {'S', 0, {6, 1, 4}},
        {'H', 0, {2, 11, 1}},  {'R', 0, {1, 2, 3}},
    };
    for (const Letter& l : letters) {
        SCOPED_TRACE(std::string(1, l.letter) + " with the water at " + std::to_string(l.waterState));
        modGlobal.intWaterState = l.waterState;
        PlacePlayer(1, 1, 1);
        vb::SetVisible(*frmMain->frmZip, true);
        Press(l.letter);
        EXPECT_EQ(modGlobal.CurrentNode(), l.to) << "at (" << modGlobal.intWorld << ", " << modGlobal.intPosition
                                                 << ", " << modGlobal.intFacing << ")";
    }
}

// "yek" is looked for only where a four-letter word may be, and that needs more than four keys in the buffer:
// two keys before the word, one is not enough.
TEST_F(KeyboardEndingsAndZip, YekNeedsMoreThanOneKeyBeforeIt)
{
    Type("qyek");  // the window's first four keys
    tst::Seams().boxes.VerifyAllShown();
    tst::Seams().boxes.Expect(QStringLiteral("Good Endings Disabled"), vb::MsgStyle::Plain);
    Type("yek");
}

TEST_F(KeyboardEndingsAndZip, YekAnswersAtOnceWithTwoKeysBeforeItInAFreshWindow)
{
    tst::Seams().boxes.Expect(QStringLiteral("Good Endings Disabled"), vb::MsgStyle::Plain);
    Type("qqyek");
}

}  // namespace
