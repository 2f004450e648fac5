/*
 * Declares the About dialog with its Close button and its default instance frmAbout.
 */
#pragma once

#include "platform/VbForm.h"

#include <QPushButton>

// About the game.
class FrmAbout : public vb::VbForm {
    Q_OBJECT
public:
    FrmAbout();

    QPushButton* cmdClose = nullptr;
};

inline vb::DefaultInstance<FrmAbout> frmAbout;
