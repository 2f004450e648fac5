#pragma once

#include "engine/StandInForm.h"

// The console of the zero-point energy plant. The main window sets the console's menu mode and menu, calls
// SetupForm and shows it.
class FrmLPPlant : public StandInForm {
    Q_OBJECT
public:
    FrmLPPlant();

    // Paints the console's settings pages from the game state before each showing; the console has no pages
    // yet, so there is nothing to paint.
    void SetupForm();
};

inline vb::DefaultInstance<FrmLPPlant> frmLPPlant;
