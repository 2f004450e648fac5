#pragma once

#include "platform/VbForm.h"

#include <QPushButton>

// The walkthrough: the game's puzzles in order, up to the first one the player has not solved yet.
class FrmPuzzles : public vb::VbForm {
    Q_OBJECT
public:
    FrmPuzzles();

    // Called right before the walkthrough is shown.
    void SetupWalkthrough();

    QPushButton* cmdClose = nullptr;
};

inline vb::DefaultInstance<FrmPuzzles> frmPuzzles;
