#pragma once

#include <QString>

#include <cstdint>

// The communications room's dead desk panel and the gallery of paintings hidden behind its red button.
namespace artilect {

// The gallery shows the paintings 0 to kLastPainting in a cycle.
inline constexpr int16_t kLastPainting = 10;
// The seventh double-click on the red button opens the gallery; the count stays at six from then on, so that
// every later double-click opens it again.
inline constexpr int16_t kRedDoubleClicksBeforeTheGallery = 6;

// Where a painting stands: its left edge in pixels (the top is the same for all).
inline constexpr int16_t kPaintingLeft = 192;
inline constexpr int16_t kWidePaintingLeft = 96;
inline constexpr int16_t kPaintingTop = 104;

// The painting after `index`: the last one is followed by the first.
int16_t NextPainting(int16_t index);
// The left edge a painting is shown at when it is reached by clicking through the gallery.
int16_t PaintingLeftEdge(int16_t index);
// The painting's picture file after the program folder ("camera\castlerm.CRJ").
QString PaintingPicture(int16_t index);
// The critic's paragraph shown beside the painting.
QString PaintingDescription(int16_t index);

// The text of the dead screen, with the stretches the damage ate shown as the bytes left in their place.
QString DeadSystemText();

}  // namespace artilect

// The gallery's two counters belong to the run, not to the panel: closing the panel with its close box
// discards its controls but not how far the player has got, and saved games do not hold them.
struct DeadPanelCounters {
    int16_t intRedDoubleClicks = 0;  // double-clicks on the red button, held at 6 once the gallery has opened
    int16_t intPaintingIndex = 0;    // the painting shown, 0 to 10
};

inline DeadPanelCounters deadPanelCounters;
