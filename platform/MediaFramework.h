#pragma once

#include <QString>

namespace vb {

// Why the game cannot play its media on this machine, in words for the player: what GStreamer lacks of the
// features every pipeline of the game is made of (Qt's player, the music's format, the sound effects' output), its
// plug-ins missing or its registry broken, or why GStreamer would not start. Empty when nothing is missing. Qt makes
// its elements without looking whether they exist: without some its player crashes as it is made, without others it
// waits for good once a sound server is running, so nothing of Qt's player is made while this is not empty. Looked up
// once a run.
const QString& MediaFrameworkProblem();

}  // namespace vb
