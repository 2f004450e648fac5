#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModSounds.h"
#include "platform/GamePaths.h"
#include "platform/QtMedia.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempGameFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char* kChildVariable = "TESSARINE_SOUND_SERVER_CHILD";
constexpr int kRate = 44100;

// What the sound server's null sink plays, recorded from its monitor as it comes, with the time each sample was
// heard on this process's clock.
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
    double Seconds() const { return static_cast<double>(samples_.size() / 2) / kRate; }

    // Runs the event loop for `milliseconds`, taking in what the recorder delivers.
    void Run(int milliseconds)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < milliseconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            recorder_.waitForReadyRead(1);
            const QByteArray chunk = recorder_.readAllStandardOutput();
            if (chunk.isEmpty())
                continue;
            samples_ += chunk;
            // A sample cannot arrive before it was heard: the earliest arrival, less what came before it, is the
            // closest bound on when the recording began.
            const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
            start_ = std::min(start_, now - Seconds());
        }
    }

    // When each sound began to be heard: the first loud sample after at least `silence` seconds of quiet.
    std::vector<double> Onsets(double silence) const
    {
        const auto* sample = reinterpret_cast<const int16_t*>(samples_.constData());
        const qsizetype count = samples_.size() / 2;
        const auto quiet = static_cast<qsizetype>(silence * kRate);
        std::vector<double> onsets;
        qsizetype lastLoud = -quiet - 1;
        for (qsizetype i = 0; i < count; ++i) {
            if (std::abs(sample[i]) < 1000)
                continue;
            if (i - lastLoud > quiet)
                onsets.push_back(start_ + static_cast<double>(i) / kRate);
            lastLoud = i;
        }
        return onsets;
    }

private:
    const QElapsedTimer& clock_;
    QProcess recorder_;
    QByteArray samples_;
    double start_ = 1e9;
};

// With music off from the start, a player sweeping the pointer over the main menu hears a beep for every item:
// each sound is heard before the next one cuts it off.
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
    while (recording.Seconds() < 0.3 && clock.elapsed() < 10000)
        recording.Run(10);
    ASSERT_GE(recording.Seconds(), 0.3) << "nothing came from the sink's monitor";

    // The menu items, one every 150 ms: a quick sweep. Each beep lasts 80 ms.
    constexpr int kHovers = 8;
    constexpr double kPace = 0.150;
    std::vector<double> calls;
    for (int i = 0; i < kHovers; ++i) {
        calls.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        modSounds.Play_Click1();
        recording.Run(static_cast<int>(kPace * 1000));
    }
    recording.Run(400);

    // Sounds 150 ms apart with 80 ms of beep leave 70 ms of quiet between them.
    const std::vector<double> onsets = recording.Onsets(0.040);
    EXPECT_EQ(onsets.size(), calls.size()) << "beeps heard for " << kHovers << " hovers";
    for (const double call : calls) {
        const bool heard = std::any_of(onsets.begin(), onsets.end(),
                                       [&](double onset) { return onset >= call - 0.005 && onset < call + kPace; });
        EXPECT_TRUE(heard) << "no beep began within its hover's " << kPace * 1000 << " ms, at " << call << " s";
    }

    ResetProcessState();
    vb::Media::Install(previousMedia);
}

}  // namespace
