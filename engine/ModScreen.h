#pragma once

#include <cstdint>

// The screen mode: the game runs at 1024 x 768 and puts the old mode back when it ends.
class ModScreen {
public:
    // Switches the display to width x height pixels; true when the display took the mode.
    bool ChangeResolution(int16_t width, int16_t height);
};

inline ModScreen modScreen;
