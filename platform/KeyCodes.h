#pragma once

#include <cstdint>

class QKeyEvent;

namespace vb {

// The game's key codes are the 16-bit virtual-key codes of the original's key events.
enum KeyCode : int16_t {
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyReturn = 13,
    kKeyShift = 16,
    kKeyControl = 17,
    kKeyAlt = 18,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKeyX = 88,
    kKeyZ = 90,
    kKeyNumpad0 = 96,
    kKeyNumpad5 = 101,
    kKeyNumpad9 = 105,
    kKeyMultiply = 106,
    kKeyAdd = 107,
    kKeySubtract = 109,
    kKeyDecimal = 110,
    kKeyDivide = 111,
    kKeyF1 = 112,
    kKeyF5 = 116,
    kKeyF6 = 117,
    kKeyF12 = 123,
    kKeyDeveloperPanel = kKeyF12,  // opens the developer settings panel in cheat mode
};

// The virtual-key code of a key press. Digits on the keypad (with NumLock on) have codes of their own, as do
// the keypad's operators; letters have their capital's code whatever the case typed. Every other key gets a
// stable code of its own above the virtual-key range, since every key press still counts as a typed key. With
// NumLock off the keypad's 8, 2, 4 and 6 are the arrow keys, as the desktop delivers them; its other keys get
// codes apart from Home, End and the other keys they stand for, so that they never act as those (chord keys).
int16_t VirtualKeyCode(const QKeyEvent& event);

// The code VirtualKeyCode gives the key `key` with the modifiers `keypad` says (Qt::Key and the keypad flag).
int16_t VirtualKeyCode(int key, bool keypad);

// The game's Shift argument: 1 Shift, 2 Ctrl, 4 Alt, added together.
int16_t ShiftState(const QKeyEvent& event);

}  // namespace vb
