#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class ModCamera;

// The communications centre's three security monitors: one changes its still every ten ticks of the camera timer,
// in the order 0, 1, 2, 0, ...
namespace comm {

struct CameraChange {
    int16_t monitor;  // 0 to 2
    int16_t still;    // 1 to 3, never the one the monitor shows
    QString path;     // in the program folder: "camera\cameraa2.CRJ"
};

// One tick over the shared counters. `shown` holds the number of the still each monitor shows; `change` puts a new
// one up and may raise, which ends the tick there (the same monitor is tried again ten ticks later). Reseeds the
// random numbers with 9 before drawing.
void CameraTick(ModCamera& state, const std::array<int16_t, 3>& shown,
                const std::function<void(const CameraChange&)>& change);

}  // namespace comm
