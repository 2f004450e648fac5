#include "engine/ModGlobal.h"
#include "mainwindow/FrmMain.h"
#include "platform/Controls.h"
#include "platform/KeyCodes.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"

#include <gtest/gtest.h>

namespace {

constexpr int16_t kEsc = 27;

class Keyboard : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        modGlobal.blnUseTransitions = false;
        modGlobal.blnConfirmExit = false;  // an Esc that reached the Exit item would end the process at once
        modGlobal.blnPlayMusic = true;
        modGlobal.StartTheGame();
        modGlobal.blnGameInProgress = true;
        frmMain->HideMainMenu();
        PlacePlayer(1, 1, 1);
    }

    static bool TurnArrowsShown() { return vb::IsVisible(*frmMain->imgLeft) && vb::IsVisible(*frmMain->imgRight); }
};

TEST_F(Keyboard, EscDuringTheHalfStepOfADiagonalTurnGoesToTheMenuNotOutOfTheGame)
{
    frmMain->imgRight_Click();
    ASSERT_TRUE(frmMain->tmrTurn->Enabled()) << "the turn waits on the diagonal";

    frmMain->Form_KeyDown(kEsc, 0);

    EXPECT_FALSE(tst::Seams().process.EndedWith().has_value()) << "the unsaved game must not end";
    EXPECT_FALSE(frmMain->tmrTurn->Enabled());
    EXPECT_EQ(modGlobal.intTurnPending, 0);
    EXPECT_EQ(modGlobal.intFacing, 5) << "the second half of the turn is dropped";
    EXPECT_TRUE(vb::IsVisible(*frmMain->lblText(0))) << "the main menu is up";
    EXPECT_TRUE(vb::IsVisible(*frmMain->lblMenu(1))) << "with Return to Game";
    EXPECT_TRUE(frmMain->tmrMusicLoop->Enabled()) << "and its music";

    // Back in the game the turn stays where it stopped and the arrows are there.
    frmMain->lblMenu_Click(1);
    EXPECT_EQ(modGlobal.intFacing, 5);
    EXPECT_TRUE(TurnArrowsShown());
}

TEST_F(Keyboard, EscDoesNothingWhileAMoviesFollowUpWaits)
{
    // As after the departure movie: the arrows are hidden and the continuation timer is about to run.
    vb::SetVisible(*frmMain->imgLeft, false);
    vb::SetVisible(*frmMain->imgRight, false);
    vb::SetVisible(*frmMain->imgAhead, false);
    frmMain->tmrVideo->SetEnabled(true);

    frmMain->Form_KeyDown(kEsc, 0);

    EXPECT_FALSE(tst::Seams().process.EndedWith().has_value());
    EXPECT_FALSE(vb::IsVisible(*frmMain->lblText(0))) << "no menu either";
    EXPECT_TRUE(frmMain->tmrVideo->Enabled()) << "the follow-up still runs";
    frmMain->tmrVideo->SetEnabled(false);
}

}  // namespace
