#pragma once

#include "platform/widgets/VbForm.h"

#include <cstdint>

// The window the program starts with: a black screen behind everything, which opens the main window on its
// first activation and stays behind it for the whole run.
class FrmBlack : public vb::VbForm {
    Q_OBJECT
public:
    FrmBlack();

    // The first activation has the main window bring the game up (FrmMain::StartUp) and shows it modally,
    // centred on this window; later ones do nothing.
    // Should the main window close by any other way than the game's own exits, the screen mode goes back
    // and the program ends, rather than leaving the player before an empty black screen.
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void CoverScreen();
    void CentreMainWindow();

    int16_t intActivated = 0;  // 1 once the main window has been shown
};

inline vb::DefaultInstance<FrmBlack> frmBlack;
