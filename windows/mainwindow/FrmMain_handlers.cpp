// Connects the main window's controls and timers to their handlers. Every connection runs its handler behind
// the handler barrier, named as error reports name it.
#include "windows/mainwindow/FrmMain.h"

#include "platform/ErrorModes.h"

namespace {

// A handler of a control array: one for every label of the array, told which one by its index.
using ArrayHandler = void (FrmMain::*)(int16_t index);

void ConnectClicks(FrmMain& form, vb::VbArray<vb::VbLabel*>& labels, const QString& where, ArrayHandler handler)
{
    for (int32_t i = labels.LBound(); i <= labels.UBound(); ++i) {
        const auto index = static_cast<int16_t>(i);
        QObject::connect(labels(i), &vb::VbLabel::Click, &form,
                         vb::Guarded(where, [&form, handler, index] { (form.*handler)(index); }));
    }
}

// None of the game's MouseMove handlers of a label reads the buttons or the position.
void ConnectMouseMoves(FrmMain& form, vb::VbArray<vb::VbLabel*>& labels, const QString& where, ArrayHandler handler)
{
    for (int32_t i = labels.LBound(); i <= labels.UBound(); ++i) {
        const auto index = static_cast<int16_t>(i);
        QObject::connect(labels(i), &vb::VbLabel::MouseMove, &form,
                         vb::Guarded(where, [&form, handler, index](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
                             (form.*handler)(index);
                         }));
    }
}

}  // namespace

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
    connect(lblNext, &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmMain.lblNext_Click"), [this] { lblNext_Click(); }));
    connect(lblStart, &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmMain.lblStart_Click"), [this] { lblStart_Click(); }));
    ConnectClicks(*this, lblTheEnd, QStringLiteral("frmMain.lblTheEnd_Click"), &FrmMain::lblTheEnd_Click);
    connect(lblNext, &vb::VbLabel::MouseMove, this,
            vb::Guarded(QStringLiteral("frmMain.lblNext_MouseMove"),
                        [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) { lblNext_MouseMove(); }));
    connect(lblStart, &vb::VbLabel::MouseMove, this,
            vb::Guarded(QStringLiteral("frmMain.lblStart_MouseMove"),
                        [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) { lblStart_MouseMove(); }));
    connect(imgIntro, &vb::VbImage::MouseMove, this,
            vb::Guarded(QStringLiteral("frmMain.imgIntro_MouseMove"),
                        [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) { imgIntro_MouseMove(); }));
    ConnectMouseMoves(*this, lblTheEnd, QStringLiteral("frmMain.lblTheEnd_MouseMove"), &FrmMain::lblTheEnd_MouseMove);
    ConnectMouseMoves(*this, lblIntro, QStringLiteral("frmMain.lblIntro_MouseMove"), &FrmMain::lblIntro_MouseMove);

    // Panel hot spot and camera buttons
    connect(imgPanel, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmMain.imgPanel_Click"), [this] { imgPanel_Click(); }));
    connect(imgBlue, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmMain.imgBlue_Click"), [this] { imgBlue_Click(); }));
    connect(imgGreen, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmMain.imgGreen_Click"), [this] { imgGreen_Click(); }));
    connect(imgRed, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmMain.imgRed_Click"), [this] { imgRed_Click(); }));

    // Music
    tmrMusicLoop->SetHandler([this] { tmrMusicLoop_Timer(); });

    // Main menu: the bare window's mouse moves too, without a pressed button.
    setMouseTracking(true);
    ConnectClicks(*this, lblMenu, QStringLiteral("frmMain.lblMenu_Click"), &FrmMain::lblMenu_Click);
    ConnectMouseMoves(*this, lblMenu, QStringLiteral("frmMain.lblMenu_MouseMove"), &FrmMain::lblMenu_MouseMove);
    ConnectMouseMoves(*this, lblText, QStringLiteral("frmMain.lblText_MouseMove"), &FrmMain::lblText_MouseMove);

    // Quick travel
    ConnectClicks(*this, lblZip, QStringLiteral("frmMain.lblZip_Click"), &FrmMain::lblZip_Click);
    ConnectMouseMoves(*this, lblZip, QStringLiteral("frmMain.lblZip_MouseMove"), &FrmMain::lblZip_MouseMove);
}
