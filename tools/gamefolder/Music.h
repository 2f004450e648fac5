#pragma once

#include "tools/gamefolder/Picture.h"

#include <QStringList>

namespace gamefolder {

// The game's music tracks, as it names them: "music\mainmenu.mp3" and the five area tracks.
const QStringList& MusicTracks();

// Writes every music track that is missing: a soft steady tone of its own pitch and sound each, encoded as an
// MP3 by GStreamer's gst-launch-1.0. Tracks already in the folder are left alone, since encoding is the slow
// part. A game folder gets tracks of a few seconds; a small one (for tests) half-second tracks, which keeps
// both the generation and a test that plays a track to its end short. Throws GenerateError when the encoder
// cannot be run or fails; no half-written track is left behind.
void WriteMusic(const QString& gameFolder, PictureSize size);

}  // namespace gamefolder
