/*
 * Maps a key pressed in a close-up view to modCamera.intExitKey: the left and right arrows become
 * turn codes 1 and 2, keys the main window acts on keep their own code, and any other key is
 * refused.
 */
#include "engine/communications/ExitKey.h"

#include "engine/ModCamera.h"
#include "platform/KeyCodes.h"

namespace artilect {

namespace {

constexpr int16_t kTurnLeft = 1;
constexpr int16_t kTurnRight = 2;

bool IsKeyForTheMainWindow(int16_t keyCode)
{
    // The numpad range starts one above kKeyNumpad0, so numpad 0 is not passed on.
    return keyCode == vb::kKeyEscape || keyCode == vb::kKeyDown || keyCode == vb::kKeyX || keyCode == vb::kKeyZ ||
           (keyCode >= vb::kKeyNumpad0 + 1 && keyCode <= vb::kKeyNumpad9) || keyCode == vb::kKeyF5 ||
           keyCode == vb::kKeyDeveloperPanel;
}

}  // namespace

bool LeaveByKey(int16_t keyCode)
{
    if (keyCode == vb::kKeyLeft)
        modCamera.intExitKey = kTurnLeft;
    else if (keyCode == vb::kKeyRight)
        modCamera.intExitKey = kTurnRight;
    else if (IsKeyForTheMainWindow(keyCode))
        modCamera.intExitKey = keyCode;
    else
        return false;
    return true;
}

}  // namespace artilect
