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

    // Set the console's settings to a reaction that succeeds, or to one that melts the plant down, so that one
    // press of the start button runs it. Nothing to set until the console's pages exist.
    void CreateReactionSuccess();
    void CreateReactionMeltdown();
};

inline vb::DefaultInstance<FrmLPPlant> frmLPPlant;
