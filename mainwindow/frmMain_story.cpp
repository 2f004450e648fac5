// Story pages, endings and what follows a movie.
#include "mainwindow/FrmMain.h"

void FrmMain::tmrVideo_Timer()
{
    tmrVideo->SetEnabled(false);
    // What follows a movie is not told yet: the game stays where the movie left it.
}
