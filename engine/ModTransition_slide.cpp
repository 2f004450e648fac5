// The slide of a turn, prepared here and drawn by frmMain.tmrSlide (FrmMain_slide.cpp).
#include "engine/ModTransition.h"

#include "windows/mainwindow/FrmMain.h"
#include "platform/ErrorModes.h"

void ModTransition::InitializeImages(const QPixmap& incoming)
{
    const bool prepared = vb::Trap(QStringLiteral("modTransition.InitializeImages"), [&] {
        ReleaseMemory();
        // The outgoing picture is the one on the window: it is not read again. A window with no picture yet slides
        // out what it shows.
        const QPixmap outgoing = frmMain->Picture();
        frmMain->picOldImage->SetPicture(outgoing.isNull() ? QPixmap::fromImage(frmMain->Surface()) : outgoing);
        frmMain->picNewImage->SetPicture(incoming);
        bmpNewImage = frmMain->picNewImage->Picture().toImage();
        bmpOldImage = frmMain->picOldImage->Picture().toImage();
    });
    if (!prepared) {
        // The slide still runs its course without drawing, so that it ends, puts up the holder's picture and sets
        // intTransition back to 0: walking waits for that and would stay blocked otherwise.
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
