// Connects the main window's controls and timers to their handlers. Every connection runs its handler behind
// the handler barrier, named as error reports name it.
#include "mainwindow/FrmMain.h"

#include "platform/ErrorModes.h"

void FrmMain::ConnectHandlers()
{
    // Slide
    tmrSlide->SetHandler([this] { tmrSlide_Timer(); });

    // Navigation
    connect(imgLeft, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmMain.imgLeft_Click"), [this] { imgLeft_Click(); }));
    connect(imgRight, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmMain.imgRight_Click"), [this] { imgRight_Click(); }));
    connect(imgAhead, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmMain.imgAhead_Click"), [this] { imgAhead_Click(); }));
    tmrTurn->SetHandler([this] { tmrTurn_Timer(); });

    // Story pages and endings
    tmrVideo->SetHandler([this] { tmrVideo_Timer(); });

    // Panel hot spot and camera buttons

    // Music
    tmrMusicLoop->SetHandler([this] { tmrMusicLoop_Timer(); });

    // Quick travel
}
