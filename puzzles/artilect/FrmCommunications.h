#pragma once

#include "platform/Controls.h"
#include "platform/VbArray.h"
#include "platform/VbForm.h"

// The tachyon communications centre.
class FrmCommunications : public vb::VbForm {
    Q_OBJECT
public:
    FrmCommunications();

    // The electrical grid list: one entry per device put on the grid, filled from index 0 upward.
    // Their captions and visibility are game state that the saved game holds.
    vb::VbArray<vb::VbLabel*> lblPowerItem{0, 9};
};

inline vb::DefaultInstance<FrmCommunications> frmCommunications;
