/*
 * Turns Qt key events into the game's 16-bit virtual-key codes and its Shift argument. Digits,
 * letters and function keys map by offset, and arrows, operators and named keys by table. Anything
 * else lands in one of two reserved ranges built from the Qt key's low bits, with keypad keys kept
 * apart from the rest.
 */
#include "platform/KeyCodes.h"

#include <QKeyEvent>

namespace vb {

namespace {

// Codes for keys without a virtual-key code of the game's own: a range of their own, one per Qt key, the
// keypad's apart.
constexpr int kOtherKeys = 0x4000;
constexpr int kOtherKeypadKeys = 0x6000;
// Keeps the low 13 bits: Qt::Key_Print, 0x01000009, becomes 0x4009. The highest code, 0x6000 +
// 0x1FFF = 0x7FFF, still fits an int16_t.
constexpr int kOtherKeyMask = 0x1FFF;

int16_t OperatorCode(int key)
{
    switch (key) {
    case Qt::Key_Asterisk: return kKeyMultiply;
    case Qt::Key_Plus: return kKeyAdd;
    case Qt::Key_Minus: return kKeySubtract;
    case Qt::Key_Period:
    case Qt::Key_Comma: return kKeyDecimal;
    case Qt::Key_Slash: return kKeyDivide;
    default: return 0;
    }
}

int16_t ArrowCode(int key)
{
    switch (key) {
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    default: return 0;
    }
}

int16_t NamedKeyCode(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Tab: return kKeyTab;
    case Qt::Key_Shift: return kKeyShift;
    case Qt::Key_Control: return kKeyControl;
    case Qt::Key_Alt: return kKeyAlt;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Insert: return kKeyInsert;
    case Qt::Key_Delete: return kKeyDelete;
    default: return 0;
    }
}

}  // namespace

int16_t VirtualKeyCode(int key, bool keypad)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<int16_t>((keypad ? int{kKeyNumpad0} : int{'0'}) + (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<int16_t>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<int16_t>(kKeyF1 + (key - Qt::Key_F1));
    // Arrows on the keypad (NumLock off) or beside it.
    if (const int16_t code = ArrowCode(key))
        return code;
    // Checked before NamedKeyCode, so keypad Home or Delete with NumLock off never gets kKeyHome
    // or kKeyDelete.
    if (keypad) {
        if (const int16_t code = OperatorCode(key))
            return code;
        if (key == Qt::Key_Enter)
            return kKeyReturn;
        // Keypad keys outside the tables, such as keypad Home, land at 0x6000 plus their low bits.
        return static_cast<int16_t>(kOtherKeypadKeys + (key & kOtherKeyMask));
    }
    if (const int16_t code = NamedKeyCode(key))
        return code;
    return static_cast<int16_t>(kOtherKeys + (key & kOtherKeyMask));
}

int16_t VirtualKeyCode(const QKeyEvent& event)
{
    return VirtualKeyCode(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

int16_t ShiftState(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl+Shift gives 1 + 2 = 3.
    return static_cast<int16_t>((modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) +
                                (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) +
                                (modifiers.testFlag(Qt::AltModifier) ? 4 : 0));
}

}  // namespace vb
