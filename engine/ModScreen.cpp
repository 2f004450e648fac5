#include "engine/ModScreen.h"

bool ModScreen::ChangeResolution(int16_t /*width*/, int16_t /*height*/)
{
    // The window keeps its size whatever the display does, so the mode is never switched yet.
    return true;
}
