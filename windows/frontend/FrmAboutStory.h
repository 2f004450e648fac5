#pragma once

#include "windows/frontend/InfoScreen.h"

// The author's account of how the game came about.
class FrmAboutStory : public frontend::InfoScreen {
    Q_OBJECT
public:
    FrmAboutStory();
};

inline vb::DefaultInstance<FrmAboutStory> frmAboutStory;
