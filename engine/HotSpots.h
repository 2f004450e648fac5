#pragma once

#include "platform/Twips.h"

#include <cstdint>
#include <span>
#include <vector>

// Where the main window's panel hot spot and camera buttons stand at each node. The table is the one place
// that says so: modGlobal.SpecialRequests places the controls from it, and the demo game folder's generator
// marks the same rectangles on the node pictures.
namespace engine {

// The image controls of frmMain that the table places.
enum class HotSpotControl { Panel, Red, Blue, Green };  // imgPanel, imgRed, imgBlue, imgGreen

// Left, top, width and height in twips of frmMain.
using TwipsRect = vb::TwipsRect;

struct HotSpotPlacement {
    HotSpotControl control;
    TwipsRect rect;

    bool operator==(const HotSpotPlacement&) const = default;
};

// The progress a row may ask for.
struct HotSpotFlags {
    bool badEndings = false;          // blnBadEndings
    int16_t waterState = 0;           // intWaterState: 0 ice, 1 water, 2 drained
    bool transportDoorOpen = false;   // blnTransportDoorOpen
};

// The progress as the game stands now, read from modGlobal: what the hot spots of the current node follow.
HotSpotFlags CurrentHotSpotFlags();

enum class HotSpotCondition {
    None,
    BadEndings,            // bad endings are allowed
    Drained,               // the wormhole room is drained
    DoorClosedIced,        // the transport door is closed and the room still iced
    DoorClosedNotIced,     // the transport door is closed and the room holds water or is drained
};

// What a row whose node matches but whose condition fails does: leave every hot spot hidden, or let the
// search go on with the rows below.
enum class WhenFalse { EndAllHidden, GoOn };

struct HotSpotRow {
    int16_t world;
    int16_t position;
    int16_t heading;
    HotSpotCondition condition;
    WhenFalse whenFalse;
    std::vector<HotSpotPlacement> placements;  // imgPanel alone, or the three camera buttons
};

// The rows in the order they are searched.
const std::vector<HotSpotRow>& HotSpotRows();

bool ConditionHolds(HotSpotCondition condition, const HotSpotFlags& flags);

// The hot spots shown at a node under the given progress: the placements of the first row whose node matches
// and whose condition holds; none where no row applies.
std::span<const HotSpotPlacement> HotSpotsAt(int16_t world, int16_t position, int16_t heading,
                                             const HotSpotFlags& flags);

}  // namespace engine
