#pragma once

#include <cstdint>

// The close-up views that the player leaves by turning or by a movement key (the vending machines, the
// communications centre) tell the main window how they were left through modCamera.intExitKey: 1 a left turn,
// 2 a right turn, else the code of a key for the main window to replay.
namespace artilect {

// Writes the way out that `keyCode` asks for into intExitKey and returns true; false (intExitKey untouched)
// for a key that does not leave the view.
bool LeaveByKey(int16_t keyCode);

}  // namespace artilect
