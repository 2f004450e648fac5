#pragma once

// When a window is on the screen, for the whole-process benchmarks: not when the program paints it, but when the X
// server has drawn its pixels. A paint only fills the program's own copy of the window; the pixels reach the server
// in a request that may still wait in the connection when the paint is over, or when the program ends. The game's
// bench build and the yardsticks both end their start-up here, each with the line the benchmark reads:
//   shown <monotonic clock, ns> <CPU time of the process, ns>   the moment the screen first showed the window
//   not shown                                                   the screen never showed it
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace bench {

// Looks at the screen after each paint of the window (and now and then without one), until it shows the window
// whole, then says so and ends the program; or says it never did, after a deadline far beyond any start-up.
class OnScreenWatch final : public QObject {
public:
    explicit OnScreenWatch(QWidget& window) : QObject(qApp), window_(&window)
    {
        qApp->installEventFilter(this);
        connect(&retry_, &QTimer::timeout, this, &OnScreenWatch::Look);
        retry_.start(kRetryMs);
        QTimer::singleShot(kDeadlineMs, this, [this] { End(false, 0, 0); });
        // The paint that started the watch is done once the event loop turns: its pixels are on their way.
        QTimer::singleShot(0, this, &OnScreenWatch::Look);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A paint of the window or of a control on it: the screen is looked at again once the window's pixels
        // have gone out.
        if (event->type() == QEvent::Paint && !grabbing_ && window_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            QTimer::singleShot(0, this, &OnScreenWatch::Look);
        return false;
    }

private:
    static constexpr int kRetryMs = 50;
    static constexpr int kDeadlineMs = 20000;

    static qint64 Nanoseconds(clockid_t clock)
    {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    QRect OnTheScreen() const { return {window_->mapToGlobal(QPoint(0, 0)), window_->size()}; }

    void Look()
    {
        if (!window_ || !window_->isVisible())
            return;
        QScreen* screen = window_->screen();
        const QRect at = OnTheScreen();
        // A request the X server answers: it answers only once it has carried out every request before it, the
        // drawing of the window's pixels among them. The moment is taken once that answer is in.
        screen->grabWindow(0, at.x(), at.y(), 1, 1);
        const qint64 wall = Nanoseconds(CLOCK_MONOTONIC);
        const qint64 cpu = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
        // Then the check, untimed: the screen's pixels where the window stands against the window painted anew.
        // Nothing was sent in between, so the screen showed at that moment what it shows now.
        const QImage shown = screen->grabWindow(0, at.x(), at.y(), at.width(), at.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        grabbing_ = true;  // the window painted anew is no paint of the program's
        const QImage painted = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        grabbing_ = false;
        if (shown == painted)
            End(true, wall, cpu);
    }

    void End(bool shown, qint64 wall, qint64 cpu)
    {
        if (ended_)
            return;
        ended_ = true;
        qApp->removeEventFilter(this);
        retry_.stop();
        if (shown)
            std::printf("shown %lld %lld\n", static_cast<long long>(wall), static_cast<long long>(cpu));
        else
            std::puts("not shown");
        std::fflush(stdout);
        QCoreApplication::exit(shown ? 0 : 3);
    }

    QPointer<QWidget> window_;
    QTimer retry_;
    bool grabbing_ = false;
    bool ended_ = false;
};

// Watches `window`, whose first paint has just been made, until the screen shows it; then ends the program.
inline void EndOnceOnScreen(QWidget& window)
{
    new OnScreenWatch(window);
}

}  // namespace bench
