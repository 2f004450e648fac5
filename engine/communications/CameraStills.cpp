#include "engine/communications/CameraStills.h"

#include "engine/ModCamera.h"
#include "platform/CheckedInt.h"
#include "platform/Random.h"

#include <cmath>

namespace comm {

namespace {

constexpr int16_t kTicksPerChange = 10;
constexpr int16_t kTicksWrap = 1000;  // the counter goes back to 0 once past this

void WrapTicks(ModCamera& state)
{
    if (state.intCameraTicks > kTicksWrap)
        state.intCameraTicks = 0;
}

}  // namespace

void CameraTick(ModCamera& state, const std::array<int16_t, 3>& shown,
                const std::function<void(const CameraChange&)>& change)
{
    vb::RandomNumbers::Get().Seed(9.0);
    // A counter past the wrap comes only from a damaged saved game: it counts from 0, rather than running into
    // the top of an Integer and failing on every tick.
    WrapTicks(state);
    state.intCameraTicks = vb::AddInteger(state.intCameraTicks, 1);
    if (state.intCameraTicks % kTicksPerChange != 0) {
        WrapTicks(state);
        return;
    }
    const int16_t monitor = state.intCameraIndex;
    if (monitor >= 0 && monitor <= 2) {
        const int16_t current = shown.at(static_cast<size_t>(monitor));
        int16_t still = 0;
        do {
            still = static_cast<int16_t>(std::floor(static_cast<double>(vb::Rnd()) * 3.0) + 1.0);
        } while (still == current);
        static constexpr char kLetters[] = {'a', 'b', 'd'};
        change({monitor, still,
                QStringLiteral("camera\\camera%1%2.CRJ").arg(QLatin1Char(kLetters[monitor])).arg(still)});
    }
    // Past the last monitor the order starts again; an index past it (a damaged saved game) starts it at once.
    state.intCameraIndex = state.intCameraIndex >= 2 ? int16_t{0} : vb::AddInteger(state.intCameraIndex, 1);
    WrapTicks(state);
}

}  // namespace comm
