#pragma once

#include "engine/StandInForm.h"
#include "platform/Controls.h"
#include "platform/VbArray.h"
#include "platform/VbImage.h"
#include "platform/VbTimer.h"

// The wormhole transporter's desk panel. Before each showing the main window resets the colour cursor and the
// boot step, stops tmrBootPanel, calls UseSavedSettings and shows the three round buttons.
class FrmWormhole : public StandInForm {
    Q_OBJECT
public:
    FrmWormhole();

    // Paints the nine colour code blocks from modWormhole.lngSecureBlock.
    void UseSavedSettings();

    // Ready the panel's puzzles: the power settings matched to the heater's, the right colour code entered.
    // Nothing to ready until the panel's pages exist.
    void SynchronizeWormholePowerSettings();
    void EnterSecurityCode();

    vb::VbImage* imgGreen;
    vb::VbImage* imgBlue;
    vb::VbImage* imgRed;
    vb::VbArray<vb::VbLabel*> lblSecureBlock{0, 8};  // the colour code blocks of the security page
    vb::VbTimer* tmrBootPanel;                       // the boot and wormhole creation sequence, 400 ms a step
};

inline vb::DefaultInstance<FrmWormhole> frmWormhole;
