#include "engine/NodePictures.h"

#include <array>
#include <initializer_list>

namespace engine {

namespace {

constexpr const char* kPictureExtension = ".CRJ";

struct FolderAndStem {
    const char* folder;
    const char* stem;
};

// The base folder and stem of an area: the first condition of the area that holds counts.
FolderAndStem BaseFolderAndStem(int16_t world, const PictureFlags& flags)
{
    const bool lights = flags.emergencyLights;
    switch (world) {
    case 1: return {"crater", "crater"};
    case 2: return lights ? FolderAndStem{"canyonf", "canyonf"} : FolderAndStem{"canyono", "canyono"};
    case 3: return lights ? FolderAndStem{"hallf", "hallf"} : FolderAndStem{"hallo", "firsto"};
    case 4: return lights ? FolderAndStem{"lunchf", "lunch"} : FolderAndStem{"luncho", "luncho"};
    case 5:
        if (lights)
            return {"powerf", "power"};
        return flags.powerPlantOn ? FolderAndStem{"powere", "powere"} : FolderAndStem{"powero", "powero"};
    case 6: return {"booksf", "book"};
    case 7: return lights ? FolderAndStem{"labf", "upperf"} : FolderAndStem{"labo", "uppero"};
    case 8: return lights ? FolderAndStem{"tunnelof", "lower"} : FolderAndStem{"tunneloo", "lowero"};
    case 9: return lights ? FolderAndStem{"bluecf", "blue"} : FolderAndStem{"blueco", "blueo"};
    case 10: return lights ? FolderAndStem{"heaterf", "heater"} : FolderAndStem{"heatero", "heatero"};
    case 11:
        if (flags.waterState == 0)
            return {"wormice", "wormi"};
        return flags.waterState == 1 ? FolderAndStem{"wormw", "wormw"} : FolderAndStem{"wormd", "worm"};
    case 12: return {"wormdo", "trans"};
    default: return {"", ""};
    }
}

// A node of an override group: its position and heading, and the picture's name without extension.
struct Override {
    int16_t position;
    int16_t heading;
    const char* name;
};

// Where an override group lists the node, the name it gives; otherwise nothing.
const char* FindOverride(std::initializer_list<Override> group, int16_t position, int16_t heading)
{
    for (const Override& entry : group)
        if (entry.position == position && entry.heading == heading)
            return entry.name;
    return nullptr;
}

// The override groups in the order they are tested; a later group that also lists the node wins.
QString OverriddenName(int16_t world, int16_t position, int16_t heading, const PictureFlags& flags)
{
    const bool lights = flags.emergencyLights;
    const bool door = flags.transportDoorOpen;
    const bool transporter = flags.transporterOn;
    QString name;
    const auto apply = [&](bool condition, std::initializer_list<Override> group) {
        if (!condition)
            return;
        if (const char* found = FindOverride(group, position, heading))
            name = QString::fromLatin1(found);
    };

    // A: the hall with the plant on
    apply(flags.powerPlantOn && world == 3 && !lights,
          {{1, 1, "hallm\\firstm1a"}, {2, 1, "hallm\\firstm2a"}, {3, 1, "hallm\\firstm3a"},
           {4, 1, "hallm\\firstm4a"}, {5, 1, "hallm\\firstm5a"}, {6, 1, "hallm\\firstm6a"},
           {7, 1, "hallm\\firstm7a"}, {8, 2, "hallm\\firstm8c"}, {9, 1, "hallm\\firstm9a"},
           {10, 1, "hallm\\firstm10a"}, {11, 2, "hallm\\firstm11c"}, {12, 2, "hallm\\firstm12c"},
           {13, 1, "hallm\\firstm13a"}, {13, 2, "hallm\\firstm13c"}, {13, 3, "hallm\\firstm13b"}});
    // B: the canyon with the plant on
    apply(flags.powerPlantOn && world == 2 && !lights,
          {{11, 1, "hallm\\canyonm11a"}, {8, 1, "hallm\\canyonm8a"}, {9, 1, "hallm\\canyonm9a"},
           {13, 1, "hallm\\canyonm13a"}});
    // C: the lab with the plant on
    apply(flags.powerPlantOn && world == 7 && !lights,
          {{1, 3, "hallm\\uppermo1b"}, {7, 2, "hallm\\uppermo7c"}, {8, 2, "hallm\\uppermo8c"}});
    // D: the transport room with the transporter on
    apply(transporter && world == 12,
          {{1, 4, "wormdoo\\transo1d"}, {2, 4, "wormdoo\\transo2d"}, {3, 1, "wormdoo\\transo3a"},
           {3, 4, "wormdoo\\transo3d"}, {4, 4, "wormdoo\\transo4d"}, {5, 3, "wormdoo\\transo5b"},
           {5, 4, "wormdoo\\transo5d"}});
    // E, then E2 and E3 under the same condition: the wormhole laboratory with the transport door open
    apply(door && world == 11,
          {{1, 1, "wormdo\\wormtf1a"}, {6, 2, "wormdo\\wormtf6c"}, {7, 2, "wormdo\\wormtf7c"},
           {10, 1, "wormdo\\wormtf10a"}, {11, 2, "wormdo\\wormtf11c"}, {12, 2, "wormdo\\wormtf12c"},
           {13, 2, "wormdo\\wormtf13c"}});
    apply(door && world == 11 && !transporter,
          {{2, 1, "wormdo\\wormtf2a"}, {3, 1, "wormdo\\wormtf3a"}, {4, 1, "wormdo\\wormtf4a"},
           {5, 1, "wormdo\\wormtf5a"}, {7, 1, "wormdo\\wormtf7a"}, {8, 1, "wormdo\\wormtf8a"},
           {9, 1, "wormdo\\wormtf9a"}, {11, 1, "wormdo\\wormtf11a"}});
    apply(door && world == 11 && transporter,
          {{1, 1, "wormdoo\\wormto1a"}, {2, 1, "wormdoo\\wormto2a"}, {3, 1, "wormdoo\\wormto3a"},
           {4, 1, "wormdoo\\wormto4a"}, {5, 1, "wormdoo\\wormto5a"}, {7, 1, "wormdoo\\wormto7a"},
           {8, 1, "wormdoo\\wormto8a"}, {9, 1, "wormdoo\\wormto9a"}, {11, 1, "wormdoo\\wormto11a"}});
    // F: the wormhole laboratory with the transporter on, door either way
    apply(transporter && world == 11,
          {{6, 1, "wormdoo\\wormto6a"}, {12, 1, "wormdoo\\wormto12a"}, {13, 1, "wormdoo\\wormto13a"}});
    // G: the tunnel before the door is melted
    apply(!flags.doorMelted && world == 8 && !lights,
          {{8, 3, "tunnelco\\lowerco8b"}, {9, 2, "tunnelco\\lowerco9c"}, {10, 2, "tunnelco\\lowerco10c"},
           {11, 1, "tunnelco\\lowerco11a"}, {13, 1, "tunnelco\\lowerco13a"}, {15, 4, "tunnelco\\lowerco15d"},
           {14, 4, "tunnelco\\lowerco14d"}});
    apply(!flags.doorMelted && world == 8 && lights,
          {{8, 3, "tunnelcf\\lowercf8b"}, {9, 2, "tunnelcf\\lowercf9c"}, {10, 2, "tunnelcf\\lowercf10c"},
           {11, 1, "tunnelcf\\lowercf11a"}, {13, 1, "tunnelcf\\lowercf13a"}, {15, 4, "tunnelcf\\lowercf15d"},
           {14, 4, "tunnelcf\\lowercf14d"}});
    // H: the blue area with the holographic door shown; position 6 at every heading
    if (flags.holoDoorVisible && world == 9) {
        apply(!lights,
              {{1, 1, "blueoo\\blueoo1a"}, {2, 1, "blueoo\\blueoo2a"}, {3, 4, "blueoo\\blueoo3d"},
               {4, 4, "blueoo\\blueoo4d"}, {5, 4, "blueoo\\blueoo5d"}});
        apply(lights,
              {{1, 1, "blueof\\blueof1a"}, {2, 1, "blueof\\blueof2a"}, {3, 4, "blueof\\blueof3d"},
               {4, 4, "blueof\\blueof4d"}, {5, 4, "blueof\\blueof5d"}});
        if (position == 6)
            name = QString::fromLatin1(lights ? "blueof\\blueof6" : "blueoo\\blueoo6") + HeadingLetter(heading);
    }
    // I: the heater with water not yet drained, under emergency lights
    if (world == 10 && heading == 1 && flags.waterState < 2 && lights) {
        if (position >= 1 && position <= 7)
            name = QStringLiteral("heaterw\\heaterw%1a").arg(position);
        else if (position == 8)
            name = flags.waterState == 1 ? QStringLiteral("heaterw\\heaterw8a") : QStringLiteral("heaterw\\heateri8a");
    }
    // J: the wormhole laboratory, door closed, transporter on, water drained
    apply(!door && transporter && world == 11 && flags.waterState == 2,
          {{1, 1, "wormdoo\\wormtc1a"}, {2, 1, "wormdoo\\wormtc2a"}, {3, 1, "wormdoo\\wormtc3a"},
           {4, 1, "wormdoo\\wormtc4a"}, {5, 1, "wormdoo\\wormtc5a"}, {7, 1, "wormdoo\\wormtc7a"},
           {8, 1, "wormdoo\\wormtc8a"}, {9, 1, "wormdoo\\wormtc9a"}, {11, 1, "wormdoo\\wormtc11a"}});
    // K: the blue area under emergency lights, water drained, holographic door shown
    apply(lights && world == 9 && flags.waterState == 2 && flags.holoDoorVisible,
          {{1, 1, "heaterw\\blueofw1a"}, {6, 1, "heaterw\\blueofw6a"}});
    return name;
}

}  // namespace

QString HeadingLetter(int16_t heading)
{
    static constexpr std::array<const char*, 8> kLetters = {"a", "c", "b", "d", "e", "f", "g", "h"};
    if (heading < 1 || heading > 8)
        return {};
    return QString::fromLatin1(kLetters[static_cast<size_t>(heading - 1)]);
}

QString NodePicturePath(int16_t world, int16_t position, int16_t heading, const PictureFlags& flags)
{
    const QString overridden = OverriddenName(world, position, heading, flags);
    if (!overridden.isEmpty())
        return overridden + QLatin1String(kPictureExtension);
    const FolderAndStem base = BaseFolderAndStem(world, flags);
    return QString::fromLatin1(base.folder) + QLatin1Char('\\') + QString::fromLatin1(base.stem) +
           QString::number(position) + HeadingLetter(heading) + QLatin1String(kPictureExtension);
}

}  // namespace engine
