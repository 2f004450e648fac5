#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"

#include <QPushButton>

// Asks the player whether the game may switch a screen smaller than 1024 x 768 to that size; the only
// other answer closes the game. The window's own picture (SetPicture) is the star field; none leaves it black.
class FrmResolution : public vb::VbForm {
    Q_OBJECT
public:
    FrmResolution();

    void Form_Load() override;
    // Keeps the old screen size for the way out, switches the display, and lets the start-up go on.
    void cmdYes_Click();
    // Ends the game with the display as it is.
    void cmdNo_Click();

    vb::VbLabel* lblText = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;
};

inline vb::DefaultInstance<FrmResolution> frmResolution;
