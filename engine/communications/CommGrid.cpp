#include "engine/communications/CommGrid.h"

#include "engine/ModCamera.h"
#include "platform/CheckedInt.h"
#include "platform/Random.h"

#include <cmath>
#include <cstdlib>

namespace comm {

namespace {

constexpr int32_t kMessageTicks = 30;

uint32_t Rgb(int32_t red, int32_t green, int32_t blue)
{
    return static_cast<uint32_t>(red) + 256u * static_cast<uint32_t>(green) + 65536u * static_cast<uint32_t>(blue);
}

// floor(R x scale) + offset, with R a fresh draw.
int32_t Draw(double scale, int32_t offset)
{
    return static_cast<int32_t>(std::floor(static_cast<double>(vb::Rnd()) * scale)) + offset;
}

// A quarter of a component, rounded as the game rounds: halves to the even neighbour.
int32_t Quarter(int32_t component)
{
    return vb::CInt(component / 4.0);
}

}  // namespace

SchemeChange SwitchScheme(SchemeSwitch clicked, int16_t mode)
{
    switch (clicked) {
    case SchemeSwitch::UpperCell:
        return mode == 1 ? SchemeChange{0, false} : SchemeChange{1, true};
    case SchemeSwitch::LowerCell:
        return mode == 2 ? SchemeChange{0, false} : SchemeChange{2, true};
    case SchemeSwitch::Message:
        break;
    }
    return {3, false};
}

GridTick AnimateGrid(ModCamera& state, int upperCells, int lowerCells)
{
    GridTick tick;
    if (state.intSelectedPowerItem < 0) {
        tick.stop = true;
        return tick;
    }
    // The counter never holds more than a message period in play; a damaged saved game's value past it counts
    // from 0 rather than running into the top of a Long and failing on every tick from then on.
    if (state.lngTargetTicks < 0 || state.lngTargetTicks >= kMessageTicks)
        state.lngTargetTicks = 0;
    state.lngTargetTicks = vb::AddLong(state.lngTargetTicks, 1);
    if (state.lngTargetTicks % kMessageTicks == 0) {
        tick.message = QString::number(std::abs(Draw(95.0, 0) - 50)) + QStringLiteral("% of target");
        state.lngTargetTicks = 0;
    }

    vb::Randomize();
    const int32_t r1 = Draw(255.0, 1);
    const int32_t r2 = Draw(255.0, 1);
    // floor(R x C - 1) + 1: 0 to C - 1.
    const auto cell = [](int cells) {
        return vb::CInt(std::floor(static_cast<double>(vb::Rnd()) * cells - 1.0) + 1.0);
    };
    const int16_t k1 = cell(upperCells);
    const int16_t k2 = cell(lowerCells);
    switch (state.intShiftMode) {
    case 0:
        tick.cells = CellColours{k1, Rgb(r1, 0, 0), k2, Rgb(0, 0, r2)};
        break;
    case 1:
        tick.cells = CellColours{k1, Rgb(0, r1, 0), k2, Rgb(r2, 0, 0)};
        break;
    case 2:
        tick.cells = CellColours{k1, Rgb(0, r1, r2), k2, Rgb(r2, r1, 0)};
        break;
    case 3:
        tick.cells = CellColours{k1, Rgb(Quarter(r1), 0, Quarter(r2)), k2, Rgb(0, 0, Quarter(r2))};
        break;
    default:
        break;
    }
    return tick;
}

}  // namespace comm
