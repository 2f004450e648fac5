#pragma once

#include <array>
#include <cstdint>

// The game's colours, written &HBBGGRR as the forms were designed: one list, so that a colour the menus, the
// zip-to menu and the dialogs share cannot drift apart.
namespace palette {

// The hues the forms use. A form names a colour by its role where it has one (below, or a role of its own defined
// from these hues), so that one colour value is written once.
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kDarkGrey = 0x404040;
inline constexpr uint32_t kGrey = 0x808080;
inline constexpr uint32_t kSilver = 0xC0C0C0;
inline constexpr uint32_t kRed = 0x0000FF;
inline constexpr uint32_t kDarkRed = 0x0000C0;
inline constexpr uint32_t kLightRed = 0x8080FF;
inline constexpr uint32_t kOrange = 0x0080FF;
inline constexpr uint32_t kLightOrange = 0x80C0FF;
inline constexpr uint32_t kBrown = 0x0040C0;
inline constexpr uint32_t kYellow = 0x00FFFF;
inline constexpr uint32_t kLightYellow = 0x80FFFF;
inline constexpr uint32_t kGreen = 0x00FF00;
inline constexpr uint32_t kPaleGreen = 0xC0FFC0;
inline constexpr uint32_t kCyan = 0xFFFF00;
inline constexpr uint32_t kBlue = 0xFF0000;
inline constexpr uint32_t kLightBlue = 0xFF8080;
inline constexpr uint32_t kPaleBlue = 0xFFC0C0;
// The dark shades of the code palettes' colours.
inline constexpr uint32_t kMaroon = 0x000080;
inline constexpr uint32_t kOlive = 0x008080;
inline constexpr uint32_t kNavy = 0x800000;
inline constexpr uint32_t kDarkBlue = 0xC00000;
inline constexpr uint32_t kMidnightBlue = 0x400000;
inline constexpr uint32_t kDarkGreen = 0x008000;
inline constexpr uint32_t kDarkOrange = 0x004080;
// The bright discs of the desk's round buttons.
inline constexpr uint32_t kRoyalBlue = 0xE65A3C;
inline constexpr uint32_t kLimeGreen = 0x3CDC28;
inline constexpr uint32_t kCrimson = 0x2828E6;

// Main-menu items: white at rest, this blue under the mouse.
inline constexpr uint32_t kMenuItemUnderTheMouse = kLightBlue;
// The story pages' and endings' buttons ("Next >>" and the like).
inline constexpr uint32_t kPageButton = kPaleGreen;
// The zip-to menu's places by floor, and the one under the mouse.
inline constexpr uint32_t kFirstFloor = kLightOrange;
inline constexpr uint32_t kBasement = kPaleBlue;
inline constexpr uint32_t kPlaceUnderTheMouse = kLightYellow;
// The compass: the heading's dot and the cross.
inline constexpr uint32_t kCompassDot = kOrange;
inline constexpr uint32_t kCompassCross = kGrey;

// ---- The front end, the main window, the data and door panels, the vending machine, the dead panel ----

// The story pages' buttons and the endings' return label under the mouse.
inline constexpr uint32_t kPageButtonUnderTheMouse = kGreen;
inline constexpr uint32_t kReturnLabelUnderTheMouse = kPaleBlue;
// The links of the information screens (about, contact, other games).
inline constexpr uint32_t kLink = kLightOrange;
// The walkthrough's puzzle titles, and the one under the mouse.
inline constexpr uint32_t kPuzzleTitle = kLightOrange;
inline constexpr uint32_t kPuzzleTitleUnderTheMouse = kOrange;
// The animations the player may view again, and the one under the mouse.
inline constexpr uint32_t kAnimation = kPaleBlue;
inline constexpr uint32_t kAnimationUnderTheMouse = kLightBlue;
// A data panel's list of records and its related links, at rest and under the mouse.
inline constexpr uint32_t kRecordRow = kWhite;
inline constexpr uint32_t kRecordRowUnderTheMouse = kBrown;
inline constexpr uint32_t kRelatedLink = kLightYellow;
inline constexpr uint32_t kRelatedLinkUnderTheMouse = kWhite;

// ---- The desk consoles ----

// The desk's three round buttons.
inline constexpr uint32_t kBlueRoundButton = kRoyalBlue;
inline constexpr uint32_t kGreenRoundButton = kLimeGreen;
inline constexpr uint32_t kRedRoundButton = kCrimson;
// A console's selector, button or menu item at rest, and under the pointer (or chosen).
inline constexpr uint32_t kButtonRestBack = kLightBlue;
inline constexpr uint32_t kButtonHoverBack = kBlue;
// A label that is a button: its text at rest, and under the pointer.
inline constexpr uint32_t kLabelRestFore = kRed;
inline constexpr uint32_t kLabelHoverFore = kLightRed;
// The consoles write green on the dark desk screen.
inline constexpr uint32_t kPageText = kGreen;
// The plant console: the start button under the pointer, and a level button that cannot change under it.
inline constexpr uint32_t kStartButtonHover = kYellow;
inline constexpr uint32_t kLevelDisabledHover = kSilver;
// The panel the code blocks stand on.
inline constexpr uint32_t kCodePanel = kDarkGrey;
// The code palettes' shades, in the palettes' order of colours: red, yellow, blue, green, grey, orange.
inline constexpr std::array<uint32_t, 6> kPaletteShades = {kMaroon, kOlive, kNavy, kDarkGreen, kDarkGrey, kDarkOrange};

}  // namespace palette
