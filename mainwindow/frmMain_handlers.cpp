// Connects the main window's controls and timers to their handlers. Every connection runs its handler behind
// the handler barrier, named as error reports name it.
#include "mainwindow/FrmMain.h"

#include "platform/ErrorModes.h"

void FrmMain::ConnectHandlers()
{
    // Slide

    // Navigation

    // Panel hot spot and camera buttons

    // Music

    // Quick travel
}
