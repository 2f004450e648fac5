// The keyboard of the main window.
#include "mainwindow/FrmMain.h"

#include "engine/ModGlobal.h"
#include "platform/Controls.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"

#include <QKeyEvent>

void FrmMain::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    // The play keys: the arrow keys turn and step like the arrows on the picture, and only where those stand,
    // so that the menu and the story pages do not walk.
    switch (keyCode) {
    case vb::kKeyLeft:
        if (vb::IsVisible(*imgLeft))
            imgLeft_Click();
        break;
    case vb::kKeyRight:
        if (vb::IsVisible(*imgRight))
            imgRight_Click();
        break;
    case vb::kKeyUp:
        if (vb::IsVisible(*imgAhead))
            imgAhead_Click();
        break;
    case vb::kKeyEscape:
        // While a movie's follow-up waits, the game is between two scenes: neither the menu nor the way out.
        if (tmrVideo->Enabled())
            break;
        // The half-step of a diagonal turn hides the arrows for a moment, but the player is still in the game:
        // drop the pending second turn so the game goes to the menu, not out of the program.
        if (tmrTurn->Enabled())
            CancelPendingHalfStep();
        // From the game or the end of an ending to the menu; on the menu or a story page, the way out.
        if (vb::IsVisible(*imgLeft) || vb::IsVisible(*lblTheEnd(1))) {
            modGlobal.ShowMainMenu();
            StartMenuMusic();
        } else {
            lblMenu_Click(5);
        }
        break;
    default: break;
    }
}

void FrmMain::keyPressEvent(QKeyEvent* event)
{
    vb::RunHandler(QStringLiteral("frmMain.Form_KeyDown"),
                   [&] { Form_KeyDown(vb::VirtualKeyCode(*event), vb::ShiftState(*event)); });
}
