#pragma once

#include "platform/Controls.h"
#include "platform/VbArray.h"
#include "platform/VbForm.h"

// Replays the movies the player has already seen.
class FrmViewAnimations : public vb::VbForm {
    Q_OBJECT
public:
    FrmViewAnimations();

    // One label per replayable movie, index as in modGlobal.blnAnimationSeen; the menu shows each label
    // whose movie has been seen.
    vb::VbArray<vb::VbLabel*> lblAnimation{0, 13};
};

inline vb::DefaultInstance<FrmViewAnimations> frmViewAnimations;
