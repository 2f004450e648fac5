#pragma once

#include "tests/support/TempGameFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>

// A test of the running game: the process state as at start, a generated demo game folder as the
// program folder, and the start values the main window's load handler sets.
class GameFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The demo game folder shared by the tests of one suite; tests that damage files use their own.
    static const TempGameFolder& Folder() { return *folder_; }

private:
    static inline std::unique_ptr<TempGameFolder> folder_;
};

// Puts the player at a node as the game does: the area's location file is read into the ahead table when the
// area changes, so that turning and stepping from there follow the right area's records.
void PlacePlayer(int16_t world, int16_t position, int16_t heading);

// A new game under way as a player finds it after the new-game flow: the main menu gone, the slide off (pictures
// change at once) and the zip-to menu pinned.
void StartPlaying();

// Puts the player at a node and shows it: its picture and its hot spots, as arriving there does.
void StandAt(int16_t world, int16_t position, int16_t heading);

// The current area's ahead table, position by position and heading by heading.
std::array<int16_t, 16 * 8> AheadTable();

// Whether the game places the panel hot spot at a node, by its own placement table.
bool HasPanelHotSpot(int16_t world, int16_t position, int16_t heading);

// The entries of the main window's zip-to menu that are offered (visible), by index.
std::set<int> ZipEntriesShown();
