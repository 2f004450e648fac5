// Menu and hall music.
#include "mainwindow/FrmMain.h"

void FrmMain::StartHallMusic()
{
    // The hall tracks are not played yet: the game is silent.
}
