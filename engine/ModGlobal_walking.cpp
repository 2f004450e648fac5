// The walking graph: location files, the exits between areas, turns, the start node and the ahead hot spot.
#include "engine/ModGlobal.h"
#include "engine/ModScreen.h"
#include "engine/ModTransition.h"
#include "engine/Views.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessEnd.h"
#include "platform/TextFiles.h"

#include <array>
#include <optional>

namespace {

using engine::Node;

// What must hold before an exit row is taken: None means always open, and each other gate names
// one flag that GateHolds reads at the moment of the step.
enum class Gate { None, HoloDoorVisible, EmergencyLights, TransportDoorOpen };

// One step out of an area, from a source node to a target node in another world's file. The way
// back is a row of its own: {1,7,1} to {2,10,1} is undone by {2,10,3} to {1,7,3}.
struct AreaExit {
    Node source;
    Gate gate;
    Node target;
};

// Tested in this order; the first row whose source matches and whose gate holds is taken.
constexpr std::array<AreaExit, 24> kAreaExits = {{
    {{1, 7, 1}, Gate::None, {2, 10, 1}},
    {{2, 10, 3}, Gate::None, {1, 7, 3}},
    {{2, 12, 1}, Gate::None, {3, 2, 1}},
    {{2, 12, 2}, Gate::None, {3, 3, 2}},
    {{2, 12, 4}, Gate::None, {3, 1, 4}},
    {{3, 1, 3}, Gate::None, {2, 12, 3}},
    {{3, 2, 3}, Gate::None, {2, 12, 3}},
    {{3, 3, 3}, Gate::None, {2, 12, 3}},
    {{3, 7, 2}, Gate::None, {4, 1, 2}},
    {{3, 13, 2}, Gate::None, {5, 1, 2}},
    {{3, 11, 4}, Gate::None, {7, 1, 1}},
    {{4, 1, 4}, Gate::None, {3, 7, 4}},
    {{4, 3, 4}, Gate::None, {3, 7, 4}},
    {{4, 6, 4}, Gate::None, {3, 7, 4}},
    {{5, 1, 4}, Gate::None, {3, 13, 4}},
    {{7, 1, 3}, Gate::None, {3, 11, 2}},
    {{8, 2, 4}, Gate::None, {9, 5, 4}},
    {{9, 5, 2}, Gate::None, {8, 2, 2}},
    {{9, 6, 1}, Gate::HoloDoorVisible, {10, 1, 1}},
    {{10, 1, 3}, Gate::None, {9, 6, 3}},
    {{10, 8, 1}, Gate::EmergencyLights, {11, 1, 4}},
    {{11, 1, 2}, Gate::None, {10, 8, 3}},
    {{11, 10, 1}, Gate::TransportDoorOpen, {12, 4, 1}},
    {{12, 4, 3}, Gate::None, {11, 10, 3}},
}};

// The flags are read live, so an exit opens or closes as soon as its flag changes, with no reload
// of the table.
bool GateHolds(Gate gate)
{
    switch (gate) {
    case Gate::None: return true;
    case Gate::HoloDoorVisible: return modGlobal.blnHoloDoorVisible;
    case Gate::EmergencyLights: return modGlobal.blnEmergencyLights;
    case Gate::TransportDoorOpen: return modGlobal.blnTransportDoorOpen;
    }
    // Reached only for a value outside the enumerators, which counts as a shut gate.
    return false;
}

// Scans the 24 rows in order, so if a source were listed twice, only its earlier open row would
// ever be used. A nullptr result means the node is not an exit at this moment.
const AreaExit* FindOpenExit(const Node& node)
{
    for (const AreaExit& exit : kAreaExits)
        if (exit.source == node && GateHolds(exit.gate))
            return &exit;
    return nullptr;
}

// Indexed by world minus one: world 1 is crater.txt and world 12 is transport.txt.
constexpr std::array<const char*, 12> kLocationFiles = {
    "location\\crater.txt", "location\\canyon.txt", "location\\hall.txt",   "location\\lunch.txt",
    "location\\power.txt",  "location\\books.txt",  "location\\lab.txt",    "location\\tunnel.txt",
    "location\\blue.txt",   "location\\heater.txt", "location\\worm.txt",   "location\\transport.txt",
};

// The shape of one area: a location file holds one record per position, each with one entry per
// heading, and intAhead follows that shape.
constexpr int16_t kPositions = 16;
constexpr int16_t kHeadings = 8;

// Only position and heading are checked, because AheadTarget always keeps the node's own world.
bool LeadsIntoTheArea(const Node& target)
{
    return target.position >= 1 && target.position <= kPositions && target.heading >= 1 &&
           target.heading <= kHeadings;
}

}  // namespace

Node ModGlobal::CurrentNode() const
{
    return {intWorld, intPosition, intFacing};
}

void ModGlobal::MoveTo(const Node& node)
{
    intWorld = node.world;
    intPosition = node.position;
    intFacing = node.heading;
}

// Any world outside 1 to 12 raises subscript out of range instead of reading past the table.
QString ModGlobal::LocationFilePath(int16_t world) const
{
    if (world < 1 || world > static_cast<int16_t>(kLocationFiles.size()))
        vb::Raise(vb::kSubscriptOutOfRange);
    return strAppPath + QString::fromLatin1(kLocationFiles[static_cast<size_t>(world - 1)]);
}

void ModGlobal::LoadLocationFile(const QString& path)
{
    // Cleared first, so entries that a short or failing file never reaches stay 0, which means no
    // step.
    intAhead.Fill(0);
    if (!vb::FileExists(path)) {
        vb::MsgBox(QStringLiteral("There has been a serious error: one of the files this game needs to run could not "
                                  "be located. The game will now be closed. You must reinstall Tessarine to continue."),
                   vb::MsgStyle::Critical);
        // The display is put back before ending, so the player is not left in the game's screen
        // mode.
        if (blnResolutionChanged)
            modScreen.ChangeResolution(intOldScreenWidth, intOldScreenHeight);
        vb::End();
    }
    // The first fault of the file is reported once, when the reading is over.
    std::optional<vb::VbError> fault;
    try {
        vb::TextFileReader file(vb::ResolveGamePath(path));
        // An empty file holds no record: the whole area would be left without a step and without a word.
        if (file.Eof())
            vb::Raise(vb::kInputPastEndOfFile);
        // A record beyond the sixteenth position is an index error, which ends the reading.
        for (int16_t position = 1; !file.Eof(); ++position) {
            for (int16_t heading = 1; heading <= kHeadings; ++heading) {
                int16_t entry = file.ReadInteger();
                // An entry that leads off the graph would strand the player at a node with no picture and no
                // heading. Only that entry is dropped: it reads as no step, and the rest of the area stays walkable.
                if (entry != 0 && !LeadsIntoTheArea(AheadTarget({intWorld, position, heading}, entry))) {
                    if (!fault)
                        fault = vb::VbError(vb::kSubscriptOutOfRange);
                    entry = 0;
                }
                intAhead(position, heading) = entry;
            }
            if (!file.Eof())
                file.LineInput();  // the separator line
        }
    } catch (const vb::VbError& error) {
        if (!fault)
            fault = error;
    }
    // Reported only after the loop, so the entries read before a fault stay in intAhead.
    if (fault)
        vb::ReportError(QStringLiteral("modGlobal.LoadLocationFile"), vb::NamingFile(*fault, path));
}

void ModGlobal::CheckNewLocation()
{
    vb::Trap(QStringLiteral("modGlobal.CheckNewLocation"), [&] {
        const AreaExit* exit = FindOpenExit(CurrentNode());
        if (!exit)
            return;
        // This must come before the path is built, because LocationFilePath reads intWorld.
        MoveTo(exit->target);
        LoadLocationFile(LocationFilePath(intWorld));
        modTransition.LoadImage();
    });
}

// An entry up to 100 is the position straight ahead, and the heading is kept: 5 at {3,2,1} gives
// {3,5,1}. Above 100, the first decimal digit is the position and the last digit is the heading:
// 153 gives position 1 and heading 3, and in 1264 the middle digits are ignored.
Node ModGlobal::AheadTarget(const Node& node, int16_t entry)
{
    if (entry <= 100)
        return {node.world, entry, node.heading};
    const QString digits = QString::number(entry);
    return {node.world, static_cast<int16_t>(digits.front().digitValue()),
            static_cast<int16_t>(digits.back().digitValue())};
}

bool ModGlobal::IsAreaExit(int16_t world, int16_t position, int16_t heading) const
{
    const Node node{world, position, heading};
    // This node counts as an exit while the holo door shows, although no row of kAreaExits starts
    // here, so FindOpenExit alone would say no.
    if (node == Node{9, 1, 1} && blnHoloDoorVisible)
        return true;
    return FindOpenExit(node) != nullptr;
}

// TurnLeft and TurnRight are inverse tables. Repeated right turns run 1, 5, 2, 6, 3, 7, 4, 8 and
// then back to 1. A heading outside 1 to 8 gives 0.
int16_t ModGlobal::TurnLeft(int16_t heading)
{
    static constexpr std::array<int16_t, kHeadings> kLeftOf = {8, 5, 6, 7, 1, 2, 3, 4};
    return heading >= 1 && heading <= kHeadings ? kLeftOf[static_cast<size_t>(heading - 1)] : int16_t{0};
}

int16_t ModGlobal::TurnRight(int16_t heading)
{
    static constexpr std::array<int16_t, kHeadings> kRightOf = {5, 6, 7, 8, 2, 3, 4, 1};
    return heading >= 1 && heading <= kHeadings ? kRightOf[static_cast<size_t>(heading - 1)] : int16_t{0};
}

void ModGlobal::StartTheGame()
{
    vb::Trap(QStringLiteral("modGlobal.StartTheGame"), [&] {
        // Every game starts at world 1, position 1, heading 1. The move comes first because the
        // file to load is taken from intWorld.
        MoveTo({1, 1, 1});
        LoadLocationFile(LocationFilePath(intWorld));
        engine::MainWindowView& window = engine::MainWindow::Get();
        window.ShowTurnArrows();
        // This is set before LoadImage, which shows the first picture with transition 0.
        modTransition.intTransition = 0;
        modTransition.LoadImage();
        if (blnShowCompass)
            window.ShowCompass();
        window.DockZipMenu();
        window.StartHallMusic();
    });
}

void ModGlobal::SetAheadArrow()
{
    const Node node = CurrentNode();
    const int16_t entry = intAhead(intPosition, intFacing);
    // With a step ahead, the arrow shows except at {9,1,1} while the holo door is hidden. With no
    // step, it shows only where an open area exit leaves from this node.
    bool show = entry != 0 ? !(node == Node{9, 1, 1} && !blnHoloDoorVisible)
                           : IsAreaExit(intWorld, intPosition, intFacing);
    // These two nodes override the rule above: the arrow hides at {8,8,3} until the door has
    // melted, and at {11,4,4} while intWaterState is 1.
    if (node == Node{8, 8, 3} && !blnDoorMelted)
        show = false;
    if (node == Node{11, 4, 4} && intWaterState == 1)
        show = false;

    // Where a step hops between the hall and the books, the arrow is always there.
    const bool hopToBooks = (node == Node{3, 4, 4} || node == Node{6, 1, 2}) && blnEmergencyLights;
    // The second argument marks the hop between the hall and the books.
    engine::MainWindow::Get().PlaceAheadArrow(show || hopToBooks, hopToBooks);
}
