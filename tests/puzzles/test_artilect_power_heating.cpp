#include "tests/puzzles/ArtilectFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using ArtilectHeating = ArtilectFixture;

constexpr int kRepliLab = 3;

// On the Power Control page of the chosen area: '>' and '<' move a unit, 'G' toggles the grid, 'U' uploads and
// lets the log run to its end.
void Click(const char* clicks)
{
    for (const char* click = clicks; *click; ++click) {
        switch (*click) {
        case '>': ArtilectFixture::Panel().lblPower_Click(12); break;
        case '<': ArtilectFixture::Panel().lblPower_Click(11); break;
        case 'G': ArtilectFixture::Panel().lblPower_Click(10); break;
        case 'U':
            ArtilectFixture::Panel().lblPower_Click(13);
            ArtilectFixture::RunLog();
            break;
        default: FAIL() << "no such click " << *click;
        }
    }
}

// Allocated and active power, temperature and the base's pool.
struct Power {
    int16_t allocated, active, temperature, pool;
    bool operator==(const Power&) const = default;
};
void PrintTo(const Power& p, std::ostream* os)
{
    *os << "P " << p.allocated << ", A " << p.active << ", T " << p.temperature << ", pool " << p.pool;
}
Power RepliLab()
{
    return {modCharlie.intAreaPower(kRepliLab), modCharlie.intAreaActivePower(kRepliLab),
            modCharlie.intAreaTemp(kRepliLab), modCharlie.intAvailablePower};
}

// The Repli Lab heats to a fixed temperature when it rises to its working power of 20 or beyond from at most 20:
// (P - 20) x 100 + 100, whatever it stood at before. A rise by the difference alone would give another value
// from a lab that stands at 18 or 19 with a temperature off that line, which these steps bring about: from 17,
// where an idle lab keeps -100, two units heat it by 200 to 100 degrees at 19.
TEST_F(ArtilectHeating, TheRepliLabRisingToItsWorkingPowerHeatsToAFixedTemperature)
{
    OpenPowerControl();
    ChooseArea(kRepliLab);
    struct Step {
        const char* what;
        const char* clicks;
        Power after;
    };
    const Step steps[] = {
        {"off the grid and emptied: it cools to -100", "GUG", {0, 0, -100, 40}},
        {"up to 9: idle, at once and no warmer", ">>>>>>>>>U", {9, 9, -100, 31}},
        {"up to 17: still idle", ">>>>>>>>U", {17, 17, -100, 23}},
        {"17 to 19 heats by the difference", ">>U", {19, 19, 100, 21}},
        {"19 to 20: the working power's own temperature", ">U", {20, 20, 100, 20}},
        {"down to 17 and back to 19", "<<<U>>U", {19, 19, 100, 21}},
        {"down to 18 cools by 100", "<U", {18, 18, 0, 22}},
        {"18 to 20: the working power's own temperature", ">>U", {20, 20, 100, 20}},
        {"20 to 29 would reach 1000: an overpower, rolled back", ">>>>>>>>>U", {20, 20, 100, 20}},
        {"20 to 28 stays below 1000", ">>>>>>>>U", {28, 28, 900, 12}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Click(step.clicks);
        EXPECT_EQ(RepliLab(), step.after);
    }
}

}  // namespace
