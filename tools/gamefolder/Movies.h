#pragma once

#include "tools/gamefolder/Picture.h"

#include <QSize>

namespace gamefolder {

// The frame size of the demo movies: 4:3 for an ordinary movie, 3:2 for a wide one.
QSize MovieFrameSize(PictureSize size, bool wide);

// Writes every movie of the game's movie table that is missing, with its companion file in "vending": a short
// test card that shows the movie's number and file name, encoded as an MJPEG AVI by GStreamer's gst-launch-1.0
// and stored damaged, as the game keeps its movies. A movie is made again only when it or its companion is
// missing, since encoding is the slow part and a movie that has been played lies repaired. The number that has
// no movie gets its companion all the same. A game folder gets two-second movies; a small one (for tests)
// half-second movies of a few frames. Throws GenerateError when the encoder cannot be run or fails; no
// half-written movie is left behind.
void WriteMovies(const QString& gameFolder, PictureSize size);

}  // namespace gamefolder
