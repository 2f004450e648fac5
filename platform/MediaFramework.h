#pragma once

#include <QString>

namespace vb {

// Why Qt Multimedia cannot play any file on this machine, in words for the player: the GStreamer elements its player
// builds every pipeline from that GStreamer does not have (its plug-ins missing, or its registry broken), or why
// GStreamer would not start. Empty when nothing is missing. Qt makes those elements without looking whether they
// exist: without some its player crashes as it is made, without others it waits for good once a sound server is
// running, so nothing of Qt's player is made while this is not empty. Looked up once a run.
const QString& MediaFrameworkProblem();

}  // namespace vb
