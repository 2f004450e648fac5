// The slide of a turn on the main window: every tick composes one frame from the memory copies that
// modTransition.InitializeImages took, and the last tick puts up the new picture from picHolder.
#include "mainwindow/FrmMain.h"

#include "engine/ModTransition.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"

#include <QPainter>

namespace {

constexpr int16_t kSlideStep = 128;

// Copies a block of `source` to `to`, as a block copy between drawing surfaces does; a block of no width
// copies nothing (QPainter would take a width of 0 for "the rest of the picture").
void CopyBlock(QPainter& painter, QPoint to, const QImage& source, QRect block)
{
    if (source.isNull() || block.width() <= 0 || block.height() <= 0)
        return;
    painter.drawImage(to, source, block);
}

// One frame of the slide at `offset` pixels. A right turn (1) moves the old picture out to the left while the
// new one enters at the right edge; a left turn (2) mirrors it. The frame is whole: where the pictures do not
// reach it is black, so nothing of an earlier frame shows through.
QPixmap SlideFrame(QSize window, int16_t transition, int offset, const QImage& oldImage, const QImage& newImage)
{
    QPixmap frame(window);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    const int w = window.width();
    if (transition == 1) {
        CopyBlock(painter, {w - offset, 0}, newImage, {0, 0, offset, newImage.height()});
        CopyBlock(painter, {0, 0}, oldImage, {offset, 0, oldImage.width() - offset, oldImage.height()});
    } else {
        // The new picture's own width, so that its right-hand edge enters first whatever the old one's size.
        CopyBlock(painter, {0, 0}, newImage, {newImage.width() - offset, 0, offset, newImage.height()});
        CopyBlock(painter, {offset, 0}, oldImage, {0, 0, oldImage.width() - offset, oldImage.height()});
    }
    return frame;
}

}  // namespace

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

        // Only a turn draws, and only with the incoming picture at hand; any other tick just counts on to the end.
        const int16_t transition = modTransition.intTransition;
        if ((transition != 1 && transition != 2) || modTransition.bmpNewImage.isNull())
            return;
        SetPicture(SlideFrame(size(), transition, modTransition.intSlideOffset, modTransition.bmpOldImage,
                              modTransition.bmpNewImage));
    });
}
