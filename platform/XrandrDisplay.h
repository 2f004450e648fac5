#pragma once

#include "platform/DisplayModes.h"

#include <QString>

#include <memory>

namespace vb {

// The display of an X server, switched through its RandR extension. The screen is the primary output (or
// the first one lit); its modes are the modes the output offers, and a switch sets one of them on the
// output's CRTC and fits the X screen around it. A size the output does not offer is refused. A mode the
// game switched away from and did not put back is restored when the layer goes.
class XrandrDisplay final : public DisplayModeService {
public:
    // Connects to the X display `displayName` (empty: the one DISPLAY names). Null when there is no such
    // display or it has no RandR 1.2.
    static std::unique_ptr<XrandrDisplay> Open(const QString& displayName = {});
    ~XrandrDisplay() override;
    XrandrDisplay(const XrandrDisplay&) = delete;
    XrandrDisplay& operator=(const XrandrDisplay&) = delete;

    // The screen's output has a mode of width x height pixels.
    bool OffersMode(int32_t width, int32_t height);

    int32_t ScreenPixelWidth() override;
    int32_t ScreenPixelHeight() override;
    int32_t TwipsPerPixelX() override;
    int32_t TwipsPerPixelY() override;
    bool EnumDisplaySettings(int32_t index, DisplayModeRecord& record) override;
    bool ChangeDisplaySettings(const DisplayModeRecord& record) override;

private:
    struct Connection;
    explicit XrandrDisplay(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> x_;
};

}  // namespace vb
