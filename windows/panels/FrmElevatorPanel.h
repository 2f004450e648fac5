#pragma once

#include "platform/widgets/VbImage.h"
#include "windows/panels/PanelWindow.h"

#include <QRect>

#include <cstdint>

namespace panels {
// Where the buttons stand on the panel's pictures, in pixels.
inline constexpr QRect kGreenButton{104, 80, 133, 125};
inline constexpr QRect kRedButton{332, 80, 133, 125};
}  // namespace panels

// The call panel of the elevator between the laboratory and the ice tunnels: a green and a red push button, each
// with a light. The light of the button that can call the elevator comes on under the pointer; a click on it then
// rides (intElevatorTrip 1 green, 2 red) and hides the panel. The green button works only while the energy plant
// runs. The panel is made once and only ever hidden, so the picture it last showed is up when it opens again.
class FrmElevatorPanel : public panels::PanelWindow {
    Q_OBJECT
public:
    FrmElevatorPanel();

    // The panel with the green, the red and both lights on; one of them shows at a time.
    vb::VbImage* imgGreenPanel;
    vb::VbImage* imgRedPanel;
    vb::VbImage* imgBothPanel;
    // The buttons.
    vb::VbImage* imgGreen;
    vb::VbImage* imgRed;

    void Form_Load() override;
    void imgGreen_MouseMove();
    void imgRed_MouseMove();
    void imgBothPanel_MouseMove();
    void imgGreen_Click();
    void imgRed_Click();
};

inline vb::DefaultInstance<FrmElevatorPanel> frmElevatorPanel;
