#pragma once

#include <array>

// Pictures in the game folder lie on disk with their first 13 bytes zeroed, so that they are no use outside
// the game. These are the bytes the game puts back just before loading a picture: start of image, then the
// JFIF APP0 segment's marker, length 16, "JFIF\0" and version 1.01.
inline constexpr std::array<unsigned char, 13> kPictureOpening = {
    0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01};
