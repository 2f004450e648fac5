#pragma once

#include "engine/StandInForm.h"
#include "platform/Controls.h"
#include "platform/VbArray.h"
#include "platform/VbImage.h"
#include "platform/VbTimer.h"

#include <cstdint>

// The tachyon communications centre, a close-up view of the communications desk. The main window gives it its
// background and the three camera stills, starts tmrCamera, opens the menu of the camera button clicked and
// shows it; the view is left by turning or by a key, which it hands back through intExitKey.
class FrmCommunications : public StandInForm {
    Q_OBJECT
public:
    FrmCommunications();

    // The electrical grid list: one entry per device put on the grid, filled from index 0 upward.
    // Their captions and visibility are game state that the saved game holds.
    vb::VbArray<vb::VbLabel*> lblPowerItem{0, 9};

    vb::VbArray<vb::VbImage*> imgCamera{0, 2};  // the three camera monitors' stills
    vb::VbTimer* tmrCamera;     // changes the camera stills, one monitor a tick
    vb::VbTimer* tmrConfusion;
    vb::VbImage* imgLeft;       // the view's left and right edges: turning leaves the view
    vb::VbImage* imgRight;

    // The three menus, as the desk's coloured buttons open them.
    void imgGreen_Click();  // "Control System Menu"
    void imgBlue_Click();   // "Communications Menu"
    void imgRed_Click();    // "Extended Log Menu"

    void imgLeft_Click();
    void imgRight_Click();
    void Form_KeyDown(int16_t keyCode, int16_t shift) override;
};

inline vb::DefaultInstance<FrmCommunications> frmCommunications;
