#pragma once

#include "engine/communications/CommCodes.h"
#include "engine/Palette.h"

#include <QString>

#include <cstdint>
#include <optional>

class ModCamera;

// The electrical grid screen's moving parts: the colour scheme its cells and message line switch, and one tick
// of the animation that runs while a power item is selected.
namespace comm {

// Colours of the grid screen, red + 256 x green + 65536 x blue.
inline constexpr uint32_t kPowerItemColour = palette::kDarkBlue;
inline constexpr uint32_t kPowerItemHighlight = palette::kMidnightBlue;  // under the pointer, and the selected item
inline constexpr uint32_t kShiftCellColour = kYellow;      // the cells' colour after a selection

// What was clicked to change the scheme: an upper-row cell (lblShift1), a lower-row cell (lblShift2), or the
// message line.
enum class SchemeSwitch { UpperCell, LowerCell, Message };

struct SchemeChange {
    int16_t mode;
    bool beep;  // only when a click switches a cell scheme on
};

// The scheme after a click: a cell switches its own scheme on, or off when it is already on; the message line
// always chooses scheme 3.
SchemeChange SwitchScheme(SchemeSwitch clicked, int16_t mode);

// The cells one tick repaints: one of each row set, in the colour of the scheme.
struct CellColours {
    int16_t upperCell;
    uint32_t upperColour;
    int16_t lowerCell;
    uint32_t lowerColour;
};

struct GridTick {
    bool stop = false;               // nothing selected: the animation ends here
    std::optional<QString> message;  // the new "% of target" line, every 30th tick
    std::optional<CellColours> cells;  // none for a scheme outside 0 to 3
};

// One tick of the animation over the shared state (the tick counter moves on); draws from the random numbers and
// reseeds them from the clock. `upperCells` and `lowerCells` are the numbers of cells in each row set.
GridTick AnimateGrid(ModCamera& state, int upperCells, int lowerCells);

}  // namespace comm
