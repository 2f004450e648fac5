/*
 * Tests the game's walking graph. The tests load per-area location files into the ahead table and
 * check that malformed entries or entries outside the graph raise a critical message box. They
 * also cover ending the process when a file is missing, moving between areas through exits (some
 * held shut by progress flags), the turn tables, the ahead arrow, and starting the game. The
 * fixture writes location files into a scratch directory and places the player by setting world,
 * position and facing in modGlobal. Each test then calls a ModGlobal method and reads the globals
 * or the main window's controls. Every expected message box is registered with tst::Seams before
 * the call that should raise it.
 */
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/ProcessEnd.h"
#include "platform/TextFiles.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vb::MsgStyle;

// Fixture that adds helpers for writing scratch location files and for setting the player's node,
// plus one for clearing the progress flags the arrow tests depend on.
class WalkingGraph : public GameFixture {
protected:
    // Writes a location file of `records` records; entry (p, h) is p * 100 + h (a step to node p, or to node 1
    // from p 10 on, facing h), the last separator optional.
    QString WriteLocationFile(int records, bool lastSeparator = true, const QStringList& extraLines = {})
    {
        vb::TextFileWriter file;
        for (int position = 1; position <= records; ++position) {
            for (int heading = 1; heading <= 8; ++heading)
                file.PrintNumber(position * 100 + heading);
            // Only the separator after the final record can be left out, and only when
            // lastSeparator is false.
            if (position < records || lastSeparator)
                file.PrintLine(QStringLiteral("-"));
        }
        for (const QString& line : extraLines)
            file.PrintLine(line);
        // Every call writes to the same area.txt, so a later call replaces the earlier file.
        const QString path = scratch_.filePath(QStringLiteral("area.txt"));
        file.Commit(path);
        return path;
    }

    // Sets the three globals that give the player's node; the tests call this before
    // CheckNewLocation or SetAheadArrow.
    void Place(int16_t world, int16_t position, int16_t heading)
    {
        modGlobal.intWorld = world;
        modGlobal.intPosition = position;
        modGlobal.intFacing = heading;
    }

    // Clears the flags that gate the blue entrance, the tunnel door, the hall-to-books passage and
    // the wormhole room, so no arrow case inherits the previous case's progress.
    static void ResetProgress()
    {
        modGlobal.blnHoloDoorVisible = false;
        modGlobal.blnDoorMelted = false;
        modGlobal.blnEmergencyLights = false;
        modGlobal.intWaterState = 0;
    }

    // Temporary directory that holds the written location files; QTemporaryDir removes it with the
    // fixture.
    QTemporaryDir scratch_;
};

TEST_F(WalkingGraph, LocationFileFillsTheAheadTableAndLeavesTheRestEmpty)
{
    // Filling with 99 means the zeros checked below prove that loading clears the whole table, not
    // just the rows it reads.
    modGlobal.intAhead.Fill(99);
    modGlobal.LoadLocationFile(WriteLocationFile(3, /*lastSeparator=*/false));
    EXPECT_EQ(modGlobal.intAhead(1, 1), 101);
    EXPECT_EQ(modGlobal.intAhead(2, 5), 205);
    EXPECT_EQ(modGlobal.intAhead(3, 8), 308) << "a last record without its separator is read whole";
    // The table covers 16 positions by 8 headings, and every row past the three records read must
    // come back as 0.
    for (int16_t position = 4; position <= 16; ++position)
        for (int16_t heading = 1; heading <= 8; ++heading)
            ASSERT_EQ(modGlobal.intAhead(position, heading), 0) << position << "," << heading;
}

TEST_F(WalkingGraph, MalformedLocationFileIsReportedOnceNamingItAndKeepsWhatWasRead)
{
    // One faulty file per case: its description, the records written before the fault, the lines
    // added after them, and the error text the box must contain.
    struct Malformed {
        const char* what;
        int records;
        QStringList extra;
        const char* error;
    };
    // "north" cannot be read as a number, a lone "5" opens a record that the file never finishes,
    // 17 records exceed the 16 positions, and an empty file has nothing to read.
    const Malformed cases[] = {
        {"a line that is no number", 2, {QStringLiteral("north")}, "13: Type mismatch"},
        {"a file that ends inside a record", 2, {QStringLiteral("5")}, "62: Input past end of file"},
        {"a seventeenth record", 17, {}, "9: Subscript out of range"},
        {"an empty file", 0, {}, "62: Input past end of file"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = WriteLocationFile(c.records, true, c.extra);
        // Exactly one critical box is expected, starting with the method name, the error and the
        // file path in brackets.
        tst::Seams().boxes.ExpectStartingWith(
            QStringLiteral("modGlobal.LoadLocationFile: Error %1 (%2)").arg(QLatin1String(c.error), path),
            MsgStyle::Critical);
        modGlobal.LoadLocationFile(path);
        // Whatever was read before the fault is kept: with two or more records the cell (2,8)
        // holds 208, and an empty file leaves it 0.
        EXPECT_EQ(modGlobal.intAhead(2, 8), c.records >= 2 ? 208 : 0);
        // In the 17-record case, all sixteen valid records are kept and only the seventeenth is
        // refused, so (16,8) holds 1608.
        EXPECT_EQ(modGlobal.intAhead(16, 8), c.records == 17 ? 1608 : 0);
    }
}

TEST_F(WalkingGraph, AnEntryThatLeadsOffTheGraphIsReportedOnceAndOnlyItIsDropped)
{
    struct Entry {
        const char* what;
        int16_t entry;
    };
    // Each value must be refused as a step, while the plain 16 written everywhere else is accepted
    // as a step to position 16.
    const Entry cases[] = {
        {"a negative position", -5},
        {"a position beyond the sixteenth", 17},
        {"a plain 100", 100},
        {"a code with heading 9", 109},
        {"a code with heading 0", 120},
    };
    for (const Entry& c : cases) {
        SCOPED_TRACE(c.what);
        // Two records, each with the bad entry at one heading; every other entry is a step to position 16.
        vb::TextFileWriter file;
        // The bad entry sits at heading 3 of record 1 and heading 4 of record 2 (heading ==
        // position + 2); every other entry is 16.
        for (int16_t position = 1; position <= 2; ++position) {
            for (int16_t heading = 1; heading <= 8; ++heading)
                file.PrintNumber(heading == position + 2 ? c.entry : 16);
            file.PrintLine(QStringLiteral("-"));
        }
        const QString path = scratch_.filePath(QStringLiteral("area.txt"));
        file.Commit(path);
        // Both bad entries must produce a single box between them, not one box each.
        tst::Seams().boxes.ExpectStartingWith(
            QStringLiteral("modGlobal.LoadLocationFile: Error 9: Subscript out of range (%1)").arg(path),
            MsgStyle::Critical);

        modGlobal.LoadLocationFile(path);

        EXPECT_EQ(modGlobal.intAhead(1, 2), 16) << "the entries before it stay";
        EXPECT_EQ(modGlobal.intAhead(1, 3), 0) << "the bad entry is no step";
        EXPECT_EQ(modGlobal.intAhead(1, 4), 16) << "the reading goes on";
        EXPECT_EQ(modGlobal.intAhead(2, 4), 0) << "a second bad entry, reported with the first";
        EXPECT_EQ(modGlobal.intAhead(2, 8), 16) << "the area is read to its end";
    }
}

TEST_F(WalkingGraph, MissingLocationFileEndsTheGame)
{
    tst::Seams().boxes.Expect(
        QStringLiteral("There has been a serious error: one of the files this game needs to run could not be located. "
                       "The game will now be closed. You must reinstall Tessarine to continue."),
        MsgStyle::Critical);
    // After the box, LoadLocationFile ends the process by throwing vb::ProcessEnded instead of
    // returning, so the throw itself is the expected result.
    EXPECT_THROW(modGlobal.LoadLocationFile(modGlobal.strAppPath + QStringLiteral("location\\nowhere.txt")),
                 vb::ProcessEnded);
    // The process is expected to end with exit code 0.
    EXPECT_EQ(tst::Seams().process.EndedWith(), 0);
    // Looking for a missing file must not create it.
    EXPECT_FALSE(QFileInfo::exists(Folder().file(QStringLiteral("location\\nowhere.txt"))));
}

// The area exits, every source node of the table with its gate; each exit must also read the target area's
// location file, so the ahead table starts from a mark that no location file holds.
TEST_F(WalkingGraph, ExitsLeadToTheirTargetsReadTheirAreasFileAndGatesHoldThemShut)
{
    // The progress flag that must be set before an exit works; None means the exit is always open.
    enum class Gate { None, HoloDoor, EmergencyLights, TransportDoor };
    // from and to are each world, position and facing, and areaFile is the location file of the
    // target area.
    struct ExitCase {
        int16_t from[3];
        Gate gate;
        int16_t to[3];
        const char* areaFile;
    };
    // Facing can change on the way through: (3,11,4) arrives in area 7 facing 1, and (10,8,1)
    // arrives in area 11 facing 4.
    const ExitCase cases[] = {
        {{1, 7, 1}, Gate::None, {2, 10, 1}, "location\\canyon.txt"},
        {{2, 10, 3}, Gate::None, {1, 7, 3}, "location\\crater.txt"},
        {{2, 12, 1}, Gate::None, {3, 2, 1}, "location\\hall.txt"},
        {{2, 12, 2}, Gate::None, {3, 3, 2}, "location\\hall.txt"},
        {{2, 12, 4}, Gate::None, {3, 1, 4}, "location\\hall.txt"},
        {{3, 1, 3}, Gate::None, {2, 12, 3}, "location\\canyon.txt"},
        {{3, 2, 3}, Gate::None, {2, 12, 3}, "location\\canyon.txt"},
        {{3, 3, 3}, Gate::None, {2, 12, 3}, "location\\canyon.txt"},
        {{3, 7, 2}, Gate::None, {4, 1, 2}, "location\\lunch.txt"},
        {{3, 13, 2}, Gate::None, {5, 1, 2}, "location\\power.txt"},
        {{3, 11, 4}, Gate::None, {7, 1, 1}, "location\\lab.txt"},
        {{4, 1, 4}, Gate::None, {3, 7, 4}, "location\\hall.txt"},
        {{4, 3, 4}, Gate::None, {3, 7, 4}, "location\\hall.txt"},
        {{4, 6, 4}, Gate::None, {3, 7, 4}, "location\\hall.txt"},
        {{5, 1, 4}, Gate::None, {3, 13, 4}, "location\\hall.txt"},
        {{7, 1, 3}, Gate::None, {3, 11, 2}, "location\\hall.txt"},
        {{8, 2, 4}, Gate::None, {9, 5, 4}, "location\\blue.txt"},
        {{9, 5, 2}, Gate::None, {8, 2, 2}, "location\\tunnel.txt"},
        {{9, 6, 1}, Gate::HoloDoor, {10, 1, 1}, "location\\heater.txt"},
        {{10, 1, 3}, Gate::None, {9, 6, 3}, "location\\blue.txt"},
        {{10, 8, 1}, Gate::EmergencyLights, {11, 1, 4}, "location\\worm.txt"},
        {{11, 1, 2}, Gate::None, {10, 8, 3}, "location\\heater.txt"},
        {{11, 10, 1}, Gate::TransportDoor, {12, 4, 1}, "location\\transport.txt"},
        {{12, 4, 3}, Gate::None, {11, 10, 3}, "location\\worm.txt"},
    };
    // Sets only the named gate's flag when open and clears the other two, so one case's gate never
    // carries into the next.
    const auto setGate = [](Gate gate, bool open) {
        modGlobal.blnHoloDoorVisible = open && gate == Gate::HoloDoor;
        modGlobal.blnEmergencyLights = open && gate == Gate::EmergencyLights;
        modGlobal.blnTransportDoorOpen = open && gate == Gate::TransportDoor;
    };
    constexpr int16_t kNoFileRead = -7;
    for (const ExitCase& c : cases) {
        const auto where = testing::Message() << "from (" << c.from[0] << "," << c.from[1] << "," << c.from[2] << ")";
        // A gated exit is first checked shut: IsAreaExit must be false, and CheckNewLocation must
        // leave world and position unchanged.
        if (c.gate != Gate::None) {
            setGate(c.gate, false);
            Place(c.from[0], c.from[1], c.from[2]);
            EXPECT_FALSE(modGlobal.IsAreaExit(c.from[0], c.from[1], c.from[2])) << where;
            modGlobal.CheckNewLocation();
            EXPECT_EQ(modGlobal.intWorld, c.from[0]) << where << " with the gate shut";
            EXPECT_EQ(modGlobal.intPosition, c.from[1]) << where << " with the gate shut";
        }
        setGate(c.gate, true);
        Place(c.from[0], c.from[1], c.from[2]);
        EXPECT_TRUE(modGlobal.IsAreaExit(c.from[0], c.from[1], c.from[2])) << where;
        // Clearing the image first means a non-empty image afterwards shows that the move
        // displayed the target.
        modTransition.strCurrentImage.clear();
        modGlobal.intAhead.Fill(kNoFileRead);
        modGlobal.CheckNewLocation();
        EXPECT_EQ(modGlobal.intWorld, c.to[0]) << where;
        EXPECT_EQ(modGlobal.intPosition, c.to[1]) << where;
        EXPECT_EQ(modGlobal.intFacing, c.to[2]) << where;
        EXPECT_FALSE(modTransition.strCurrentImage.isEmpty()) << where << ": the target is shown";

        // Copies the table CheckNewLocation left behind, then reloads the target's file directly.
        // Each cell must match, which proves the exit read that file and left no -7 mark behind.
        const auto read = modGlobal.intAhead;
        modGlobal.LoadLocationFile(modGlobal.strAppPath + QString::fromLatin1(c.areaFile));
        for (int16_t position = 1; position <= 16; ++position)
            for (int16_t heading = 1; heading <= 8; ++heading)
                ASSERT_EQ(read(position, heading), modGlobal.intAhead(position, heading))
                    << where << ": the ahead table of " << c.areaFile << " at " << position << "," << heading;
    }
    // Clears all three gate flags so that later tests start with every gate shut.
    setGate(Gate::None, false);
}

TEST_F(WalkingGraph, EachAreaHasItsOwnLocationFile)
{
    // Listed in area order, so files[area - 1] names the file for area 1 through 12.
    const char* files[] = {"crater", "canyon", "hall",  "lunch", "power", "books",
                           "lab",    "tunnel", "blue",  "heater", "worm", "transport"};
    for (int16_t area = 1; area <= 12; ++area)
        EXPECT_EQ(modGlobal.LocationFilePath(area).toStdString(),
                  (modGlobal.strAppPath + QStringLiteral("location\\%1.txt").arg(QLatin1String(files[area - 1])))
                      .toStdString());
}

TEST_F(WalkingGraph, NoExitWhereNoRowApplies)
{
    // Node (3,5,1) has no exit row, so CheckNewLocation must neither move the player nor change
    // that cell of the table.
    Place(3, 5, 1);
    modGlobal.LoadLocationFile(modGlobal.LocationFilePath(3));
    const auto ahead = modGlobal.intAhead;
    modGlobal.CheckNewLocation();
    EXPECT_EQ(modGlobal.intWorld, 3);
    EXPECT_EQ(modGlobal.intPosition, 5);
    EXPECT_EQ(modGlobal.intAhead(5, 1), ahead(5, 1));
    EXPECT_TRUE(modTransition.strCurrentImage.isEmpty()) << "nothing is shown";
}

TEST_F(WalkingGraph, HoloDoorMakesTheBlueEntranceAnExitWithoutARow)
{
    // With the holo door visible, IsAreaExit reports (9,1,1) as an exit. CheckNewLocation still
    // has no row for it, so the player stays in area 9.
    modGlobal.blnHoloDoorVisible = true;
    EXPECT_TRUE(modGlobal.IsAreaExit(9, 1, 1));
    Place(9, 1, 1);
    modGlobal.CheckNewLocation();
    EXPECT_EQ(modGlobal.intWorld, 9) << "the table has no row there";
    modGlobal.blnHoloDoorVisible = false;
    EXPECT_FALSE(modGlobal.IsAreaExit(9, 1, 1));
}

TEST_F(WalkingGraph, TurnTables)
{
    // For heading 1, a left turn gives 8 and right(8) gives 1 back. Eight left turns pass through
    // 1, 8, 4, 7, 3, 6, 2, 5 and return to 1.
    const int16_t left[] = {8, 5, 6, 7, 1, 2, 3, 4};
    const int16_t right[] = {5, 6, 7, 8, 2, 3, 4, 1};
    for (int16_t heading = 1; heading <= 8; ++heading) {
        EXPECT_EQ(ModGlobal::TurnLeft(heading), left[heading - 1]) << heading;
        EXPECT_EQ(ModGlobal::TurnRight(heading), right[heading - 1]) << heading;
        EXPECT_EQ(ModGlobal::TurnRight(ModGlobal::TurnLeft(heading)), heading);
        int16_t turned = heading;
        for (int i = 0; i < 8; ++i)
            turned = ModGlobal::TurnLeft(turned);
        EXPECT_EQ(turned, heading) << "eight left turns come back";
    }
    // A heading outside 1..8 turns to 0 in both directions.
    for (int16_t outside : {int16_t{0}, int16_t{9}, int16_t{-1}}) {
        EXPECT_EQ(ModGlobal::TurnLeft(outside), 0);
        EXPECT_EQ(ModGlobal::TurnRight(outside), 0);
    }
}

TEST_F(WalkingGraph, AheadArrowBandsAndHiddenCases)
{
    // node is world, position and facing; entry is written to the table at that node; progress
    // sets the flags; wide chooses which arrow geometry is expected.
    struct ArrowCase {
        const char* what;
        int16_t node[3];
        int16_t entry;
        std::function<void()> progress;
        bool visible;
        bool wide;
    };
    const ArrowCase cases[] = {
        {"a step inside the area", {3, 5, 1}, 6, [] {}, true, false},
        {"no step and no exit", {3, 5, 1}, 0, [] {}, false, false},
        {"an exit", {1, 7, 1}, 0, [] {}, true, false},
        {"a gated exit while shut", {10, 8, 1}, 0, [] {}, false, false},
        {"blue entrance without the holo door", {9, 1, 1}, 2, [] {}, false, false},
        {"blue entrance with the holo door", {9, 1, 1}, 0, [] { modGlobal.blnHoloDoorVisible = true; }, true, false},
        {"tunnel door not melted", {8, 8, 3}, 7, [] {}, false, false},
        {"tunnel door melted", {8, 8, 3}, 7, [] { modGlobal.blnDoorMelted = true; }, true, false},
        {"wormhole room under water", {11, 4, 4}, 3, [] { modGlobal.intWaterState = 1; }, false, false},
        {"wormhole room drained", {11, 4, 4}, 3, [] { modGlobal.intWaterState = 2; }, true, false},
        {"hall to books, lights off", {3, 4, 4}, 0, [] {}, false, false},
        {"hall to books, lights on", {3, 4, 4}, 0, [] { modGlobal.blnEmergencyLights = true; }, true, true},
        {"books to hall, lights on", {6, 1, 2}, 0, [] { modGlobal.blnEmergencyLights = true; }, true, true},
    };
    // Each case starts with no flags set and an all-zero table. Only the node's own entry and the
    // case's flags are set before SetAheadArrow runs.
    for (const ArrowCase& c : cases) {
        ResetProgress();
        Place(c.node[0], c.node[1], c.node[2]);
        modGlobal.intAhead.Fill(0);
        modGlobal.intAhead(c.node[1], c.node[2]) = c.entry;
        c.progress();
        modGlobal.SetAheadArrow();
        const vb::VbImage& arrow = *frmMain->imgAhead;
        EXPECT_EQ(vb::IsVisible(arrow), c.visible) << c.what;
        // Only the hall-to-books passage with the lights on uses the wide band; every other case,
        // hidden ones included, keeps the tall narrow geometry.
        EXPECT_EQ(arrow.geometry(), c.wide ? QRect(251, 218, 521, 149) : QRect(387, 110, 249, 549)) << c.what;
    }
}

TEST_F(WalkingGraph, StartTheGameShowsTheCraterWithoutASlide)
{
    // Starts from a node outside the crater, with a transition set and the compass shown, so the
    // test can check that StartTheGame resets the node and clears the transition.
    Place(7, 3, 5);
    modTransition.intTransition = 2;
    modGlobal.blnShowCompass = true;
    modGlobal.StartTheGame();
    EXPECT_EQ(modGlobal.intWorld, 1);
    EXPECT_EQ(modGlobal.intPosition, 1);
    EXPECT_EQ(modGlobal.intFacing, 1);
    EXPECT_EQ(modTransition.intTransition, 0);
    // The first image is crater1a.CRJ under strAppPath, and the path uses backslash separators.
    EXPECT_EQ(modTransition.strCurrentImage, modGlobal.strAppPath + QStringLiteral("crater\\crater1a.CRJ"));
    EXPECT_FALSE(frmMain->Picture().isNull());
    EXPECT_TRUE(vb::IsVisible(*frmMain->imgLeft));
    EXPECT_TRUE(vb::IsVisible(*frmMain->imgRight));
    EXPECT_TRUE(vb::IsVisible(*frmMain->fCompass));
}

}  // namespace
