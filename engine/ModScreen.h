#pragma once

#include "platform/DisplayModes.h"

#include <cstdint>

// The screen mode: the game is drawn for 1024 x 768 pixels, switches the display to that size at start when
// the screen differs, and puts the old mode back when it ends.
class ModScreen {
public:
    // The record handed to the display for a switch: the last mode the display listed, with the new size.
    vb::DisplayModeRecord dmDisplay;

    // Compares the screen with width x height pixels: 0 the same size, 1 larger, 2 smaller. The width decides
    // unless it is equal. The screen is measured in twips against 15 twips a pixel, so on a screen of another
    // density a screen of exactly that many pixels is not "the same". 0 after an error.
    int16_t CheckRez(int32_t width, int32_t height);

    // Switches the display to width x height pixels. A display that refuses ends the program, with a message.
    void ChangeResolution(int16_t width, int16_t height);

    // The way out of the game: the screen mode the game changed goes back to what it was.
    void RestoreResolution();
};

inline ModScreen modScreen;
