#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModSounds.h"
#include "platform/GamePaths.h"
#include "platform/widgets/QtMedia.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempGameFolder.h"
#include "windows/ProcessState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kChildVariable = "TESSARINE_SOUND_SERVER_CHILD";
constexpr int kRate = 44100;

double Now(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// What the sound server's null sink plays, recorded from its monitor as it comes, with when each sample was heard
// on this process's clock.
//
// A sample cannot arrive before it was heard, and the samples of the stream follow each other at its rate. So
// every piece the recorder delivers bounds the time of every sample before it: its arrival, less the samples in
// between. The closest of those bounds dates a sample. A bound from a piece that came late (a busy machine did not
// schedule the recorder) is loose, but a later piece that came at once tightens it; and a stretch the server
// dropped only loosens the bounds across it, never moves a sample before the moment it was heard.
class Recording {
public:
    explicit Recording(const QElapsedTimer& clock) : clock_(clock)
    {
        recorder_.start(QStringLiteral("parec"),
                        {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                         QStringLiteral("--rate=44100"), QStringLiteral("--latency-msec=5"), QStringLiteral("-d"),
                         QStringLiteral("heard.monitor")});
    }

    ~Recording()
    {
        recorder_.kill();
        recorder_.waitForFinished();
    }

    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    bool Started() { return recorder_.waitForStarted(); }

    // Runs the event loop for `seconds` of this process's own running: time in which a busy machine did not
    // schedule it does not count, so the player always gets the time a hover gives it to start its sound, however
    // late the next hover comes by the wall clock.
    void RunFor(double seconds)
    {
        constexpr double kLongestStep = 0.010;
        double ran = 0.0;
        double last = Now(clock_);
        while (ran < seconds) {
            Take();
            const double now = Now(clock_);
            ran += std::min(now - last, kLongestStep);
            last = now;
        }
    }

    // Runs the event loop until the recorder has delivered what was heard up to `until` on this process's clock;
    // false when that has not happened within `limitMs`.
    bool RunUntilHeard(double until, int limitMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (pieces_.empty() || pieces_.back().arrival < until) {
            if (waited.elapsed() > limitMs)
                return false;
            Take();
        }
        return true;
    }

    // How long the stream was loud between `from` and `to` on this process's clock.
    double LoudSecondsBetween(double from, double to) const
    {
        const std::vector<double> heard = HeardAt();
        qsizetype loud = 0;
        for (qsizetype i = 0; i < Count(); ++i)
            loud += IsLoud(i) && heard[static_cast<size_t>(i)] >= from && heard[static_cast<size_t>(i)] < to;
        return static_cast<double>(loud) / kRate;
    }

    double LoudSeconds() const
    {
        qsizetype loud = 0;
        for (qsizetype i = 0; i < Count(); ++i)
            loud += IsLoud(i);
        return static_cast<double>(loud) / kRate;
    }

private:
    // A piece the recorder delivered: the samples up to `end`, taken in at `arrival` on this process's clock.
    struct Piece {
        qsizetype end;
        double arrival;
    };

    qsizetype Count() const { return samples_.size() / 2; }

    bool IsLoud(qsizetype i) const
    {
        return std::abs(reinterpret_cast<const int16_t*>(samples_.constData())[i]) >= 1000;
    }

    // When each sample was heard: the closest bound that the piece holding it, and every piece after it, set.
    std::vector<double> HeardAt() const
    {
        std::vector<double> heard(static_cast<size_t>(Count()));
        double closest = 1e9;  // of (arrival - end / rate), over the pieces from this one on
        qsizetype end = Count();
        for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
            closest = std::min(closest, piece->arrival - static_cast<double>(piece->end) / kRate);
            const qsizetype begin = std::next(piece) == pieces_.rend() ? 0 : std::next(piece)->end;
            for (qsizetype i = begin; i < end; ++i)
                heard[static_cast<size_t>(i)] = closest + static_cast<double>(i) / kRate;
            end = begin;
        }
        return heard;
    }

    // Takes in what the recorder has delivered, running the event loop meanwhile.
    void Take()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        recorder_.waitForReadyRead(1);
        const QByteArray chunk = recorder_.readAllStandardOutput();
        if (chunk.isEmpty())
            return;
        samples_ += chunk;
        pieces_.push_back({Count(), Now(clock_)});
    }

    const QElapsedTimer& clock_;
    QProcess recorder_;
    QByteArray samples_;
    std::vector<Piece> pieces_;
};

// With music off from the start, a player sweeping the pointer over the main menu hears a beep for every item:
// each sound is heard before the next one cuts it off. The verdict is read from the recorded stream, each hover's
// beep in the stretch between that hover and the next: a busy machine may delay a hover, a sound or the recording,
// and cannot fail it; a player that cuts a sound off before it is heard does.
TEST(SoundsHeard, EveryHoverOfAQuickSweepIsHeardWithMusicOffFromTheStart)
{
    if (!qEnvironmentVariableIsSet(kChildVariable)) {
        tst::RerunWithOwnSoundServer(kChildVariable);
        return;
    }

    ResetProcessState();
    const TempGameFolder folder;
    vb::SetGameFolder(folder.path());
    modGlobal.ApplyStartValues();
    modGlobal.blnPlayMusic = false;
    vb::QtMedia media;
    vb::MediaService* const previousMedia = vb::Media::Install(&media);
    // As the main window's load handler does.
    modSounds.objSoundPlayer();

    QElapsedTimer clock;
    clock.start();
    Recording recording(clock);
    ASSERT_TRUE(recording.Started()) << "parec did not start";
    // The recording under way, and a stretch of it in, before the first hover.
    ASSERT_TRUE(recording.RunUntilHeard(Now(clock) + 0.3, 30000)) << "nothing came from the sink's monitor";

    // The menu items, one every 150 ms: a quick sweep. Each beep lasts 80 ms.
    constexpr int kHovers = 8;
    constexpr double kPace = 0.150;
    constexpr double kBeep = 0.080;
    // A sample may be dated a little early, by as much as the server renders ahead of time.
    constexpr double kRenderedAhead = 0.020;
    std::vector<double> hovers;
    for (int i = 0; i < kHovers; ++i) {
        hovers.push_back(Now(clock));
        modSounds.Play_Click1();
        recording.RunFor(kPace);
    }
    // No hover cuts the last beep off: its stretch lasts until the beep has been heard, however late a busy machine
    // plays it (or the patience runs out and the check below says so), and then for a recorder that lags behind.
    const double lastFrom = hovers.back() - kRenderedAhead;
    QElapsedTimer patience;
    patience.start();
    recording.RunFor(0.4);
    while (recording.LoudSecondsBetween(lastFrom, Now(clock)) < kBeep / 2 && patience.elapsed() < 30000)
        recording.RunFor(0.05);
    const double end = Now(clock);
    ASSERT_TRUE(recording.RunUntilHeard(end + 1.0, 30000)) << "the recording stopped";

    // A beep begins after its hover, and the next hover cuts it off: what is heard from one hover to the next is
    // that hover's beep, at least the part of it a busy machine leaves room for.
    hovers.push_back(end);
    for (int i = 0; i < kHovers; ++i) {
        const double from = hovers[static_cast<size_t>(i)] - kRenderedAhead;
        const double to = hovers[static_cast<size_t>(i) + 1] - kRenderedAhead;
        EXPECT_GE(recording.LoudSecondsBetween(from, to), kBeep / 4)
            << "the beep of hover " << i + 1 << " of " << kHovers << ", between " << from << " and " << to << " s";
    }
    // Three quarters of every beep at least: a sine is below the loudness mark only about its zero crossings.
    EXPECT_GE(recording.LoudSeconds(), 0.75 * kHovers * kBeep);

    ResetProcessState();
    vb::Media::Install(previousMedia);
}

}  // namespace
