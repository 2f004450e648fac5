#pragma once

#include "engine/Node.h"

#include <array>
#include <cstdint>

// The places of the zip-to menu: one row an entry, so that a caption, its slot in the frame, its colour, where it
// leads and when it is offered cannot drift apart. By index of lblZip; the tops give the screen order.
namespace mainwindow {

enum class Floor { First, Basement };

struct ZipEntry {
    const char* caption;  // "&" marks the access letter
    int32_t top;          // twips inside the frame
    int32_t width;        // twips
    Floor floor;          // chooses the entry's colour at rest
    engine::Node target;  // where a click takes the player
    int16_t stage;        // the first stage of the game that offers it (frmMain.ManageZipMenu)
};

inline constexpr std::array<ZipEntry, 13> kZipEntries = {{
    {"FIRST FLOOR: Ca&feteria", 180, 2145, Floor::First, {3, 7, 2}, 0},
    {"FIRST FLOOR: Can&yon", 420, 1995, Floor::First, {2, 5, 1}, 0},
    {"BASEMENT: &Wormhole Laboratory", 2820, 3165, Floor::Basement, {11, 12, 1}, 4},
    {"BASEMENT: &Transporter Room", 3060, 2745, Floor::Basement, {12, 1, 4}, 5},
    {"BASEMENT: Lower Artilect &Lab", 1860, 2790, Floor::Basement, {8, 13, 1}, 1},
    {"BASEMENT: &Ice Tunnels", 2100, 2070, Floor::Basement, {8, 3, 2}, 2},
    {"BASEMENT: &Energy Storage Room", 2580, 3135, Floor::Basement, {10, 5, 4}, 3},
    {"BASEMENT: &Comm. Room", 2340, 2445, Floor::Basement, {9, 4, 4}, 2},
    {"FIRST FLOOR: Power Plant", 1380, 2400, Floor::First, {5, 5, 2}, 0},
    {"FIRST FLOOR: Upper &Artilect Lab", 1140, 2955, Floor::First, {7, 5, 2}, 0},
    {"FIRST FLOOR: &Secured Laboratory", 1620, 3105, Floor::First, {6, 1, 4}, 4},
    {"FIRST FLOOR: First Floor &Hallway", 900, 2925, Floor::First, {2, 11, 1}, 0},
    {"FIRST FLOOR: C&rater", 660, 1845, Floor::First, {1, 2, 3}, 0},
}};

// The wormhole laboratory's entry leads elsewhere while the room stands under water.
inline constexpr int16_t kWormholeLaboratoryEntry = 2;
inline constexpr engine::Node kWormholeLaboratoryFlooded = {11, 2, 4};

// An entry's colour at rest (&HBBGGRR).
uint32_t RestColour(const ZipEntry& entry);

// A jump: puts the player at `target`, reads its area's location file and shows its picture. A place without a
// picture still moves the player; the old picture stays. The node's hot spots are the caller's to place.
void JumpTo(const engine::Node& target);

}  // namespace mainwindow
