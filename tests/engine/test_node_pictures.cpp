/*
 * Checks NodePicturePath, which builds a picture's relative path from area, position, heading and
 * progress flags. The path is a folder chosen by area and flags, a backslash, a file stem, the
 * position number, a heading letter and ".CRJ". Each helper returns PictureFlags with only the
 * fields a case needs set. The table shows the letters: heading 1 is a, 2 is c, 3 is b, 4 is d, 7
 * is g and 8 is h. A heading outside 1 to 8 drops the letter, and an area outside 1 to 12 leaves
 * both folder and stem empty, as in "\\1a.CRJ".
 */
#include "engine/NodePictures.h"

#include <gtest/gtest.h>

namespace {

using engine::NodePicturePath;
using engine::PictureFlags;

// Emergency lights on, everything else at its default.
PictureFlags Lights()
{
    PictureFlags flags;
    flags.emergencyLights = true;
    return flags;
}

// Power plant on alone; the "lights win" case combines it with Lights to show that lights pick the
// folder.
PictureFlags Plant()
{
    PictureFlags flags;
    flags.powerPlantOn = true;
    return flags;
}

// Water defaults to 0, the iced state in the worm cases; 1 is water and 2 drained.
PictureFlags Worm(bool doorOpen, bool transporterOn, int16_t water = 0)
{
    PictureFlags flags;
    flags.transportDoorOpen = doorOpen;
    flags.transporterOn = transporterOn;
    flags.waterState = water;
    return flags;
}

// Always marks the holographic door visible; in area 9 at position 6, lit and drained, heading 1
// goes to the heater folder while heading 2 stays with blueof.
PictureFlags Holo(bool lights, int16_t water = 0)
{
    PictureFlags flags;
    flags.holoDoorVisible = true;
    flags.emergencyLights = lights;
    flags.waterState = water;
    return flags;
}

// Builds on Lights, so the heater cases are always lit and vary only the water state.
PictureFlags HeaterLit(int16_t water)
{
    PictureFlags flags = Lights();
    flags.waterState = water;
    return flags;
}

// With the door melted, area 8 switches from the tunnelco and tunnelcf folders to tunneloo.
PictureFlags Melted(bool lights)
{
    PictureFlags flags;
    flags.doorMelted = true;
    flags.emergencyLights = lights;
    return flags;
}

// The expected path is written with backslash separators and compared as a Latin-1 QString.
struct PictureCase {
    const char* what;
    int16_t world, position, heading;
    PictureFlags flags;
    const char* path;
};

TEST(NodePictures, PathFollowsAreaHeadingAndProgress)
{
    const PictureCase cases[] = {
        {"hall, all off", 3, 2, 1, {}, "hallo\\firsto2a.CRJ"},
        {"hall, lights", 3, 2, 1, Lights(), "hallf\\hallf2a.CRJ"},
        {"hall, plant on", 3, 2, 1, Plant(), "hallm\\firstm2a.CRJ"},
        {"hall 5 north", 3, 5, 1, {}, "hallo\\firsto5a.CRJ"},
        {"heading 3 is letter b", 8, 4, 3, {}, "tunneloo\\lowero4b.CRJ"},
        {"heading 2 is letter c", 1, 3, 2, {}, "crater\\crater3c.CRJ"},
        {"diagonals e to h", 1, 3, 8, {}, "crater\\crater3h.CRJ"},
        {"lights win over the plant", 5, 1, 2, [] { PictureFlags f = Lights(); f.powerPlantOn = true; return f; }(),
         "powerf\\power1c.CRJ"},
        {"power with the plant on", 5, 1, 2, Plant(), "powere\\powere1c.CRJ"},
        {"two-digit position", 8, 14, 1, Melted(false), "tunneloo\\lowero14a.CRJ"},
        {"worm ice", 11, 3, 3, {}, "wormice\\wormi3b.CRJ"},
        {"worm water", 11, 3, 3, Worm(false, false, 1), "wormw\\wormw3b.CRJ"},
        {"worm drained", 11, 3, 3, Worm(false, false, 2), "wormd\\worm3b.CRJ"},
        {"door open, transporter on", 11, 1, 1, Worm(true, true), "wormdoo\\wormto1a.CRJ"},
        {"door open, transporter off", 11, 1, 1, Worm(true, false), "wormdo\\wormtf1a.CRJ"},
        {"transporter on, door closed, not drained", 11, 6, 1, Worm(false, true), "wormdoo\\wormto6a.CRJ"},
        {"door closed, transporter on, drained", 11, 2, 1, Worm(false, true, 2), "wormdoo\\wormtc2a.CRJ"},
        {"transport room with the transporter on", 12, 5, 3, Worm(false, true), "wormdoo\\transo5b.CRJ"},
        {"transport room otherwise", 12, 5, 3, {}, "wormdo\\trans5b.CRJ"},
        {"holo door: position 6 follows the heading", 9, 6, 4, Holo(false), "blueoo\\blueoo6d.CRJ"},
        {"holo door lit, position 6", 9, 6, 7, Holo(true), "blueof\\blueof6g.CRJ"},
        {"holo door lit and drained", 9, 6, 1, Holo(true, 2), "heaterw\\blueofw6a.CRJ"},
        {"holo door lit and drained, other heading", 9, 6, 2, Holo(true, 2), "blueof\\blueof6c.CRJ"},
        {"blue without the holo door", 9, 1, 1, {}, "blueco\\blueo1a.CRJ"},
        {"heater lit, ice", 10, 8, 1, HeaterLit(0), "heaterw\\heateri8a.CRJ"},
        {"heater lit, water", 10, 8, 1, HeaterLit(1), "heaterw\\heaterw8a.CRJ"},
        {"heater lit, drained", 10, 8, 1, HeaterLit(2), "heaterf\\heater8a.CRJ"},
        {"heater lit, position 3", 10, 3, 1, HeaterLit(0), "heaterw\\heaterw3a.CRJ"},
        {"tunnel before the melt", 8, 8, 3, {}, "tunnelco\\lowerco8b.CRJ"},
        {"tunnel before the melt, lit", 8, 15, 4, Lights(), "tunnelcf\\lowercf15d.CRJ"},
        {"tunnel after the melt", 8, 8, 3, Melted(false), "tunneloo\\lowero8b.CRJ"},
        {"books", 6, 1, 4, {}, "booksf\\book1d.CRJ"},
        {"heading outside 1 to 8 has no letter", 1, 1, 9, {}, "crater\\crater1.CRJ"},
        {"area outside 1 to 12 has no folder", 13, 1, 1, {}, "\\1a.CRJ"},
    };
    // Each mismatch is reported with its case label, and the loop goes on through the remaining
    // cases.
    for (const PictureCase& c : cases)
        EXPECT_EQ(NodePicturePath(c.world, c.position, c.heading, c.flags), QString::fromLatin1(c.path)) << c.what;
}

}  // namespace
