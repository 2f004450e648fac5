#pragma once

#include "platform/VbForm.h"
#include "platform/VbTimer.h"

// The modal movie window. Its caller enables tmrPlay and shows it; it hides when the movie is over.
class FrmSequence : public vb::VbForm {
    Q_OBJECT
public:
    FrmSequence();

    vb::VbTimer* tmrPlay;

    void tmrPlay_Timer();
};

inline vb::DefaultInstance<FrmSequence> frmSequence;
