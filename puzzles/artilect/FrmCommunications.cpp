/*
 * Builds the communications desk view as a 1024 by 768 form: ten hidden power-list labels in two
 * columns, three stretched camera monitors, and two turn strips at the window's sides wired to
 * click handlers. A turn stores 1 or 2 in modCamera.intExitKey and hides the view. The three
 * coloured desk buttons only set the form's detail text to their menu's name.
 */
#include "puzzles/artilect/FrmCommunications.h"

#include "engine/ModCamera.h"
#include "platform/ErrorModes.h"
#include "platform/MessageBoxes.h"
#include "puzzles/artilect/ExitKey.h"

FrmCommunications::FrmCommunications()
    : StandInForm(QStringLiteral("frmCommunications"), QString::fromLatin1(vb::kAppTitle), QSize(1024, 768)),
      tmrCamera(new vb::VbTimer(this, QStringLiteral("frmCommunications.tmrCamera"), 1000)),
      tmrConfusion(new vb::VbTimer(this, QStringLiteral("frmCommunications.tmrConfusion"), 1000)),
      imgLeft(new vb::VbImage(this)),
      imgRight(new vb::VbImage(this))
{
    // Indices 0 to 4 go in the left column at x 304 and 5 to 9 in the right one at x 592, rows 28
    // pixels apart; index 7, for example, lands at (592, 188).
    for (int index = lblPowerItem.LBound(); index <= lblPowerItem.UBound(); ++index) {
        auto* item = new vb::VbLabel(this);
        // Two columns of five.
        item->setGeometry(index < 5 ? 304 : 592, 132 + 28 * (index % 5), 253, 17);
        vb::SetVisible(*item, false);
        lblPowerItem(index) = item;
    }
    // Three monitors side by side above the desk.
    for (int index = imgCamera.LBound(); index <= imgCamera.UBound(); ++index) {
        auto* camera = new vb::VbImage(this);
        // Monitors are 192 wide on a 224 step, leaving a 32-pixel gap: index 2 sits at x 640 and
        // ends at 832.
        camera->setGeometry(192 + 224 * index, 60, 192, 144);
        camera->SetStretch(true);
        imgCamera(index) = camera;
    }
    // Like the main window's arrows, the window's left and right edges turn.
    vb::SetTwipsGeometry(*imgLeft, 0, 0, 1500, 11520);
    // At 15 twips a pixel each strip is 100 by 768 pixels, and 13860 + 1500 = 15360 twips puts the
    // right strip's outer edge at 1024, the form's width.
    vb::SetTwipsGeometry(*imgRight, 13860, 0, 1500, 11520);
    connect(imgLeft, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmCommunications.imgLeft_Click"), [this] { imgLeft_Click(); }));
    connect(imgRight, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmCommunications.imgRight_Click"), [this] { imgRight_Click(); }));
}

void FrmCommunications::imgGreen_Click()
{
    SetStandInDetail(QStringLiteral("Control System Menu"));
}

void FrmCommunications::imgBlue_Click()
{
    SetStandInDetail(QStringLiteral("Communications Menu"));
}

void FrmCommunications::imgRed_Click()
{
    SetStandInDetail(QStringLiteral("Extended Log Menu"));
}

void FrmCommunications::imgLeft_Click()
{
    // 1 stands for the left turn and 2 for the right one. It is stored before Hide, so the value
    // is already in modCamera when the view goes away.
    modCamera.intExitKey = 1;
    Hide();
}

void FrmCommunications::imgRight_Click()
{
    modCamera.intExitKey = 2;
    Hide();
}

void FrmCommunications::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    // Only the key code decides; the shift state is ignored, and a key LeaveByKey does not accept
    // leaves the view shown.
    if (artilect::LeaveByKey(keyCode))
        Hide();
}
