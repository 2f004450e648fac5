// The slide of a turn on the main window: InitializeImages takes memory copies of the outgoing and the incoming
// picture, every tick copies two blocks from them onto the window, over its picture, and the last tick puts up the
// new picture from picHolder.
#include "windows/mainwindow/FrmMain.h"

#include "engine/ModTransition.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"

namespace {

constexpr int16_t kSlideStep = 128;

}  // namespace

void FrmMain::InitializeImages(const QPixmap& incoming)
{
    // The original's module procedure: its reports keep its name.
    const bool prepared = vb::Trap(QStringLiteral("modTransition.InitializeImages"), [&] {
        modTransition.ReleaseMemory();
        // The outgoing picture is the one on the window: it is not read again. A window with no picture yet slides
        // out what it shows.
        const QPixmap outgoing = Picture();
        picOldImage->SetPicture(outgoing.isNull() ? QPixmap::fromImage(Surface()) : outgoing);
        picNewImage->SetPicture(incoming);
        modTransition.bmpNewImage = picNewImage->Picture().toImage();
        modTransition.bmpOldImage = picOldImage->Picture().toImage();
    });
    if (!prepared) {
        // The slide still runs its course without drawing, so that it ends, puts up the holder's picture and sets
        // intTransition back to 0: walking waits for that and would stay blocked otherwise.
        modTransition.bmpNewImage = QImage();
        modTransition.bmpOldImage = QImage();
    }

    modTransition.intSlideOffset = 0;
    tmrSlide->SetEnabled(true);
}

// The arrows are not left waiting for the end of a slide that will not go on.
void FrmMain::SequencesStopped()
{
    modTransition.intTransition = 0;
}

void FrmMain::tmrSlide_Timer()
{
    vb::Trap(QStringLiteral("frmMain.tmrSlide"), [&] {
        modTransition.intSlideOffset = vb::AddInteger(modTransition.intSlideOffset, kSlideStep);

        const int w = width();
        if (w < modTransition.intSlideOffset) {
            modTransition.intSlideOffset = 0;
            modTransition.intTransition = 0;
            tmrSlide->SetEnabled(false);
            // An empty holder means the turn's picture never loaded: the window keeps what it shows.
            if (!picHolder->Picture().isNull())
                SetPicture(picHolder->Picture());
            return;
        }

        // Only a turn draws; any other tick just counts on to the end. A picture that failed to load is empty and
        // copies nothing. Where neither block reaches, the window keeps what it showed.
        const QImage& oldImage = modTransition.bmpOldImage;
        const QImage& newImage = modTransition.bmpNewImage;
        const int offset = modTransition.intSlideOffset;
        if (modTransition.intTransition == 1) {
            // A right turn: the old picture moves out to the left, the new one enters at the right edge.
            BlockCopy({w - offset, 0}, newImage, {0, 0, offset, newImage.height()});
            BlockCopy({0, 0}, oldImage, {offset, 0, oldImage.width() - offset, oldImage.height()});
        } else if (modTransition.intTransition == 2) {
            // A left turn mirrors it. The new picture's columns are counted from the old picture's width, so a
            // new picture of another width enters with the columns that lie that far from its left edge.
            BlockCopy({0, 0}, newImage, {oldImage.width() - offset, 0, offset, newImage.height()});
            BlockCopy({offset, 0}, oldImage, {0, 0, oldImage.width() - offset, oldImage.height()});
        }
    });
}
