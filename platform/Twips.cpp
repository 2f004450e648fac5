/*
 * Converts control measures between twips and pixels.
 */
#include "platform/Twips.h"

#include <cmath>

namespace vb {

int TwipsToPixels(int twips)
{
    // Rounds to the nearest pixel: 23 twips give 2.
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

}  // namespace vb
