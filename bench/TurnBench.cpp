// A whole turn with the slide on (the default setting): from the click to the paint of the slide's last tick, against
// one decode of the incoming picture and the eight opaque paints of the main window's size that a slide shows.
#include "bench/BenchSupport.h"

#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "windows/mainwindow/FrmMain.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

// The frames a slide draws on a 1024-pixel window, at offsets 128, 256, ... 1024; the tick after them puts up the new
// picture.
constexpr int kSlideFrames = 8;
constexpr int kSlideStep = 128;
// How many moments a window's exposure is waited for.
constexpr int kMostWaits = 100;
// How long a frame's paint, or a whole slide on the game's own clock, is waited for: generous, for a busy machine.
constexpr int kFramePaintWaitMs = 2000;
constexpr int kSlideOnItsOwnClockWaitMs = 10000;

// Notes which frame of a slide each of the main window's paints shows (the slide's offset as it paints; 0 outside a
// slide), so that a turn is timed to its last paint and each frame is known to have reached the screen.
class PaintedFrames final : public QObject {
public:
    PaintedFrames() { frmMain->installEventFilter(this); }
    ~PaintedFrames() override { frmMain->removeEventFilter(this); }

    void Clear() { framesShown.clear(); }
    bool Painted(int offset) const { return std::ranges::find(framesShown, offset) != framesShown.end(); }
    // How many of the slide's frames were painted, each counted once.
    int FramesPainted() const
    {
        int painted = 0;
        for (int frame = 1; frame <= kSlideFrames; ++frame)
            painted += Painted(frame * kSlideStep) ? 1 : 0;
        return painted;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &frmMain.Get() && event->type() == QEvent::Paint)
            framesShown.push_back(modTransition.intSlideOffset);
        return false;
    }

private:
    std::vector<int> framesShown;
};

// Lets the window system answer: a millisecond asleep, which costs the thread no CPU time, then its events.
void WaitAMoment()
{
    QThread::msleep(1);
    QApplication::processEvents();
}

// Brings `window` on top of the other window of the comparison, of the same size: a window that lies covered is not
// painted at all.
void OnTop(QWidget& window)
{
    window.raise();
    for (int wait = 0; !window.windowHandle()->isExposed() && wait < kMostWaits; ++wait)
        WaitAMoment();
    QApplication::processEvents();
}

// In the lab every heading has its picture and a diagonal is a heading of its own, so each click is one turn.
void FacingNorthInTheLab()
{
    PlaceAt(7, 5, 1);
    modTransition.intTransition = 0;
    modTransition.LoadImage();
    OnTop(frmMain.Get());
}

// The turn as the player sees it, with the benchmark as the slide's clock: the click, then each tick of the slide and
// the paint of the frame it draws, waited for before the next tick for at most `paintWaitMs` (a frame that never
// paints fails the check instead). The tick that ends the slide puts up the picture its last frame already shows and
// paints nothing more. Returns how many of the slide's frames were painted.
int TurnToItsLastPaint(PaintedFrames& frames, int paintWaitMs)
{
    frames.Clear();
    frmMain->imgRight_Click();
    QApplication::processEvents();
    while (frmMain->tmrSlide->Enabled()) {
        frmMain->tmrSlide->Tick();
        QApplication::processEvents();
        const int frame = modTransition.intSlideOffset;
        if (!frmMain->tmrSlide->Enabled() || frames.Painted(frame))
            continue;
        QDeadlineTimer deadline(paintWaitMs);
        while (!frames.Painted(frame) && !deadline.hasExpired())
            WaitAMoment();
    }
    return frames.FramesPainted();
}

// The turn as the game plays it, its slide ticked by its own 40 ms timer, with the paints the window system lets
// come between the ticks. Returns how many of the slide's frames were painted.
int TurnOnTheSlidesOwnClock(PaintedFrames& frames)
{
    frames.Clear();
    frmMain->imgRight_Click();
    QDeadlineTimer deadline(kSlideOnItsOwnClockWaitMs);
    while (frmMain->tmrSlide->Enabled() && !deadline.hasExpired())
        WaitAMoment();
    QApplication::processEvents();
    return frames.FramesPainted();
}

PictureWindow* yardstickWindow = nullptr;
QString yardstickPicture;

void DecodeAndPaintEachFrame()
{
    yardstickWindow->SetPicture(DecodePicture(yardstickPicture));
    for (int frame = 0; frame < kSlideFrames; ++frame)
        yardstickWindow->repaint();
}

}  // namespace

bool WholeTurn()
{
    const char* measure = "whole turn, transitions on: click to the last tick's paint";
    FreshProcess();  // with the default settings, the slide on
    frmMain->show();
    PaintedFrames frames;

    // Untimed, to check what the turn does (after a first turn in the newly shown window): played on the slide's own
    // timer, it paints every frame and ends on the screen with the picture the yardstick decodes.
    FacingNorthInTheLab();
    TurnOnTheSlidesOwnClock(frames);
    FacingNorthInTheLab();
    const int framesPainted = TurnOnTheSlidesOwnClock(frames);
    const QString incoming = modTransition.strCurrentImage.mid(modGlobal.strAppPath.size());
    if (modGlobal.intFacing != 5 || incoming.isEmpty() || framesPainted != kSlideFrames ||
        frmMain->Picture().isNull() ||
        frmMain->Picture().cacheKey() != frmMain->picHolder->Picture().cacheKey()) {
        std::printf("%s: the turn did not end on the screen with its picture (%s, %d of %d frames painted) FAIL\n",
                    measure, qPrintable(incoming), framesPainted, kSlideFrames);
        frmMain->hide();
        return false;
    }

    // From here the benchmark alone ticks the slide: ticks of the timer's own falling between its ticks would draw
    // frames it does not wait for, and the paint of one would be merged into the next.
    const int slideInterval = frmMain->tmrSlide->Interval();
    frmMain->tmrSlide->SetInterval(0);
    // Once a frame has gone missing the goal has failed: the turns after it no longer wait for their paints.
    bool everyTurnPainted = true;
    const auto turnPaintingEachFrame = [&] {
        const int paintWaitMs = everyTurnPainted ? kFramePaintWaitMs : 0;
        everyTurnPainted &= TurnToItsLastPaint(frames, paintWaitMs) == kSlideFrames;
    };
    const Side turn{FacingNorthInTheLab, turnPaintingEachFrame};
    PictureWindow window;
    window.show();
    yardstickWindow = &window;
    yardstickPicture = RepairedPictureCopy(incoming);
    const Side decodeAndPaint{[] { OnTop(*yardstickWindow); }, DecodeAndPaintEachFrame};
    bool met = Compare(measure, 1.5, 200, turn, decodeAndPaint);
    if (!everyTurnPainted) {
        std::printf("%s: a turn ended before each frame was painted FAIL\n", measure);
        met = false;
    }
    yardstickWindow = nullptr;
    frmMain->tmrSlide->SetInterval(slideInterval);
    frmMain->hide();
    return met;
}

}  // namespace bench
