#pragma once

#include <QString>

#include <cstdint>

// Which picture stands for a node: the folder and file name follow the area, the heading and the
// progress of the game (lights, plant, water, doors).
namespace engine {

// The progress flags that choose between a node's pictures.
struct PictureFlags {
    bool emergencyLights = false;
    bool powerPlantOn = false;
    int16_t waterState = 0;  // 0 ice, 1 water, 2 drained
    bool transportDoorOpen = false;
    bool transporterOn = false;
    bool holoDoorVisible = false;
    bool doorMelted = false;

    bool operator==(const PictureFlags&) const = default;
};

// The letter of a heading in picture names (1 N "a", 2 E "c", 3 S "b", 4 W "d", 5..8 "e".."h");
// empty outside 1 to 8.
QString HeadingLetter(int16_t heading);

// The picture of a node relative to the game folder, as the game writes it: "hallo\firsto5a.CRJ".
// An area outside 1 to 12 has no folder and stem, a heading outside 1 to 8 no letter.
QString NodePicturePath(int16_t world, int16_t position, int16_t heading, const PictureFlags& flags);

}  // namespace engine
