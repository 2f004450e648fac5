#pragma once

#include "tools/gamefolder/Picture.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace gamefolder {

// The folder under the game data that only the generator reads; it is not copied into the game folder.
inline constexpr const char* kGeneratorDataFolder = "generator";

// Inside that folder: the headings that have no picture, so that turning skips them. Each line reads
// "<area name> <positions> <headings>", positions as "5" or "1-14", headings as N E S W NE SE SW NW;
// blank lines and lines starting with "#" are notes.
inline constexpr const char* kUnpicturedFile = "unpictured.txt";

// The walkable world of the demo game folder, as the game data describes it.
class DemoWorld {
public:
    static constexpr int16_t kAreas = 12;
    static constexpr int16_t kPositions = 16;
    static constexpr int16_t kHeadings = 8;

    // The ahead entries of one position, headings 1 to 8.
    using Record = std::array<int16_t, kHeadings>;

    // Reads the location files under `dataDir` the way the game does, and the list of headings without a picture.
    // An area without a location file has no positions. Throws GenerateError naming the file on malformed data.
    static DemoWorld Load(const QString& dataDir);

    // "crater", "canyon", ... for areas 1 to 12; their location files are "location\<name>.txt".
    static const QStringList& AreaNames();
    // "N", "E", "S", "W", "NE", "SE", "SW", "NW" for headings 1 to 8.
    static QString HeadingName(int16_t heading);

    // The number of records in the area's location file: positions 1 to this number exist.
    int16_t Positions(int16_t area) const;
    const Record& Ahead(int16_t area, int16_t position) const;

    // A node is pictured when its position exists and the heading is not listed as having no picture.
    bool HasPicture(int16_t area, int16_t position, int16_t heading) const;

private:
    struct Area {
        std::vector<Record> records;
        std::vector<std::array<bool, kHeadings>> unpictured;
    };
    std::array<Area, kAreas> areas_;
};

// Every picture the game can ask for at a pictured node of the world, under any progress of the game:
// each distinct path once, in path order, marked where the node's hot spots stand under any progress that
// shows that picture. The pictures a window lays its texts over are planned as plain scenes.
std::vector<PlannedPicture> PlanNodePictures(const DemoWorld& world);

}  // namespace gamefolder
