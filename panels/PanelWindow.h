#pragma once

#include <QSize>

namespace vb {
class VbForm;
}

// What the elevator and code panels share: a fixed window of the panel picture's size, titled to tell the player
// how to leave it, with a black background.
namespace panels {

// The size of the panels' pictures, in pixels.
inline constexpr QSize kPanelSize{552, 278};

void SetUpPanelWindow(vb::VbForm& form, const char* objectName);

}  // namespace panels
