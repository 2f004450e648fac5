#pragma once

#include <cstdint>

// The communications desk's colours as the desk stores them (red + 256 x green + 65536 x blue), written out by
// hand from the colours the desk shows, and the palette square each one is clicked on.
namespace comm_colours {

constexpr uint32_t R = 255;       // red #FF0000
constexpr uint32_t Y = 65535;     // yellow #FFFF00
constexpr uint32_t B = 16711680;  // blue #0000FF
constexpr uint32_t G = 65280;     // green #00FF00
constexpr uint32_t S = 8421504;   // grey #808080
constexpr uint32_t O = 33023;     // orange #FF8000
constexpr uint32_t E = 4210752;   // an empty block #404040

// Palette index of each colour, in the order of the palette squares; -1 for a colour the palette lacks.
inline int16_t PaletteIndex(uint32_t colour)
{
    switch (colour) {
    case R: return 0;
    case Y: return 1;
    case B: return 2;
    case G: return 3;
    case S: return 4;
    case O: return 5;
    default: return -1;
    }
}

}  // namespace comm_colours
