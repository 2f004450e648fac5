#pragma once

#include "platform/VbForm.h"

#include <QPushButton>

// How to play: the controls and the keys.
class FrmInstructions : public vb::VbForm {
    Q_OBJECT
public:
    FrmInstructions();

    QPushButton* cmdClose = nullptr;
};

inline vb::DefaultInstance<FrmInstructions> frmInstructions;
