#pragma once

#include "platform/VbForm.h"
#include "platform/VbImage.h"

// The load dialog. For now only its preview image, where node pictures go while a saved game is previewed.
class FrmLoadGame : public vb::VbForm {
    Q_OBJECT
public:
    FrmLoadGame();

    vb::VbImage* imgGame;
};

inline vb::DefaultInstance<FrmLoadGame> frmLoadGame;
