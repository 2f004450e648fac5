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

    // Main menu: the bare window's mouse moves too, without a pressed button.
    setMouseTracking(true);
    for (int32_t i = lblMenu.LBound(); i <= lblMenu.UBound(); ++i) {
        const auto index = static_cast<int16_t>(i);
        connect(lblMenu(i), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmMain.lblMenu_Click"), [this, index] { lblMenu_Click(index); }));
        connect(lblMenu(i), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmMain.lblMenu_MouseMove"),
                            [this, index](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
                                lblMenu_MouseMove(index);
                            }));
    }
    for (int32_t i = lblText.LBound(); i <= lblText.UBound(); ++i) {
        const auto index = static_cast<int16_t>(i);
        connect(lblText(i), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmMain.lblText_MouseMove"),
                            [this, index](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
                                lblText_MouseMove(index);
                            }));
    }

    // Quick travel
    for (int32_t i = lblZip.LBound(); i <= lblZip.UBound(); ++i) {
        const auto index = static_cast<int16_t>(i);
        connect(lblZip(i), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmMain.lblZip_Click"), [this, index] { lblZip_Click(index); }));
        connect(lblZip(i), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmMain.lblZip_MouseMove"),
                            [this, index](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
                                lblZip_MouseMove(index);
                            }));
    }
}
