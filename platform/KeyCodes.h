#pragma once

#include <cstdint>

class QKeyEvent;

namespace vb {

// The game's key codes are the 16-bit virtual-key codes of the original's key events.
enum KeyCode : int16_t {
    kKeyReturn = 13,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyX = 88,
    kKeyZ = 90,
    kKeyNumpad0 = 96,
    kKeyNumpad9 = 105,
    kKeyF1 = 112,
    kKeyF5 = 116,
    kKeyDeveloperPanel = 123,  // F12: opens the developer settings panel in cheat mode
};

// The virtual-key code of a key press, 0 for a key the game has no code for. Digits on the keypad have
// codes of their own; letters have their capital's code whatever the case typed.
int16_t VirtualKeyCode(const QKeyEvent& event);

// The game's Shift argument: 1 Shift, 2 Ctrl, 4 Alt, added together.
int16_t ShiftState(const QKeyEvent& event);

}  // namespace vb
