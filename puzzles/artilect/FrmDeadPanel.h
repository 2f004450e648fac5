#pragma once

#include "engine/StandInForm.h"
#include "platform/Controls.h"
#include "platform/VbArray.h"
#include "platform/VbImage.h"

// The dead desk panel of the communications room, with the gallery hidden behind its red button. The main
// window shuts the gallery and shows the dead screen before each showing.
class FrmDeadPanel : public StandInForm {
    Q_OBJECT
public:
    FrmDeadPanel();

    vb::VbImage* imgRed;                       // over the red button; shown once the transporter has power
    vb::VbArray<vb::VbLabel*> lblMenu{0, 0};   // the menu heading
    vb::VbArray<vb::VbLabel*> lblDoor{0, 1};   // the dead screen's title and build line
    vb::VbLabel* lblDead;                      // the dead screen's text
    vb::VbArray<vb::VbLabel*> lblGallery{0, 1};  // the gallery's title and the painting's description
    vb::VbImage* imgArt;                       // the painting
};

inline vb::DefaultInstance<FrmDeadPanel> frmDeadPanel;
