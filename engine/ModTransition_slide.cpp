// The slide of a turn, prepared here and drawn by frmMain.tmrSlide (frmMain_slide.cpp).
#include "engine/ModTransition.h"

#include "mainwindow/FrmMain.h"
#include "platform/ErrorModes.h"

void ModTransition::InitializeImages()
{
    // A holder still showing an earlier slide's picture must not be put up should this turn's picture fail to
    // load into it.
    frmMain->picHolder->SetPicture(QPixmap());

    const bool prepared = vb::Trap(QStringLiteral("modTransition.InitializeImages"), [&] {
        ReleaseMemory();
        // No picture on the window yet (an empty path) fails here like a picture that has gone.
        frmMain->picOldImage->SetPicture(LoadRepairedPicture(strCurrentImage));
        frmMain->picNewImage->SetPicture(LoadRepairedPicture(strNewImage));
        bmpNewImage = frmMain->picNewImage->Picture().toImage();
        bmpOldImage = frmMain->picOldImage->Picture().toImage();
    });
    if (!prepared) {
        // The slide still runs its course without drawing, so that it ends, puts up whatever reached the holder
        // and sets intTransition back to 0: walking waits for that and would stay blocked otherwise.
        bmpNewImage = QImage();
        bmpOldImage = QImage();
    }

    intSlideOffset = 0;
    frmMain->tmrSlide->SetEnabled(true);
}

void ModTransition::ReleaseMemory()
{
    vb::Trap(QStringLiteral("modTransition.ReleaseMemory"), [&] {
        bmpNewImage = QImage();
        bmpOldImage = QImage();
    });
}
