/*
 * Builds the main window's table of hot-spot rows once and answers which controls show at a node
 * under given progress. HotSpotsAt walks the rows in table order and stops at the first row for
 * the node whose condition holds, returning that row's placements. A row whose condition fails
 * either ends the search with nothing shown or lets later rows for the same node be tried.
 * CurrentHotSpotFlags takes a snapshot of the modGlobal progress that the conditions test.
 */
#include "engine/HotSpots.h"

#include "engine/ModGlobal.h"

namespace engine {

namespace {

// A placement list holding only the imgPanel rectangle, for every row but the camera view.
std::vector<HotSpotPlacement> Panel(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return {{HotSpotControl::Panel, {left, top, width, height}}};
}

// A row with no condition: once its node matches it always applies.
HotSpotRow Row(int16_t world, int16_t position, int16_t heading, std::vector<HotSpotPlacement> placements)
{
    return {world, position, heading, HotSpotCondition::None, WhenFalse::GoOn, std::move(placements)};
}

HotSpotRow Row(int16_t world, int16_t position, int16_t heading, HotSpotCondition condition, WhenFalse whenFalse,
               std::vector<HotSpotPlacement> placements)
{
    return {world, position, heading, condition, whenFalse, std::move(placements)};
}

}  // namespace

const std::vector<HotSpotRow>& HotSpotRows()
{
    using enum HotSpotCondition;
    // Built on the first call and kept for the run. Order matters where a node has several rows:
    // at (11, 10, 1) with the door closed and water 1, the iced row fails and goes on, so the next
    // row holds and puts the panel at top 4980; with the door open both fail and the second row's
    // EndAllHidden returns nothing.
    static const std::vector<HotSpotRow> rows = {
        Row(1, 1, 3, BadEndings, WhenFalse::EndAllHidden, Panel(1920, 3480, 6495, 3915)),  // the ship
        Row(2, 11, 2, Panel(5280, 4860, 855, 975)),
        Row(2, 12, 3, Panel(1980, 4920, 615, 975)),
        Row(3, 4, 4, Panel(7440, 5760, 975, 1215)),
        Row(3, 7, 3, Panel(3000, 4080, 1335, 1755)),
        Row(3, 12, 4, Panel(4980, 4980, 675, 855)),
        Row(3, 13, 3, Panel(2460, 3660, 1575, 2175)),
        Row(3, 11, 3, Panel(8880, 4260, 1215, 1575)),
        Row(2, 9, 1, Panel(13440, 4860, 555, 1095)),
        Row(2, 11, 3, Panel(0, 4620, 675, 1455)),
        Row(3, 6, 2, Panel(14160, 4620, 975, 1215)),
        Row(3, 13, 2, Panel(14340, 4260, 975, 1575)),
        Row(4, 1, 3, Panel(13920, 4500, 1395, 1695)),
        Row(4, 1, 4, Panel(0, 4800, 435, 1395)),
        Row(4, 6, 4, Panel(7620, 4740, 435, 1335)),
        Row(5, 1, 3, Panel(14040, 3960, 915, 1815)),
        Row(5, 5, 2, Panel(5160, 8040, 5475, 1935)),  // the plant console
        Row(6, 1, 2, Panel(14880, 4680, 495, 1215)),
        Row(6, 1, 3, Panel(1800, 4680, 915, 1215)),
        Row(7, 1, 4, Panel(1560, 4020, 1515, 1815)),
        Row(7, 9, 1, Panel(5220, 4140, 4935, 1875)),
        Row(8, 13, 1, Panel(10680, 6600, 1875, 1335)),
        Row(8, 12, 1, Panel(1440, 6780, 2355, 1575)),
        Row(8, 14, 3, Panel(6720, 5760, 1575, 615)),
        Row(8, 8, 3, Panel(12780, 5340, 2475, 1275)),
        // The camera views: three buttons side by side, and no panel.
        Row(9, 1, 4,
            {{HotSpotControl::Red, {780, 7260, 1035, 1035}},
             {HotSpotControl::Blue, {1920, 7260, 1035, 1035}},
             {HotSpotControl::Green, {3060, 7260, 1035, 1035}}}),
        Row(9, 3, 3, Panel(11820, 6480, 3375, 1935)),
        Row(9, 2, 3, Panel(2820, 6540, 3375, 1935)),
        Row(9, 1, 2, Panel(12060, 6240, 1815, 1695)),
        Row(9, 4, 4, Panel(2640, 6180, 1335, 1455)),
        Row(10, 3, 3, Panel(120, 1260, 2475, 3135)),
        Row(10, 3, 2, Panel(12900, 2220, 1395, 2535)),
        Row(10, 4, 1, Panel(15, 5280, 4275, 3795)),
        Row(10, 4, 3, Panel(3240, 3420, 1395, 1695)),
        Row(10, 5, 1, Panel(10620, 3180, 1455, 1815)),
        Row(10, 5, 4, Panel(3120, 5220, 9255, 2895)),
        Row(10, 6, 3, Panel(11040, 5160, 4275, 2415)),
        Row(10, 6, 2, Panel(2520, 960, 1515, 3495)),
        Row(11, 12, 1, Drained, WhenFalse::GoOn, Panel(5880, 6780, 5415, 4455)),  // the wormhole panel
        // The code panel by the transport door sits higher once the ice has melted; with the door open there is
        // nothing to use.
        Row(11, 10, 1, DoorClosedIced, WhenFalse::GoOn, Panel(13200, 6600, 2055, 975)),
        Row(11, 10, 1, DoorClosedNotIced, WhenFalse::EndAllHidden, Panel(13200, 4980, 2055, 975)),
        Row(12, 1, 4, Panel(780, 4140, 1035, 1515)),
        Row(12, 1, 3, Panel(14760, 4140, 615, 1575)),
        Row(12, 2, 3, Panel(6600, 3360, 1755, 2295)),
    };
    // The spans HotSpotsAt returns point into this static table, so they stay valid for the run.
    return rows;
}

HotSpotFlags CurrentHotSpotFlags()
{
    return {modGlobal.blnBadEndings, modGlobal.intWaterState, modGlobal.blnTransportDoorOpen};
}

bool ConditionHolds(HotSpotCondition condition, const HotSpotFlags& flags)
{
    switch (condition) {
    case HotSpotCondition::None: return true;
    case HotSpotCondition::BadEndings: return flags.badEndings;
    // Only the drained state 2 counts; ice and water both fail.
    case HotSpotCondition::Drained: return flags.waterState == 2;
    case HotSpotCondition::DoorClosedIced: return !flags.transportDoorOpen && flags.waterState == 0;
    case HotSpotCondition::DoorClosedNotIced: return !flags.transportDoorOpen && flags.waterState != 0;
    }
    // Reached only for a value outside the enumerators, which therefore never holds.
    return false;
}

std::span<const HotSpotPlacement> HotSpotsAt(int16_t world, int16_t position, int16_t heading,
                                             const HotSpotFlags& flags)
{
    for (const HotSpotRow& row : HotSpotRows()) {
        // World, position and heading must all match; a node's other headings have rows of their
        // own or none.
        if (row.world != world || row.position != position || row.heading != heading)
            continue;
        if (ConditionHolds(row.condition, flags))
            return row.placements;
        // For the ship row with bad endings off, this stops the search, so no hot spot shows
        // there.
        if (row.whenFalse == WhenFalse::EndAllHidden)
            return {};
    }
    // No row applies: the caller hides every hot spot.
    return {};
}

}  // namespace engine
