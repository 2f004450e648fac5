/*
 * A scripted display. The offered list holds each size once, in the order it was first offered.
 * Enumeration reports each size at a fixed 32-bit depth and 60 Hz. Every switch is logged, and it
 * succeeds only for an offered size, which then becomes the screen.
 */
#include "tests/support/DisplayDouble.h"

#include <algorithm>

namespace tst {

namespace {
constexpr int32_t kDepth = 32;
constexpr int32_t kFrequency = 60;
}  // namespace

void ScriptedDisplay::SetScreen(int32_t width, int32_t height)
{
    screen_ = {width, height};
    // The screen's own size is offered, so a switch back to it succeeds.
    Offer({screen_});
}

void ScriptedDisplay::SetTwipsPerPixel(int32_t x, int32_t y)
{
    twipsX_ = x;
    twipsY_ = y;
}

void ScriptedDisplay::Offer(const std::vector<Mode>& modes)
{
    // Duplicates are skipped, so each enumeration index stands for a different size.
    for (const Mode& mode : modes)
        if (std::find(offered_.begin(), offered_.end(), mode) == offered_.end())
            offered_.push_back(mode);
}

bool ScriptedDisplay::EnumDisplaySettings(int32_t index, vb::DisplayModeRecord& record)
{
    if (index < 0 || static_cast<size_t>(index) >= offered_.size())
        return false;
    const Mode& mode = offered_[static_cast<size_t>(index)];
    record = {vb::DM_BITSPERPEL | vb::DM_PELSWIDTH | vb::DM_PELSHEIGHT | vb::DM_DISPLAYFREQUENCY, kDepth, mode.width,
              mode.height, kFrequency};
    return true;
}

bool ScriptedDisplay::ChangeDisplaySettings(const vb::DisplayModeRecord& record)
{
    // Logged before the decision, so refused switches appear in Switches() too.
    switches_.push_back(record);
    // A field the record leaves out keeps the current value: a record with only DM_PELSWIDTH set
    // to 800, on a 1024 x 768 screen, asks for 800 x 768, which is refused unless that size is
    // offered.
    const Mode wanted{(record.dmFields & vb::DM_PELSWIDTH) ? record.dmPelsWidth : screen_.width,
                      (record.dmFields & vb::DM_PELSHEIGHT) ? record.dmPelsHeight : screen_.height};
    if (refuseEverySwitch || std::find(offered_.begin(), offered_.end(), wanted) == offered_.end())
        return false;
    screen_ = wanted;
    return true;
}

void ScriptedDisplay::Reset()
{
    refuseEverySwitch = false;
    offered_.clear();
    switches_.clear();
    SetTwipsPerPixel(15, 15);
    Offer({{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}});
    // The screen is set last; 1024 x 768 is already offered, so the list stays at four modes.
    SetScreen(1024, 768);
}

}  // namespace tst
