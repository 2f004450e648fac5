#include "tests/support/GameFixture.h"

#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "mainwindow/FrmMain.h"
#include "platform/GamePaths.h"

void GameFixture::SetUpTestSuite()
{
    folder_ = std::make_unique<TempGameFolder>();
}

void GameFixture::TearDownTestSuite()
{
    folder_.reset();
}

void GameFixture::SetUp()
{
    ResetProcessState();
    vb::SetGameFolder(folder_->path());
    modGlobal.ApplyStartValues();
}

void GameFixture::TearDown()
{
    ResetProcessState();
}

void PlacePlayer(int16_t world, int16_t position, int16_t heading)
{
    if (modGlobal.intWorld != world)
        modGlobal.LoadLocationFile(modGlobal.LocationFilePath(world));
    modGlobal.intWorld = world;
    modGlobal.intPosition = position;
    modGlobal.intFacing = heading;
}

void StartPlaying()
{
    modGlobal.blnUseTransitions = false;
    ResetForNewGame();
    modGlobal.StartTheGame();
    modGlobal.blnPinZipMenu = true;
    frmMain->HideMainMenu();
}

void StandAt(int16_t world, int16_t position, int16_t heading)
{
    PlacePlayer(world, position, heading);
    modTransition.LoadImage();
    modGlobal.SpecialRequests();
}
