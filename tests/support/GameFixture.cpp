#include "tests/support/GameFixture.h"

#include "engine/GameState.h"
#include "engine/ModGlobal.h"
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
