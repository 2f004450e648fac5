#pragma once

#include "engine/ModGlobal.h"
#include "platform/VbArray.h"
#include "windows/frontend/FrontEndDialog.h"

#include <QPushButton>

// Replays the movies the player has already seen: one label each, shown as the main menu opens it when its movie
// has been seen (modGlobal.blnAnimationSeen, same index). A click plays the movie in the movie window above this
// dialog.
class FrmViewAnimations : public frontend::FrontEndDialog {
    Q_OBJECT
public:
    FrmViewAnimations();

    void lblAnimation_Click(int16_t index);
    void lblAnimation_MouseMove(int16_t index);
    void Form_MouseMove() override;
    void Form_KeyDown(int16_t keyCode, int16_t shift) override;
    void cmdClose_Click();

    // ---- Opening ----
    // Shows the label of each movie the player has seen and hides the others.
    void ShowSeenAnimations();

    vb::VbArray<vb::VbLabel*> lblText{0, 2};
    vb::VbArray<vb::VbLabel*> lblAnimation{0, ModGlobal::kAnimationCount - 1};
    QPushButton* cmdClose = nullptr;
};

inline vb::DefaultInstance<FrmViewAnimations> frmViewAnimations;
