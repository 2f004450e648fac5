#pragma once

#include <cstdint>

// The game's colours, written &HBBGGRR as the forms were designed: one list, so that a colour the menus, the
// zip-to menu and the dialogs share cannot drift apart.
namespace palette {

inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kWhite = 0xFFFFFF;
// Main-menu items: white at rest, this blue under the mouse.
inline constexpr uint32_t kMenuItemUnderTheMouse = 0xFF8080;
// The story pages' and endings' buttons ("Next >>" and the like).
inline constexpr uint32_t kPageButton = 0xC0FFC0;
// The zip-to menu's places by floor, and the one under the mouse.
inline constexpr uint32_t kFirstFloor = 0x80C0FF;
inline constexpr uint32_t kBasement = 0xFFC0C0;
inline constexpr uint32_t kPlaceUnderTheMouse = 0x80FFFF;
// The compass: the heading's dot and the cross.
inline constexpr uint32_t kCompassDot = 0x0080FF;
inline constexpr uint32_t kCompassCross = 0x808080;

}  // namespace palette
