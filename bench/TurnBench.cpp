// A whole turn with the slide on (the default setting): from the click to the paint of the slide's last tick, against
// one decode of the incoming picture and the eight opaque paints of the main window's size that a slide shows.
#include "bench/BenchSupport.h"

#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "windows/mainwindow/FrmMain.h"

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <QWindow>

#include <cstdio>

namespace bench {

namespace {

// The frames a slide draws on a 1024-pixel window; the tick after them puts up the new picture.
constexpr int kSlideFrames = 8;
// How many moments a window's exposure or a frame's paint is waited for.
constexpr int kMostWaits = 100;

// Counts the main window's paints, so that a turn is timed to its last paint and not to a paint still pending.
class PaintCounter final : public QObject {
public:
    PaintCounter() { frmMain->installEventFilter(this); }
    ~PaintCounter() override { frmMain->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &frmMain.Get() && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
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

// The turn as the player sees it: the click, then each tick of the slide with the paint it asks for. Returns the
// paints of the window from the click on, for the check that every frame of the slide reached the screen (the tick
// that ends the slide puts up the picture its last frame already shows, and paints nothing more).
int TurnToItsLastPaint(PaintCounter& counter)
{
    counter.paints = 0;
    frmMain->imgRight_Click();
    QApplication::processEvents();
    while (frmMain->tmrSlide->Enabled()) {
        frmMain->tmrSlide->Tick();
        const int before = counter.paints;
        QApplication::processEvents();
        // A frame's paint may wait for the window system's next update: it is part of the turn, so it is waited for
        // (a bounded wait: a frame that never paints fails the check instead).
        for (int wait = 0; frmMain->tmrSlide->Enabled() && counter.paints == before && wait < kMostWaits; ++wait)
            WaitAMoment();
    }
    return counter.paints;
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
    PaintCounter counter;

    // Untimed, to check what the turn does (after a first turn in the newly shown window): it brings in the picture
    // the yardstick decodes and ends on the screen with it.
    FacingNorthInTheLab();
    TurnToItsLastPaint(counter);
    FacingNorthInTheLab();
    const int paints = TurnToItsLastPaint(counter);
    const QString incoming = modTransition.strCurrentImage.mid(modGlobal.strAppPath.size());
    if (modGlobal.intFacing != 5 || incoming.isEmpty() || paints < kSlideFrames || frmMain->Picture().isNull() ||
        frmMain->Picture().cacheKey() != frmMain->picHolder->Picture().cacheKey()) {
        std::printf("%s: the turn did not end on the screen with its picture (%s, %d paints) FAIL\n", measure,
                    qPrintable(incoming), paints);
        frmMain->hide();
        return false;
    }

    bool everyTurnPainted = true;
    const Side turn{FacingNorthInTheLab, [&] { everyTurnPainted &= TurnToItsLastPaint(counter) >= kSlideFrames; }};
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
    frmMain->hide();
    return met;
}

}  // namespace bench
