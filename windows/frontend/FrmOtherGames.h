#pragma once

#include "platform/VbArray.h"
#include "platform/widgets/VbImage.h"
#include "windows/frontend/InfoScreen.h"

// The makers' other games, each under its banner with a link to its page.
class FrmOtherGames : public frontend::InfoScreen {
    Q_OBJECT
public:
    FrmOtherGames();

    // The starfield, then each banner whose picture is in the game folder.
    void Form_Load() override;

    vb::VbArray<vb::VbImage*> imgBanner{0, 1};
};

inline vb::DefaultInstance<FrmOtherGames> frmOtherGames;
