/*
 * Loads the demo world's walkable layout from the game data and plans every node picture that
 * layout needs. Load reads each area's location file into records of eight ahead entries, then
 * applies the unpictured list as a per-heading mask that HasPicture consults. PlanNodePictures
 * walks every area, position and heading that HasPicture accepts and crosses each with every
 * combination of progress flags. It gathers the pictures by path, so each path is planned once
 * with the hot-spot marks of every combination that shows it. Load must come first, since
 * Positions and HasPicture read only what it filled in.
 */
#include "tools/gamefolder/DemoWorld.h"

#include "engine/HotSpots.h"
#include "engine/Node.h"
#include "engine/NodePictures.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "platform/VbError.h"
#include "tools/gamefolder/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace gamefolder {

namespace {

// Indexed by heading minus one: HeadingName adds nothing back, while Load uses the zero-based
// index from indexOf directly on the unpictured mask.
const QStringList kHeadingNames = {QStringLiteral("N"),  QStringLiteral("E"),  QStringLiteral("S"),
                                   QStringLiteral("W"),  QStringLiteral("NE"), QStringLiteral("SE"),
                                   QStringLiteral("SW"), QStringLiteral("NW")};

// The game's reading: records of eight entries, each followed by a separator line that may be missing at the end.
std::vector<DemoWorld::Record> ReadLocationFile(const QString& path)
{
    std::vector<DemoWorld::Record> records;
    try {
        vb::TextFileReader file(path);
        while (!file.Eof()) {
            // Checked before a record is added, so a file of exactly sixteen records reaches Eof
            // cleanly and only a seventeenth raises the error.
            if (records.size() == DemoWorld::kPositions)
                throw GenerateError(QStringLiteral("%1 holds more than %2 records").arg(path).arg(DemoWorld::kPositions));
            // emplace_back with no arguments value-initialises the array, so entries start at zero
            // before they are read.
            DemoWorld::Record& record = records.emplace_back();
            for (int16_t& entry : record)
                entry = file.ReadInteger();
            // The separator is read only when more text follows, so a last record without its
            // separator line is accepted.
            if (!file.Eof())
                file.LineInput();
        }
    } catch (const vb::VbError& error) {
        // The failing record was already added, so the count is its one-based number: an error
        // inside the third record reads "record 3".
        throw GenerateError(QStringLiteral("%1, record %2: %3").arg(path).arg(records.size()).arg(error.description()));
    }
    return records;
}

PictureMark HotSpotMark(const engine::HotSpotPlacement& placement)
{
    struct Look {
        const char* label;
        QColor colour;
    };
    static const std::map<engine::HotSpotControl, Look> kLooks = {
        {engine::HotSpotControl::Panel, {"panel", QColor(255, 214, 0)}},
        {engine::HotSpotControl::Red, {"red", QColor(255, 48, 48)}},
        {engine::HotSpotControl::Blue, {"blue", QColor(64, 128, 255)}},
        {engine::HotSpotControl::Green, {"green", QColor(48, 220, 72)}},
    };
    // at() throws std::out_of_range for a control missing from kLooks.
    const Look& look = kLooks.at(placement.control);
    const engine::TwipsRect& twips = placement.rect;
    // Each twips field is converted on its own, so width and height are rounded independently of
    // left and top.
    return {QRect(vb::TwipsToPixels(twips.left), vb::TwipsToPixels(twips.top), vb::TwipsToPixels(twips.width),
                  vb::TwipsToPixels(twips.height)),
            QString::fromLatin1(look.label), look.colour};
}

// The hot spots the node shows under the progress the picture stands for. Whether bad endings are allowed is no
// part of a picture's name, so a spot that needs them is marked as though they were: the ship's mark shows in
// every game, its hot spot only with bad endings.
void AddHotSpotMarks(std::vector<PictureMark>& marks, int16_t area, int16_t position, int16_t heading,
                     const engine::PictureFlags& flags)
{
    // Both passes add to the same list, giving the union of the spots shown with and without bad
    // endings.
    for (const bool badEndings : {false, true})
        for (const engine::HotSpotPlacement& placement : engine::HotSpotsAt(
                 area, position, heading, {badEndings, flags.waterState, flags.transportDoorOpen})) {
            const PictureMark mark = HotSpotMark(placement);
            // A spot present in both passes produces an equal mark, so this keeps a single copy.
            if (std::find(marks.begin(), marks.end(), mark) == marks.end())
                marks.push_back(mark);
        }
}

// The communications desk is the picture of the node it is used from, with the desk's texts laid over it; its
// buttons are the node's own, so the picture keeps their marks.
constexpr engine::Node kCommunicationsDesk = {9, 1, 4};

int16_t AreaByName(const QString& name)
{
    const qsizetype index = DemoWorld::AreaNames().indexOf(name);
    // Areas are one-based: "hall" sits at index 2 and gives area 3, and an unknown name gives 0,
    // which Load reports.
    return index < 0 ? int16_t{0} : static_cast<int16_t>(index + 1);
}

}  // namespace

const QStringList& DemoWorld::AreaNames()
{
    static const QStringList names = {
        QStringLiteral("crater"), QStringLiteral("canyon"), QStringLiteral("hall"),   QStringLiteral("lunch"),
        QStringLiteral("power"),  QStringLiteral("books"),  QStringLiteral("lab"),    QStringLiteral("tunnel"),
        QStringLiteral("blue"),   QStringLiteral("heater"), QStringLiteral("worm"),   QStringLiteral("transport")};
    return names;
}

QString DemoWorld::HeadingName(int16_t heading)
{
    // Any heading outside 1 to 8 gives an empty string.
    return heading >= 1 && heading <= kHeadings ? kHeadingNames[heading - 1] : QString();
}

DemoWorld DemoWorld::Load(const QString& dataDir)
{
    DemoWorld world;
    // With no data folder every area has no positions, so HasPicture is false everywhere and
    // nothing is planned.
    if (dataDir.isEmpty())
        return world;
    const QDir data(dataDir);
    for (int16_t area = 1; area <= kAreas; ++area) {
        const QString path = data.filePath(QStringLiteral("location/%1.txt").arg(AreaNames()[area - 1]));
        if (!QFileInfo::exists(path))
            continue;
        Area& target = world.areas_[static_cast<size_t>(area - 1)];
        target.records = ReadLocationFile(path);
        // One all-false row per record, so every heading starts pictured; the list below indexes
        // these rows, so they must exist first.
        target.unpictured.assign(target.records.size(), {});
    }

    const QString listPath = data.filePath(QStringLiteral("%1/%2").arg(kGeneratorDataFolder, kUnpicturedFile));
    QFile list(listPath);
    // Without the list, every heading of every existing position keeps its picture.
    if (!list.exists())
        return world;
    if (!list.open(QIODevice::ReadOnly))
        throw GenerateError(QStringLiteral("cannot read %1: %2").arg(listPath, list.errorString()));

    // "5" captures only the first group, giving 5 to 5; "1-14" gives 1 to 14.
    static const QRegularExpression kPositions(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
    int lineNumber = 0;
    while (!list.atEnd()) {
        ++lineNumber;
        // trimmed() also drops the line ending that readLine keeps.
        const QString line = QString::fromLatin1(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // fail always throws, so nothing after a failing check runs.
        const auto fail = [&](const QString& why) {
            throw GenerateError(QStringLiteral("%1, line %2: %3").arg(listPath).arg(lineNumber).arg(why));
        };

        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        // A trimmed, non-empty line splits into at least one word, so front() is valid.
        const int16_t area = AreaByName(words.front());
        if (area == 0)
            fail(QStringLiteral("no area is called \"%1\"").arg(words.front()));
        // A default match has no match, so a line of one word fails the check below.
        const QRegularExpressionMatch range = words.size() > 1 ? kPositions.match(words[1]) : QRegularExpressionMatch();
        if (words.size() < 3 || !range.hasMatch())
            fail(QStringLiteral("expected an area, positions and headings"));
        Area& target = world.areas_[static_cast<size_t>(area - 1)];
        const int first = range.captured(1).toInt();
        const int last = range.captured(2).isEmpty() ? first : range.captured(2).toInt();
        // Bounded by the records loaded: an area without a location file has none, so any range
        // there fails, and "crater 12-15" fails when crater has 14 records.
        if (first < 1 || last < first || last > static_cast<int>(target.records.size()))
            fail(QStringLiteral("%1 has no positions %2").arg(words.front(), words[1]));
        for (qsizetype i = 2; i < words.size(); ++i) {
            const qsizetype heading = kHeadingNames.indexOf(words[i]);
            if (heading < 0)
                fail(QStringLiteral("\"%1\" is no heading").arg(words[i]));
            // Listing a node twice only sets the same flag again.
            for (int position = first; position <= last; ++position)
                target.unpictured[static_cast<size_t>(position - 1)][static_cast<size_t>(heading)] = true;
        }
    }
    return world;
}

int16_t DemoWorld::Positions(int16_t area) const
{
    // at() throws std::out_of_range for an area outside 1 to 12; an area without a location file
    // gives 0.
    return static_cast<int16_t>(areas_.at(static_cast<size_t>(area - 1)).records.size());
}

const DemoWorld::Record& DemoWorld::Ahead(int16_t area, int16_t position) const
{
    // Both indices are one-based and checked by at(), which throws std::out_of_range outside the
    // loaded records.
    return areas_.at(static_cast<size_t>(area - 1)).records.at(static_cast<size_t>(position - 1));
}

bool DemoWorld::HasPicture(int16_t area, int16_t position, int16_t heading) const
{
    // Short-circuiting calls Positions only after the area is known to be in range.
    if (area < 1 || area > kAreas || position < 1 || position > Positions(area) || heading < 1 || heading > kHeadings)
        return false;
    return !areas_[static_cast<size_t>(area - 1)]
                .unpictured[static_cast<size_t>(position - 1)][static_cast<size_t>(heading - 1)];
}

std::vector<PlannedPicture> PlanNodePictures(const DemoWorld& world)
{
    // Every combination of the progress flags, so that no folder of any variant or override is missed.
    std::vector<engine::PictureFlags> variants;
    // 2 × 2 × 3 × 2 × 2 × 2 × 2 = 192 combinations; the braced list fills PictureFlags in its
    // declaration order.
    for (const bool lights : {false, true})
        for (const bool plant : {false, true})
            for (const int16_t water : {int16_t{0}, int16_t{1}, int16_t{2}})
                for (const bool door : {false, true})
                    for (const bool transporter : {false, true})
                        for (const bool holo : {false, true})
                            for (const bool melted : {false, true})
                                variants.push_back({lights, plant, water, door, transporter, holo, melted});

    // Keyed by path, which gives one entry per path and the path order of the result.
    std::map<QString, PlannedPicture> pictures;
    for (int16_t area = 1; area <= DemoWorld::kAreas; ++area)
        for (int16_t position = 1; position <= world.Positions(area); ++position)
            for (int16_t heading = 1; heading <= DemoWorld::kHeadings; ++heading) {
                if (!world.HasPicture(area, position, heading))
                    continue;
                const QString node = QStringLiteral("%1 %2 %3")
                                         .arg(DemoWorld::AreaNames()[area - 1])
                                         .arg(position)
                                         .arg(DemoWorld::HeadingName(heading));
                // Node {9, 1, 4} is "blue 1 W".
                const bool writtenOn = engine::Node{area, position, heading} == kCommunicationsDesk;
                for (const engine::PictureFlags& flags : variants) {
                    const QString path = engine::NodePicturePath(area, position, heading, flags);
                    // The first line of each planned picture is the node that claimed the path,
                    // which the check below compares.
                    const auto [where, added] = pictures.try_emplace(path, PlannedPicture{path, {node, path}, {}, {}});
                    // Different flags at one node may share a path and merge, but two nodes
                    // sharing a path is an error.
                    if (!added && where->second.lines.front() != node)
                        throw GenerateError(
                            QStringLiteral("%1 and %2 both show %3").arg(where->second.lines.front(), node, path));
                    // Marks accumulate over every flag combination that yields this path.
                    AddHotSpotMarks(where->second.marks, area, position, heading, flags);
                    if (writtenOn)
                        where->second.scene =
                            flags.emergencyLights ? Background::DeskUnderEmergencyLights : Background::Desk;
                }
            }

    std::vector<PlannedPicture> plan;
    plan.reserve(pictures.size());
    // The map is discarded afterwards, so its pictures are moved out.
    for (auto& [path, picture] : pictures)
        plan.push_back(std::move(picture));
    return plan;
}

}  // namespace gamefolder
