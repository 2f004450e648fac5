/*
 * Checks the mapping from an area number, position, heading and progress flags to the relative
 * picture path for a node. A path is a folder and a stem picked by area and flags, then the
 * position, a heading letter and ".CRJ". Heading 1 is letter a, 2 is c, 3 is b, 4 is d, and 5 to 8
 * are e to h. Per-node override groups replace the folder and stem at listed nodes, but only under
 * their own condition. Each test builds flags with small helpers and compares whole path strings.
 */
#include "engine/NodePictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::NodePicturePath;
using engine::PictureFlags;

// Sets only the emergency lights; every other flag keeps its default.
PictureFlags Lights()
{
    PictureFlags flags;
    flags.emergencyLights = true;
    return flags;
}

// Sets only the power plant; lights stay off.
PictureFlags Plant()
{
    PictureFlags flags;
    flags.powerPlantOn = true;
    return flags;
}

// Water state 0 is ice, 1 is water and 2 is drained, as the case names below use them.
PictureFlags Worm(bool doorOpen, bool transporterOn, int16_t water = 0)
{
    PictureFlags flags;
    flags.transportDoorOpen = doorOpen;
    flags.transporterOn = transporterOn;
    flags.waterState = water;
    return flags;
}

// Always marks the holographic door as visible; only lights and water vary.
PictureFlags Holo(bool lights, int16_t water = 0)
{
    PictureFlags flags;
    flags.holoDoorVisible = true;
    flags.emergencyLights = lights;
    flags.waterState = water;
    return flags;
}

// Lights on with the given water state, which the heater area and its override group look at.
PictureFlags HeaterLit(int16_t water)
{
    PictureFlags flags = Lights();
    flags.waterState = water;
    return flags;
}

// Marks the door as melted, which moves the tunnel area off its pre-melt override pictures.
PictureFlags Melted(bool lights)
{
    PictureFlags flags;
    flags.doorMelted = true;
    flags.emergencyLights = lights;
    return flags;
}

// One expected path for one node under one set of flags; what names the case in failure output.
struct PictureCase {
    const char* what;
    int16_t world, position, heading;
    PictureFlags flags;
    const char* path;
};

TEST(NodePictures, PathFollowsAreaHeadingAndProgress)
{
    // The cases check the priority between flags as well as the layout, for example lights beating
    // the plant in area 5, and a heading or area out of range dropping the letter or folder.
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
    // Each case is compared as a std::string so a mismatch prints both full paths.
    for (const PictureCase& c : cases)
        EXPECT_EQ(NodePicturePath(c.world, c.position, c.heading, c.flags).toStdString(), std::string(c.path))
            << c.what;
}

// The folder and stem of every area under each of its conditions, at a node that no override group lists, and
// the letter of every heading.
TEST(NodePictures, EveryAreaHasItsFolderAndStem)
{
    // Lights and plant together check areas whose folder ignores the flags, and area 5, where the
    // lights take priority.
    PictureFlags plantAndLights = Lights();
    plantAndLights.powerPlantOn = true;
    struct BaseCase {
        int16_t world;
        PictureFlags flags;
        const char* folderAndStem;
    };
    // Position 3 heading 2 is chosen because no override group lists it, so each result is the
    // area's base folder and stem followed by "3c.CRJ".
    const BaseCase cases[] = {
        {1, {}, "crater\\crater"},           {1, plantAndLights, "crater\\crater"},
        {2, Lights(), "canyonf\\canyonf"},   {2, Plant(), "canyono\\canyono"},
        {3, Lights(), "hallf\\hallf"},       {3, {}, "hallo\\firsto"},
        {4, Lights(), "lunchf\\lunch"},      {4, Plant(), "luncho\\luncho"},
        {5, plantAndLights, "powerf\\power"}, {5, Plant(), "powere\\powere"},
        {5, {}, "powero\\powero"},           {6, {}, "booksf\\book"},
        {6, plantAndLights, "booksf\\book"}, {7, Lights(), "labf\\upperf"},
        {7, {}, "labo\\uppero"},             {8, Lights(), "tunnelof\\lower"},
        {8, {}, "tunneloo\\lowero"},         {9, Lights(), "bluecf\\blue"},
        {9, {}, "blueco\\blueo"},            {10, Lights(), "heaterf\\heater"},
        {10, {}, "heatero\\heatero"},        {11, Worm(false, false, 0), "wormice\\wormi"},
        {11, Worm(false, false, 1), "wormw\\wormw"}, {11, Worm(false, false, 2), "wormd\\worm"},
        {12, {}, "wormdo\\trans"},           {12, plantAndLights, "wormdo\\trans"},
    };
    for (const BaseCase& c : cases)
        EXPECT_EQ(NodePicturePath(c.world, 3, 2, c.flags).toStdString(), std::string(c.folderAndStem) + "3c.CRJ")
            << "area " << c.world << ": " << c.folderAndStem;

    // Indexed by heading minus one; headings 2 and 3 swap letters, c and b.
    const char* letters[] = {"a", "c", "b", "d", "e", "f", "g", "h"};
    for (int16_t heading = 1; heading <= 8; ++heading)
        EXPECT_EQ(NodePicturePath(7, 12, heading, {}).toStdString(),
                  std::string("labo\\uppero12") + letters[heading - 1] + ".CRJ")
            << "heading " << heading;
}

// Every name of every override group, under progress at which that group has the last word.
TEST(NodePictures, EveryOverrideGroupNamesItsPictures)
{
    // One listed node of a group and the name expected there, without the extension.
    struct Entry {
        int16_t position, heading;
        const char* name;
    };
    // A group is applied at its area under the one set of flags that makes it hold.
    struct Group {
        const char* group;
        int16_t world;
        PictureFlags flags;
        std::vector<Entry> entries;
    };
    PictureFlags doorOpen = Worm(true, false);
    PictureFlags doorOpenTransporterOn = Worm(true, true);
    PictureFlags transporterOn = Worm(false, true);
    PictureFlags meltedOffLit = Lights();
    PictureFlags holoLit = Holo(true);
    PictureFlags heaterWater = HeaterLit(1);
    const std::vector<Group> groups = {
        {"A", 3, Plant(),
         {{1, 1, "hallm\\firstm1a"}, {2, 1, "hallm\\firstm2a"}, {3, 1, "hallm\\firstm3a"},
          {4, 1, "hallm\\firstm4a"}, {5, 1, "hallm\\firstm5a"}, {6, 1, "hallm\\firstm6a"},
          {7, 1, "hallm\\firstm7a"}, {8, 2, "hallm\\firstm8c"}, {9, 1, "hallm\\firstm9a"},
          {10, 1, "hallm\\firstm10a"}, {11, 2, "hallm\\firstm11c"}, {12, 2, "hallm\\firstm12c"},
          {13, 1, "hallm\\firstm13a"}, {13, 2, "hallm\\firstm13c"}, {13, 3, "hallm\\firstm13b"}}},
        {"B", 2, Plant(),
         {{11, 1, "hallm\\canyonm11a"}, {8, 1, "hallm\\canyonm8a"}, {9, 1, "hallm\\canyonm9a"},
          {13, 1, "hallm\\canyonm13a"}}},
        {"C", 7, Plant(), {{1, 3, "hallm\\uppermo1b"}, {7, 2, "hallm\\uppermo7c"}, {8, 2, "hallm\\uppermo8c"}}},
        {"D", 12, transporterOn,
         {{1, 4, "wormdoo\\transo1d"}, {2, 4, "wormdoo\\transo2d"}, {3, 1, "wormdoo\\transo3a"},
          {3, 4, "wormdoo\\transo3d"}, {4, 4, "wormdoo\\transo4d"}, {5, 3, "wormdoo\\transo5b"},
          {5, 4, "wormdoo\\transo5d"}}},
        {"E", 11, doorOpen,
         {{1, 1, "wormdo\\wormtf1a"}, {6, 2, "wormdo\\wormtf6c"}, {7, 2, "wormdo\\wormtf7c"},
          {10, 1, "wormdo\\wormtf10a"}, {11, 2, "wormdo\\wormtf11c"}, {12, 2, "wormdo\\wormtf12c"},
          {13, 2, "wormdo\\wormtf13c"}}},
        {"E2", 11, doorOpen,
         {{2, 1, "wormdo\\wormtf2a"}, {3, 1, "wormdo\\wormtf3a"}, {4, 1, "wormdo\\wormtf4a"},
          {5, 1, "wormdo\\wormtf5a"}, {7, 1, "wormdo\\wormtf7a"}, {8, 1, "wormdo\\wormtf8a"},
          {9, 1, "wormdo\\wormtf9a"}, {11, 1, "wormdo\\wormtf11a"}}},
        {"E3", 11, doorOpenTransporterOn,
         {{1, 1, "wormdoo\\wormto1a"}, {2, 1, "wormdoo\\wormto2a"}, {3, 1, "wormdoo\\wormto3a"},
          {4, 1, "wormdoo\\wormto4a"}, {5, 1, "wormdoo\\wormto5a"}, {7, 1, "wormdoo\\wormto7a"},
          {8, 1, "wormdoo\\wormto8a"}, {9, 1, "wormdoo\\wormto9a"}, {11, 1, "wormdoo\\wormto11a"}}},
        {"F", 11, transporterOn,
         {{6, 1, "wormdoo\\wormto6a"}, {12, 1, "wormdoo\\wormto12a"}, {13, 1, "wormdoo\\wormto13a"}}},
        {"F, door open", 11, doorOpenTransporterOn,
         {{6, 1, "wormdoo\\wormto6a"}, {12, 1, "wormdoo\\wormto12a"}, {13, 1, "wormdoo\\wormto13a"}}},
        {"G, lights off", 8, {},
         {{8, 3, "tunnelco\\lowerco8b"}, {9, 2, "tunnelco\\lowerco9c"}, {10, 2, "tunnelco\\lowerco10c"},
          {11, 1, "tunnelco\\lowerco11a"}, {13, 1, "tunnelco\\lowerco13a"}, {15, 4, "tunnelco\\lowerco15d"},
          {14, 4, "tunnelco\\lowerco14d"}}},
        {"G, lights on", 8, meltedOffLit,
         {{8, 3, "tunnelcf\\lowercf8b"}, {9, 2, "tunnelcf\\lowercf9c"}, {10, 2, "tunnelcf\\lowercf10c"},
          {11, 1, "tunnelcf\\lowercf11a"}, {13, 1, "tunnelcf\\lowercf13a"}, {15, 4, "tunnelcf\\lowercf15d"},
          {14, 4, "tunnelcf\\lowercf14d"}}},
        {"H, lights off", 9, Holo(false),
         {{1, 1, "blueoo\\blueoo1a"}, {2, 1, "blueoo\\blueoo2a"}, {3, 4, "blueoo\\blueoo3d"},
          {4, 4, "blueoo\\blueoo4d"}, {5, 4, "blueoo\\blueoo5d"}, {6, 1, "blueoo\\blueoo6a"},
          {6, 2, "blueoo\\blueoo6c"}, {6, 3, "blueoo\\blueoo6b"}, {6, 4, "blueoo\\blueoo6d"},
          {6, 5, "blueoo\\blueoo6e"}, {6, 6, "blueoo\\blueoo6f"}, {6, 7, "blueoo\\blueoo6g"},
          {6, 8, "blueoo\\blueoo6h"}}},
        {"H, lights on", 9, holoLit,
         {{1, 1, "blueof\\blueof1a"}, {2, 1, "blueof\\blueof2a"}, {3, 4, "blueof\\blueof3d"},
          {4, 4, "blueof\\blueof4d"}, {5, 4, "blueof\\blueof5d"}, {6, 1, "blueof\\blueof6a"},
          {6, 2, "blueof\\blueof6c"}, {6, 3, "blueof\\blueof6b"}, {6, 4, "blueof\\blueof6d"},
          {6, 5, "blueof\\blueof6e"}, {6, 6, "blueof\\blueof6f"}, {6, 7, "blueof\\blueof6g"},
          {6, 8, "blueof\\blueof6h"}}},
        {"I, ice", 10, HeaterLit(0),
         {{1, 1, "heaterw\\heaterw1a"}, {2, 1, "heaterw\\heaterw2a"}, {3, 1, "heaterw\\heaterw3a"},
          {4, 1, "heaterw\\heaterw4a"}, {5, 1, "heaterw\\heaterw5a"}, {6, 1, "heaterw\\heaterw6a"},
          {7, 1, "heaterw\\heaterw7a"}, {8, 1, "heaterw\\heateri8a"}}},
        {"I, water", 10, heaterWater,
         {{1, 1, "heaterw\\heaterw1a"}, {7, 1, "heaterw\\heaterw7a"}, {8, 1, "heaterw\\heaterw8a"}}},
        {"J", 11, Worm(false, true, 2),
         {{1, 1, "wormdoo\\wormtc1a"}, {2, 1, "wormdoo\\wormtc2a"}, {3, 1, "wormdoo\\wormtc3a"},
          {4, 1, "wormdoo\\wormtc4a"}, {5, 1, "wormdoo\\wormtc5a"}, {7, 1, "wormdoo\\wormtc7a"},
          {8, 1, "wormdoo\\wormtc8a"}, {9, 1, "wormdoo\\wormtc9a"}, {11, 1, "wormdoo\\wormtc11a"}}},
        {"K", 9, Holo(true, 2), {{1, 1, "heaterw\\blueofw1a"}, {6, 1, "heaterw\\blueofw6a"}}},
    };
    // Every entry must produce its name plus ".CRJ"; the failure message names the group and the
    // node.
    for (const Group& group : groups)
        for (const Entry& entry : group.entries)
            EXPECT_EQ(NodePicturePath(group.world, entry.position, entry.heading, group.flags).toStdString(),
                      std::string(entry.name) + ".CRJ")
                << "group " << group.group << " at (" << entry.position << "," << entry.heading << ")";

    // Each group holds only under its condition: the same nodes fall back to the area's own pictures.
    struct Outside {
        // A node from one group, flags under which the group does not hold, and the base path
        // expected instead.
        const char* what;
        int16_t world, position, heading;
        PictureFlags flags;
        const char* path;
    };
    // Plant and lights together: hall group A and lab group C need the plant, but the lights win
    // and give the lit base folder.
    PictureFlags plantLit = Plant();
    plantLit.emergencyLights = true;
    // Each case takes a node listed in its group and changes one condition, for example a melted
    // door for G, no lights for I, or ice instead of drained for K.
    const Outside outside[] = {
        {"A under the lights", 3, 1, 1, plantLit, "hallf\\hallf1a.CRJ"},
        {"B without the plant", 2, 11, 1, {}, "canyono\\canyono11a.CRJ"},
        {"C under the lights", 7, 1, 3, plantLit, "labf\\upperf1b.CRJ"},
        {"D with the transporter off", 12, 1, 4, {}, "wormdo\\trans1d.CRJ"},
        {"E with the door closed", 11, 10, 1, {}, "wormice\\wormi10a.CRJ"},
        {"G once melted", 8, 9, 2, Melted(true), "tunnelof\\lower9c.CRJ"},
        {"H without the holographic door", 9, 6, 4, Lights(), "bluecf\\blue6d.CRJ"},
        {"I at another heading", 10, 3, 2, HeaterLit(0), "heaterf\\heater3c.CRJ"},
        {"I without the lights", 10, 3, 1, Worm(false, false, 0), "heatero\\heatero3a.CRJ"},
        {"J with water", 11, 2, 1, Worm(false, true, 1), "wormw\\wormw2a.CRJ"},
        {"K with ice", 9, 1, 1, Holo(true, 0), "blueof\\blueof1a.CRJ"},
    };
    // Any match with the group's name instead of the base path would show the group holding
    // outside its condition.
    for (const Outside& c : outside)
        EXPECT_EQ(NodePicturePath(c.world, c.position, c.heading, c.flags).toStdString(), std::string(c.path))
            << c.what;
}

}  // namespace
