#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SavedGameFiles.h"
#include "tests/support/TestSeams.h"
#include "windows/frontend/FrmLoadGame.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class ConfirmedLoad : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        tst::RemoveSavedGames(Folder().path());
        // A saved game in the canyon.
        ResetForNewGame();
        PlacePlayer(2, 1, 1);
        ASSERT_TRUE(modGlobal.WriteSavedGame(modGlobal.strAppPath + QStringLiteral("save1.tq"),
                                             QStringLiteral("@#canyon")));
        // The running game in the hall, just saved by the player.
        ResetForNewGame();
        PlacePlayer(3, 5, 1);
        modTransition.LoadImage();
        modGlobal.blnGameSaved = true;
    }

    // Opens the load dialog on the saved game, previewing it.
    static void PreviewTheSavedGame()
    {
        frmLoadGame->InitializeScreen();
        frmLoadGame->show();
        frmLoadGame->lstGames->setCurrentRow(0);
    }
};

// The game just loaded has not been saved since: leaving it must warn about unsaved progress. Only a load that
// goes through counts; looking at a saved game and cancelling leaves the running game as saved as it was.
TEST_F(ConfirmedLoad, AConfirmedLoadMarksTheGameAsNotSavedAndACancelledOneDoesNot)
{
    PreviewTheSavedGame();
    QTest::mouseClick(frmLoadGame->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(modGlobal.intWorld, 3) << "the running game is back";
    EXPECT_TRUE(modGlobal.blnGameSaved);

    PreviewTheSavedGame();
    tst::Seams().boxes.Expect(QStringLiteral("Warning! Loading this saved game will cause you to lose your current "
                                             "game. Are you sure you want to do this?"),
                              vb::MsgStyle::YesNo, vb::MsgResult::Yes);
    QTest::mouseClick(frmLoadGame->cmdLoadGame, Qt::LeftButton);
    EXPECT_EQ(modGlobal.intWorld, 2) << "the canyon is loaded";
    EXPECT_TRUE(modGlobal.blnGameInProgress);
    EXPECT_FALSE(modGlobal.blnGameSaved);
}

}  // namespace
