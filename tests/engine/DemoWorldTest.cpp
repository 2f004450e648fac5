/*
 * Walks the demo world as a player would and checks it. A temporary game folder is built once for
 * the suite. The game's own loader reads the twelve areas' location files into a copy of the ahead
 * table. The walk then goes breadth-first from (1,1,1), using the game's turns, exit checks and
 * image loading, plus the test's own tables for moves that do not follow the table. All results
 * sit in static members filled in SetUpTestSuite, so the tests only read them. The tests check the
 * line endings and sizes of the files, that every ahead entry and exit lands on a recorded node,
 * and that every named node and position is reached and has a picture for every progress
 * combination. The last test checks that walking left every picture file on disk unchanged.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "engine/NodePictures.h"
#include "platform/GamePaths.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempGameFolder.h"
#include "windows/ProcessState.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <compare>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

// The demo world as the game walks it: the game reads the location files of a generated game folder, takes its
// exits, turns, and shows every node's picture; the steps that do not read the ahead table are the test's own.
namespace {

// Ordered by area, then position, then heading through the defaulted comparison, which lets nodes
// be keys of std::set and compared with ==.
struct Node {
    int16_t area, position, heading;
    auto operator<=>(const Node&) const = default;
};

// Gives gtest failure messages a readable "(area,position,heading)".
std::ostream& operator<<(std::ostream& out, const Node& node)
{
    return out << "(" << node.area << "," << node.position << "," << node.heading << ")";
}

// Indexed by area minus 1, so the order must follow area numbers 1 to 12; area 1 reads
// location\crater.txt.
const char* const kAreaNames[] = {"crater", "canyon", "hall",   "lunch", "power", "books",
                                  "lab",    "tunnel", "blue",   "heater", "worm", "transport"};

// The exits between areas; every gate counts as open, since the story opens each one at some point.
const std::pair<Node, Node> kExits[] = {
    {{1, 7, 1}, {2, 10, 1}},  {{2, 10, 3}, {1, 7, 3}},  {{2, 12, 1}, {3, 2, 1}},   {{2, 12, 2}, {3, 3, 2}},
    {{2, 12, 4}, {3, 1, 4}},  {{3, 1, 3}, {2, 12, 3}},  {{3, 2, 3}, {2, 12, 3}},   {{3, 3, 3}, {2, 12, 3}},
    {{3, 7, 2}, {4, 1, 2}},   {{3, 13, 2}, {5, 1, 2}},  {{3, 11, 4}, {7, 1, 1}},   {{4, 1, 4}, {3, 7, 4}},
    {{4, 3, 4}, {3, 7, 4}},   {{4, 6, 4}, {3, 7, 4}},   {{5, 1, 4}, {3, 13, 4}},   {{7, 1, 3}, {3, 11, 2}},
    {{8, 2, 4}, {9, 5, 4}},   {{9, 5, 2}, {8, 2, 2}},   {{9, 6, 1}, {10, 1, 1}},   {{10, 1, 3}, {9, 6, 3}},
    {{10, 8, 1}, {11, 1, 4}}, {{11, 1, 2}, {10, 8, 3}}, {{11, 10, 1}, {12, 4, 1}}, {{12, 4, 3}, {11, 10, 3}},
};

// Steps that do not read the ahead table. The first two are taken under the emergency lights, which also force the
// ahead arrow on there; without the lights those nodes step by the table.
struct Hop {
    // The node the step leaves from and the node it lands on.
    Node from, to;
    // True where the step is always taken; false where it needs a nonzero ahead entry to show the
    // arrow.
    bool underLights;
};
const Hop kStepHops[] = {{{3, 4, 4}, {6, 1, 4}, true}, {{6, 1, 2}, {3, 4, 2}, true}, {{8, 3, 2}, {8, 4, 3}, false}};
// Each side of the door leads to the other side, not to where the table entry would point.
const std::pair<Node, Node> kThroughTheTunnelDoor[] = {{{8, 8, 3}, {8, 7, 1}}, {{8, 7, 3}, {8, 8, 1}}};
// Rides are added as extra moves; the node's table step is still taken as well.
const std::pair<Node, Node> kElevatorRides[] = {{{7, 9, 1}, {8, 14, 1}}, {{8, 14, 3}, {7, 9, 1}}};

// Nodes where the game steps without reading the table; the ahead arrow shows only where the entry is not 0.
const Node kStepsThatNeedTheArrow[] = {{8, 3, 2}, {8, 8, 3}, {8, 7, 3}, {12, 3, 1}, {9, 1, 1}, {11, 4, 4}};

// Every node the game names: hot spots, quick travel and the developer's jumps, elevator arrivals, the ship,
// the transporter and the vending machines. Exits and hops are added from their tables.
const Node kNamedNodes[] = {
    {1, 1, 1},   {1, 1, 3},   {2, 11, 2},  {2, 12, 3},  {3, 4, 4},  {3, 7, 3},   {3, 12, 4},  {3, 13, 3},
    {3, 11, 3},  {2, 9, 1},   {2, 11, 3},  {3, 6, 2},   {3, 13, 2}, {4, 1, 3},   {4, 1, 4},   {4, 6, 4},
    {5, 1, 3},   {5, 5, 2},   {6, 1, 2},   {6, 1, 3},   {7, 1, 4},  {7, 9, 1},   {8, 13, 1},  {8, 12, 1},
    {8, 14, 3},  {8, 8, 3},   {9, 1, 4},   {9, 3, 3},   {9, 2, 3},  {9, 1, 2},   {9, 4, 4},   {10, 3, 3},
    {10, 3, 2},  {10, 4, 1},  {10, 4, 3},  {10, 5, 1},  {10, 5, 4}, {10, 6, 3},  {10, 6, 2},  {11, 12, 1},
    {11, 10, 1}, {12, 1, 4},  {12, 1, 3},  {12, 2, 3},  {3, 7, 2},  {2, 5, 1},   {1, 2, 3},   {2, 11, 1},
    {7, 5, 2},   {6, 1, 4},   {8, 3, 2},   {11, 2, 4},  {8, 14, 1}, {12, 3, 1},  {3, 9, 1},   {10, 1, 1},
    {10, 8, 4},  {9, 1, 1},   {11, 4, 4},  {8, 7, 3},   {8, 8, 1},  {8, 7, 1},
};

// Where an ahead entry leads from a node: a position with the heading kept, or a code of position and heading.
Node StepTarget(const Node& from, int16_t entry)
{
    // An entry up to 100 is a plain position: entry 5 from (3,2,1) gives (3,5,1). Above 100, the
    // first digit is the position and the last digit is the heading: entry 134 gives position 1,
    // heading 4, in the same area.
    if (entry <= 100)
        return {from.area, entry, from.heading};
    const QString digits = QString::number(entry);
    return {from.area, static_cast<int16_t>(digits.front().digitValue()), static_cast<int16_t>(digits.back().digitValue())};
}

// Every combination of six flag bits (64) times three water states (0 to 2) gives 192 flag sets;
// bit 0 sets the first field, bit 1 the second, and bits 2 to 5 the fields after the water state.
std::vector<engine::PictureFlags> EveryProgress()
{
    std::vector<engine::PictureFlags> all;
    for (int bits = 0; bits < 64; ++bits)
        for (int16_t water = 0; water <= 2; ++water)
            all.push_back({(bits & 1) != 0, (bits & 2) != 0, water, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0,
                           (bits & 32) != 0});
    return all;
}

class DemoWorld : public ::testing::Test {
protected:
    using Record = std::array<int16_t, 8>;

    // Order matters: the file list and the picture bytes are taken before any game code runs, so
    // the last test compares against disk as it was generated. The start values are applied before
    // the location files are read, and the walk runs last, over the finished records.
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<TempGameFolder>();
        // Paths are kept relative with '/' separators, the form HasPicture converts the game's
        // paths to.
        QDirIterator it(folder_->path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files_.insert(QDir(folder_->path()).relativeFilePath(it.next()));
        picturesBefore_ = PictureBytes();

        ResetProcessState();
        vb::SetGameFolder(folder_->path());
        modGlobal.ApplyStartValues();
        for (int16_t area = 1; area <= 12; ++area)
            records_[area] = ReadLocationFile(area);
        reached_ = Walk();
    }

    // Clears the global game state and the shared sets so later suites start clean; the temporary
    // folder goes with the unique_ptr.
    static void TearDownTestSuite()
    {
        ResetProcessState();
        folder_.reset();
        files_.clear();
        records_.clear();
        reached_.clear();
        picturesBefore_.clear();
        unshown_.clear();
    }

    // Reads only .CRJ files. An unreadable file fails the current test but still records empty
    // bytes under its name.
    static std::map<QString, QByteArray> PictureBytes()
    {
        std::map<QString, QByteArray> bytes;
        for (const QString& name : files_) {
            if (!name.endsWith(QLatin1String(".CRJ")))
                continue;
            QFile file(QDir(folder_->path()).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            bytes[name] = file.readAll();
        }
        return bytes;
    }

    // Puts the game's player on the node; Show and ExitFrom both place the player first.
    static void Place(const Node& node) { PlacePlayer(node.area, node.position, node.heading); }

    // Shows a node through the game; false where the node has no picture.
    static bool Show(const Node& node)
    {
        Place(node);
        // The result of LoadImage is returned as is, so the walk relies on the game's own rule for
        // a missing picture.
        return modTransition.LoadImage();
    }

    // The area exit the game takes from a node, with every gate open, since the story opens each one.
    static std::optional<Node> ExitFrom(const Node& node)
    {
        Place(node);
        // The gates are forced open only around CheckNewLocation and then set to false, not to
        // their earlier values.
        modGlobal.blnHoloDoorVisible = modGlobal.blnEmergencyLights = modGlobal.blnTransportDoorOpen = true;
        modGlobal.CheckNewLocation();
        modGlobal.blnHoloDoorVisible = modGlobal.blnEmergencyLights = modGlobal.blnTransportDoorOpen = false;
        const Node now{modGlobal.intWorld, modGlobal.intPosition, modGlobal.intFacing};
        // If the game left the player where they were, the node has no exit.
        if (now == node)
            return std::nullopt;
        return now;
    }

    static QString LocationFile(int16_t area)
    {
        // With area 3 this gives the path of location\hall.txt inside the temporary folder.
        return folder_->file(QStringLiteral("location\\%1.txt").arg(QLatin1String(kAreaNames[area - 1])));
    }

    // The records of an area as the game reads them into its ahead table; a position whose entries are all 0
    // ends them, which the demo world never has inside an area.
    static std::vector<Record> ReadLocationFile(int16_t area)
    {
        modGlobal.LoadLocationFile(modGlobal.LocationFilePath(area));
        // intWorld is set to the area after each load.
        modGlobal.intWorld = area;
        std::vector<Record> records;
        // Reads at most 16 positions of 8 headings each and stops at the first record that is all
        // zeros, so the vector's size is the area's position count.
        for (int16_t position = 1; position <= 16; ++position) {
            Record record{};
            for (int16_t heading = 1; heading <= 8; ++heading)
                record[static_cast<size_t>(heading - 1)] = modGlobal.intAhead(position, heading);
            if (record == Record{})
                break;
            records.push_back(record);
        }
        return records;
    }

    static bool Exists(const Node& node)
    {
        const auto area = records_.find(node.area);
        // A node exists only if its area was read, its position is between 1 and the record count,
        // and its heading is between 1 and 8.
        return area != records_.end() && node.position >= 1 && node.position <= static_cast<int>(area->second.size()) &&
               node.heading >= 1 && node.heading <= 8;
    }

    static int16_t Ahead(const Node& node)
    {
        // at() throws for a missing area or position, so callers check Exists first.
        return records_.at(node.area).at(static_cast<size_t>(node.position - 1)).at(static_cast<size_t>(node.heading - 1));
    }

    static bool HasPicture(const Node& node, const engine::PictureFlags& flags = {})
    {
        // NodePicturePath gives backslash paths, but files_ holds '/' paths, hence the replace;
        // the default flags check the picture of the base progress.
        return files_.contains(
            engine::NodePicturePath(node.area, node.position, node.heading, flags).replace(u'\\', u'/'));
    }

    // Every node a player reaches from the start by turning, stepping, leaving areas and riding, with whatever
    // progress each move needs.
    static std::set<Node> Walk()
    {
        // Breadth-first over nodes; a node enters the queue only the first time it is inserted
        // into reached, so each node is expanded once.
        std::set<Node> reached;
        std::deque<Node> waiting = {{1, 1, 1}};
        const auto reach = [&](const Node& node) {
            if (reached.insert(node).second)
                waiting.push_back(node);
        };
        while (!waiting.empty()) {
            const Node node = waiting.front();
            waiting.pop_front();
            // Drops targets that fall outside the records, so Show and Ahead are never called on
            // them.
            if (!Exists(node))
                continue;
            // A node without a picture is still expanded; it is only noted for the test that
            // reports such nodes.
            if (!Show(node))
                unshown_.insert(node);

            // Each direction keeps turning, up to nine times, until a heading has a picture,
            // skipping blank headings as the game's turn does. If no try shows, the last heading
            // tried is reached anyway.
            for (const auto turn : {&ModGlobal::TurnLeft, &ModGlobal::TurnRight}) {
                Node turned = node;
                for (int tries = 0; tries < 9; ++tries) {
                    turned.heading = turn(turned.heading);
                    if (Show(turned))
                        break;
                }
                reach(turned);
            }

            for (const auto& [from, to] : kElevatorRides)
                if (from == node)
                    reach(to);

            // Read before the hops, because a hop taken without the lights depends on the entry
            // being nonzero.
            const int16_t entry = Ahead(node);
            bool byTheTable = true;
            for (const Hop& hop : kStepHops)
                if (hop.from == node) {
                    // Without the lights, a step needs the arrow, which shows only for an entry or an exit.
                    if (hop.underLights || entry != 0)
                        reach(hop.to);
                    // A hop under the lights still lets the table step run below; any other hop
                    // replaces the table step at that node.
                    byTheTable = hop.underLights;
                }
            if (!byTheTable)
                continue;
            // An entry of 0 means there is no step ahead, so only an area exit can leave from
            // here.
            if (entry == 0) {
                if (const std::optional<Node> exit = ExitFrom(node))
                    reach(*exit);
                continue;
            }
            const auto door = std::find_if(std::begin(kThroughTheTunnelDoor), std::end(kThroughTheTunnelDoor),
                                           [&](const auto& side) { return side.first == node; });
            // The tunnel door's sides override the table target; everywhere else the entry is
            // decoded by StepTarget.
            reach(door != std::end(kThroughTheTunnelDoor) ? door->second : StepTarget(node, entry));
        }
        return reached;
    }

    static std::set<Node> NamedNodes()
    {
        // The exits and tables add both their from and to nodes, so every end of every move must
        // be reached and pictured.
        std::set<Node> named(std::begin(kNamedNodes), std::end(kNamedNodes));
        for (const auto& [from, to] : kExits)
            named.insert({from, to});
        for (const Hop& hop : kStepHops)
            named.insert({hop.from, hop.to});
        for (const auto& [from, to] : kThroughTheTunnelDoor)
            named.insert({from, to});
        for (const auto& [from, to] : kElevatorRides)
            named.insert({from, to});
        return named;
    }

    // Shared by all tests of the suite; filled once in SetUpTestSuite and emptied in
    // TearDownTestSuite.
    static inline std::unique_ptr<TempGameFolder> folder_;
    static inline std::set<QString> files_;
    static inline std::map<int16_t, std::vector<Record>> records_;
    static inline std::set<Node> reached_;
    // Reached nodes for which the game's LoadImage returned false.
    static inline std::set<Node> unshown_;
    // Bytes of every .CRJ file, taken before the game touched the folder.
    static inline std::map<QString, QByteArray> picturesBefore_;
};

// Each area has 1 to 16 records. Counting every '\n' and every '\r' against "\r\n" makes sure no
// line ending is a lone LF or a lone CR.
TEST_F(DemoWorld, LocationFilesAreSmallWithCrLfLines)
{
    for (int16_t area = 1; area <= 12; ++area) {
        EXPECT_GE(records_[area].size(), 1u) << kAreaNames[area - 1];
        EXPECT_LE(records_[area].size(), 16u) << kAreaNames[area - 1];
        QFile file(LocationFile(area));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_EQ(content.count('\n'), content.count("\r\n")) << kAreaNames[area - 1];
        EXPECT_EQ(content.count('\r'), content.count("\r\n")) << kAreaNames[area - 1];
    }
}

TEST_F(DemoWorld, EveryAheadEntryLeadsToAPositionWithARecord)
{
    int codes = 0;
    for (const auto& [area, records] : records_)
        for (int16_t position = 1; position <= static_cast<int16_t>(records.size()); ++position)
            for (int16_t heading = 1; heading <= 8; ++heading) {
                const Node from{area, position, heading};
                const int16_t entry = Ahead(from);
                if (entry == 0)
                    continue;
                // Counts coded entries (over 100); the final check needs at least one, so the
                // heading-changing branch of StepTarget is tested.
                codes += entry > 100;
                EXPECT_GT(entry, 0) << from;
                EXPECT_TRUE(Exists(StepTarget(from, entry))) << from << " leads to " << StepTarget(from, entry);
            }
    EXPECT_GT(codes, 0) << "no step turns the player on the way";
}

TEST_F(DemoWorld, ExitsLeaveFromNodesWithoutAStepAndTheGameOwnStepsHaveTheirArrow)
{
    for (const auto& [from, to] : kExits) {
        ASSERT_TRUE(Exists(from)) << from;
        // The walk tries an exit only where the entry is 0, so a nonzero entry here would make the
        // exit unreachable.
        EXPECT_EQ(Ahead(from), 0) << "the exit at " << from << " is hidden by a step";
        EXPECT_TRUE(Exists(to)) << to;
    }
    for (const Node& node : kStepsThatNeedTheArrow) {
        ASSERT_TRUE(Exists(node)) << node;
        // These nodes step without the table, but the arrow still depends on a nonzero entry.
        EXPECT_NE(Ahead(node), 0) << "no ahead arrow at " << node;
    }
}

TEST_F(DemoWorld, EveryNamedNodeAndEveryPositionIsReachedOnFootFromTheStart)
{
    // Named nodes are checked with the base progress flags; the next test covers every flag
    // combination for reached nodes.
    for (const Node& node : NamedNodes()) {
        EXPECT_TRUE(reached_.contains(node)) << node << " cannot be reached";
        EXPECT_TRUE(HasPicture(node)) << node << " has no picture";
    }
    for (const Node& node : unshown_)
        ADD_FAILURE() << "the game shows no picture at " << node;
    // Collects (area, position) pairs, so a position counts as reached at any heading.
    std::set<std::pair<int16_t, int16_t>> positions;
    for (const Node& node : reached_)
        positions.insert({node.area, node.position});
    for (const auto& [area, records] : records_)
        for (int16_t position = 1; position <= static_cast<int16_t>(records.size()); ++position)
            EXPECT_TRUE(positions.contains({area, position})) << kAreaNames[area - 1] << " " << position << " is cut off";
}

TEST_F(DemoWorld, EveryReachedNodeHasItsPictureWhateverTheProgressAndTurnsSkipSomeHeadings)
{
    const std::vector<engine::PictureFlags> progress = EveryProgress();
    std::set<std::pair<int16_t, int16_t>> positions;
    for (const Node& node : reached_) {
        ASSERT_TRUE(Exists(node)) << node << " lies outside its area's records";
        positions.insert({node.area, node.position});
        // Finds the first flag set that lacks a picture; the message shows its path.
        const auto missing = std::find_if(progress.begin(), progress.end(),
                                          [&](const engine::PictureFlags& flags) { return !HasPicture(node, flags); });
        EXPECT_EQ(missing, progress.end())
            << node << " has no "
            << engine::NodePicturePath(node.area, node.position, node.heading, *missing).toStdString();
    }
    // Counts headings without a base picture across the reached positions; at least one must
    // exist, or the turn loop in Walk would never skip a heading.
    int skipped = 0;
    for (const auto& [area, position] : positions)
        for (int16_t heading = 1; heading <= 8; ++heading)
            skipped += !HasPicture({area, position, heading});
    EXPECT_GT(skipped, 0) << "every heading everywhere has a picture: no turn ever skips one";
}

TEST_F(DemoWorld, AWalkLeavesEveryPictureAsItWasOnDisk)
{
    // A nonempty current image shows that LoadImage actually ran during the walk.
    EXPECT_FALSE(modTransition.strCurrentImage.isEmpty()) << "the walk showed nothing";
    EXPECT_TRUE(PictureBytes() == picturesBefore_) << "a picture was left repaired or changed";
}

}  // namespace
