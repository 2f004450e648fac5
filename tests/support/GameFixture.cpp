/*
 * Each suite gets one generated game folder, made before its first test and deleted after its
 * last. Each test resets the process state, points the program folder at the suite's folder and
 * applies the start values. The process state is reset again after the test. The free helpers
 * drive the global game state as the game itself does: placing the player, starting a game,
 * showing a node, and reading back the ahead table, hot spots and zip menu.
 */
#include "tests/support/GameFixture.h"

#include "engine/GameState.h"
#include "engine/HotSpots.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/GamePaths.h"
#include "platform/widgets/Controls.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/ProcessState.h"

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
    // The reset comes first, so that the folder and the start values are set on a fresh state.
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
    // intWorld is compared before it is overwritten; the location file is reloaded only when the
    // area changes.
    if (modGlobal.intWorld != world)
        modGlobal.LoadLocationFile(modGlobal.LocationFilePath(world));
    modGlobal.intWorld = world;
    modGlobal.intPosition = position;
    modGlobal.intFacing = heading;
}

void StartPlaying()
{
    // Transitions are turned off before the new game starts, so pictures change at once.
    modGlobal.blnUseTransitions = false;
    ResetForNewGame();
    modGlobal.StartTheGame();
    modGlobal.blnPinZipMenu = true;
    frmMain->HideMainMenu();
}

void StandAt(int16_t world, int16_t position, int16_t heading)
{
    PlacePlayer(world, position, heading);
    // The picture is loaded first, then the node's special requests are run.
    modTransition.LoadImage();
    modGlobal.SpecialRequests();
}

std::array<int16_t, 16 * 8> AheadTable()
{
    std::array<int16_t, 16 * 8> table{};
    for (int16_t position = 1; position <= 16; ++position)
        for (int16_t heading = 1; heading <= 8; ++heading)
            table[static_cast<size_t>((position - 1) * 8 + heading - 1)] = modGlobal.intAhead(position, heading);
    return table;
}

bool HasPanelHotSpot(int16_t world, int16_t position, int16_t heading)
{
    // Stops at the first panel placement among the node's hot spots for the current flags.
    for (const auto& placement : engine::HotSpotsAt(world, position, heading, engine::CurrentHotSpotFlags()))
        if (placement.control == engine::HotSpotControl::Panel)
            return true;
    return false;
}

std::set<int> ZipEntriesShown()
{
    std::set<int> shown;
    // Runs from LBound to UBound inclusive and collects only the indices whose own Visible flag is
    // set.
    for (int i = frmMain->lblZip.LBound(); i <= frmMain->lblZip.UBound(); ++i)
        if (vb::IsVisible(*frmMain->lblZip(i)))
            shown.insert(i);
    return shown;
}
