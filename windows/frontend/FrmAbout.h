#pragma once

#include "windows/frontend/InfoScreen.h"

#include <QPushButton>

// About the game: its title and version, the credits with the makers' links, and the way to the contact,
// other-games and legal windows.
class FrmAbout : public frontend::InfoScreen {
    Q_OBJECT
public:
    FrmAbout();

    void cmdOtherGames_Click();
    void cmdContact_Click();
    void cmdDisclaimer_Click();
    // The author's story of the game; the about window offers no way to it.
    void ShowAboutStory();

    QPushButton* cmdOtherGames = nullptr;
    QPushButton* cmdContact = nullptr;
    QPushButton* cmdDisclaimer = nullptr;
};

inline vb::DefaultInstance<FrmAbout> frmAbout;

// The legal disclaimer's text.
extern const char* const kLegalDisclaimer;
