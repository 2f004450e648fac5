#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModSounds.h"
#include "platform/GamePaths.h"
#include "platform/Media.h"
#include "platform/widgets/QtMedia.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempGameFolder.h"
#include "windows/ProcessState.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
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
    explicit Recording(const QElapsedTimer& clock) : clock_(clock) { StartRecorder(); }

    ~Recording() { EndRecorder(); }

    // Records anew, from a server started again or one that gave up on the recorder while it hung.
    void Restart()
    {
        EndRecorder();
        samples_.clear();
        pieces_.clear();
        StartRecorder();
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

    // Runs the event loop until the sink has caught up with the clock: a server that was held up renders the time it
    // missed afterwards, faster than it passes, and what it renders meanwhile cannot be dated. False when that has not
    // happened within `limitMs`.
    bool RunUntilCaughtUp(int limitMs)
    {
        constexpr double kBehind = 0.05;
        QElapsedTimer waited;
        waited.start();
        while (pieces_.empty() || static_cast<double>(Count() - pieces_.front().end) / kRate <
                                      Now(clock_) - pieces_.front().arrival - kBehind) {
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
    void StartRecorder()
    {
        recorder_.start(QStringLiteral("parec"),
                        {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                         QStringLiteral("--rate=44100"), QStringLiteral("--latency-msec=5"), QStringLiteral("-d"),
                         QStringLiteral("heard.monitor")});
    }

    void EndRecorder()
    {
        recorder_.kill();
        recorder_.waitForFinished();
    }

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

// Runs the test again in a child process against a sound server of its own: true in the child, where the test does
// its work.
bool InChildAgainstItsOwnSoundServer()
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return true;
    tst::RerunWithOwnSoundServer(kChildVariable);
    return false;
}

// The menu items, one every 150 ms: a quick sweep. Each beep lasts 80 ms.
constexpr int kHovers = 8;
constexpr double kPace = 0.150;
constexpr double kBeep = 0.080;
// A sample may be dated a little early, by as much as the server renders ahead of time.
constexpr double kRenderedAhead = 0.020;

// The game at its menu with music off from the start, against the test's own sound server, and a recording of what
// the server plays, a stretch of it in before anything is played.
class QuietGame {
public:
    QuietGame()
    {
        ResetProcessState();
        vb::SetGameFolder(folder_.path());
        modGlobal.ApplyStartValues();
        modGlobal.blnPlayMusic = false;
        media_.emplace();
        previousMedia_ = vb::Media::Install(&*media_);
        clock.start();
    }

    ~QuietGame() { EndMedia(); }

    QuietGame(const QuietGame&) = delete;
    QuietGame& operator=(const QuietGame&) = delete;

    // Whether the recording is under way: false, with the reason given as a failure, when it is not.
    bool Recording()
    {
        if (!recording.Started()) {
            ADD_FAILURE() << "parec did not start";
            return false;
        }
        if (!recording.RunUntilHeard(Now(clock) + 0.3, 30000)) {
            ADD_FAILURE() << "nothing came from the sink's monitor";
            return false;
        }
        return true;
    }

    // Records anew (the server was started again, or gave up on the recorder while it hung); false, with the reason
    // given as a failure, when the recording is not under way.
    bool RecordAgain()
    {
        recording.Restart();
        return Recording();
    }

    // The sound player, made as the main window's load handler makes it, and its output brought up as the start brings
    // it up once the menu is on the screen.
    static void MakePlayers()
    {
        modSounds.objSoundPlayer();
        modSounds.PrepareOutput();
    }

    // MakePlayers, and the output left to come up, as it has by the time a player reaches the menu: it has opened its
    // first stream and closed it again. False, with the reason given as a failure, when it has not within half a
    // minute.
    bool MakePlayersAndLetTheOutputComeUp()
    {
        QProcess events;
        events.start(QStringLiteral("pactl"), {QStringLiteral("subscribe")});
        QByteArray told;
        // Each event of the sound server that has come since the last look, running the event loop and the recorder.
        auto until = [&](const QByteArray& event, const std::function<void()>& meanwhile) {
            QElapsedTimer patience;
            patience.start();
            while (!told.contains(event) && patience.elapsed() < 30000) {
                meanwhile();
                recording.RunFor(0.02);
                told += events.readAllStandardOutput();
            }
            return told.contains(event);
        };
        // Listening once it hears a client of the server come and go.
        const bool listening = events.waitForStarted() && until("on client", [] {
            QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("stat")});
        });
        if (!listening) {
            ADD_FAILURE() << "pactl subscribe heard nothing";
            return false;
        }
        MakePlayers();
        const bool up = until("'remove' on sink-input", [] {});
        events.kill();
        events.waitForFinished();
        if (!up)
            ADD_FAILURE() << "the effects' output did not come up";
        return up;
    }

    // Every player and the media back end gone, as at the end of a game.
    void EndMedia()
    {
        if (!media_)
            return;
        ResetProcessState();
        vb::Media::Install(previousMedia_);
        media_.reset();
    }

    // One hover over a menu item: its sound, and when it was asked for.
    double Hover()
    {
        const double at = Now(clock);
        modSounds.Play_Click1();
        return at;
    }

    // Waits until a beep asked for at `from` has been heard, and the recorder has caught up a little beyond it;
    // false when it was not heard within half a minute, however late a busy machine plays it.
    bool HeardSince(double from)
    {
        QElapsedTimer patience;
        patience.start();
        recording.RunFor(0.4);
        while (recording.LoudSecondsBetween(from - kRenderedAhead, Now(clock)) < kBeep / 2 &&
               patience.elapsed() < 30000)
            recording.RunFor(0.05);
        return recording.LoudSecondsBetween(from - kRenderedAhead, Now(clock)) >= kBeep / 2;
    }

    QElapsedTimer clock;
    ::Recording recording{clock};

private:
    const TempGameFolder folder_;
    std::optional<vb::QtMedia> media_;
    vb::MediaService* previousMedia_ = nullptr;
};

// One quick sweep over the menu, read from the recorded stream: each hover's beep in the stretch between that hover and
// the next. What was missed, one line each; empty when every beep was heard.
std::string MissedInAQuickSweep(QuietGame& game)
{
    const qsizetype loudBefore = static_cast<qsizetype>(game.recording.LoudSeconds() * kRate);
    std::vector<double> hovers;
    for (int i = 0; i < kHovers; ++i) {
        hovers.push_back(game.Hover());
        game.recording.RunFor(kPace);
    }
    // No hover cuts the last beep off: its stretch lasts until the beep has been heard, however late a busy machine
    // plays it (or the patience runs out and the check below says so), and then for a recorder that lags behind.
    game.HeardSince(hovers.back());
    const double end = Now(game.clock);
    if (!game.recording.RunUntilHeard(end + 1.0, 30000))
        return "the recording stopped\n";

    // A beep begins after its hover, and the next hover cuts it off: what is heard from one hover to the next is
    // that hover's beep, at least the part of it a busy machine leaves room for.
    std::ostringstream missed;
    hovers.push_back(end);
    for (int i = 0; i < kHovers; ++i) {
        const double from = hovers[static_cast<size_t>(i)] - kRenderedAhead;
        const double to = hovers[static_cast<size_t>(i) + 1] - kRenderedAhead;
        const double loud = game.recording.LoudSecondsBetween(from, to);
        if (loud < kBeep / 4)
            missed << "the beep of hover " << i + 1 << " of " << kHovers << ", between " << from << " and " << to
                   << " s: " << loud << " s loud\n";
    }
    // Three quarters of every beep at least: a sine is below the loudness mark only about its zero crossings.
    const double loud = game.recording.LoudSeconds() - static_cast<double>(loudBefore) / kRate;
    if (loud < 0.75 * kHovers * kBeep)
        missed << "the sweep: " << loud << " s loud\n";
    return missed.str();
}

// A player sweeping the pointer quickly over the main menu hears a beep for every item: each sound is heard before
// the next one cuts it off. A busy machine may delay a hover, a sound or the recording, and cannot fail it; a player
// that cuts a sound off before it is heard, or an output that plays no more, does. A machine so busy that it keeps the
// game's sound from running for longer than the sink holds drops what comes late, a beep or part of one, as it does
// any program's sound: the sweep is made again then, and one of three heard whole passes. A game that cuts sounds off
// fails every sweep.
void ExpectEveryHoverOfAQuickSweepHeard(QuietGame& game)
{
    constexpr int kSweeps = 3;
    std::string missed;
    for (int sweep = 1; sweep <= kSweeps; ++sweep) {
        const std::string missedNow = MissedInAQuickSweep(game);
        if (missedNow.empty())
            return;
        missed += "sweep " + std::to_string(sweep) + ":\n" + missedNow;
    }
    ADD_FAILURE() << "no sweep was heard whole:\n" << missed;
}

TEST(SoundsHeard, EveryHoverOfAQuickSweepIsHeardWithMusicOffFromTheStart)
{
    if (!InChildAgainstItsOwnSoundServer())
        return;

    QuietGame game;
    ASSERT_TRUE(game.Recording());
    ASSERT_TRUE(game.MakePlayersAndLetTheOutputComeUp());
    ExpectEveryHoverOfAQuickSweepHeard(game);
}

// The streams the sound server has to play, held or not, one line each with its sample format ("... 2ch ...").
QStringList ServerStreams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished(10000);
    return QString::fromLocal8Bit(pactl.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool ServerHasAStream()
{
    return !ServerStreams().isEmpty();
}

// Whether the sound effects' stream (stereo; the test's music is mono) is open.
bool EffectsStreamOpen()
{
    const QStringList streams = ServerStreams();
    return std::any_of(streams.begin(), streams.end(),
                       [](const QString& stream) { return stream.contains(QLatin1String(" 2ch ")); });
}

// A game quiet for a while lets its output stream go, and opens one again for the next sound, as often as that
// comes: each hover after a quiet spell is heard.
TEST(SoundsHeard, AHoverAfterAQuietSpellIsHeardEachTime)
{
    if (!InChildAgainstItsOwnSoundServer())
        return;

    QuietGame game;
    QuietGame::MakePlayers();
    ASSERT_TRUE(game.Recording());
    constexpr int kQuietSpells = 4;
    for (int i = 0; i < kQuietSpells; ++i) {
        EXPECT_TRUE(game.HeardSince(game.Hover())) << "the hover after " << i << " quiet spells";
        QElapsedTimer patience;
        patience.start();
        while (ServerHasAStream() && patience.elapsed() < 30000)
            game.recording.RunFor(0.1);
        ASSERT_FALSE(ServerHasAStream()) << "the output stream was held on through the quiet";
    }
}

// The threads of this process that run under `name`, by their ids, oldest first.
std::vector<int> ThreadsNamed(const QString& name)
{
    std::vector<int> threads;
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        const QString task = tasks.next();
        QFile comm(task + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(comm.readAll()).trimmed() == name)
            threads.push_back(QFileInfo(task).fileName().toInt());
    }
    std::sort(threads.begin(), threads.end());
    return threads;
}

bool ThreadRuns(int id)
{
    return QFileInfo::exists(QStringLiteral("/proc/self/task/%1").arg(id));
}

// The threads of the sound as the media back end stands: the media thread (the oldest of its name: the media
// framework's own threads started from it take its name) and the sound effects' thread. Once the back end has gone
// they end, however the sound server fared: those held by a server that hung end once it answers.
class SoundThreads {
public:
    SoundThreads()
    {
        if (const std::vector<int> media = ThreadsNamed(QStringLiteral("media")); !media.empty())
            threads_.push_back(media.front());
        for (const int effects : ThreadsNamed(QStringLiteral("soundEffects")))
            threads_.push_back(effects);
    }

    void ExpectEndedAfter(QuietGame& game) const
    {
        for (const int thread : threads_) {
            QElapsedTimer patience;
            patience.start();
            while (ThreadRuns(thread) && patience.elapsed() < 30000)
                game.recording.RunFor(0.05);
            EXPECT_FALSE(ThreadRuns(thread)) << "a thread of the sound outlived the end";
        }
    }

private:
    std::vector<int> threads_;
};

// A sound server that hangs, at the menu or from the game's start, holds no hover and no end of the game: the game
// goes on, silent, and once the server answers again every hover is heard.
struct HangCase {
    const char* name;
    bool fromTheStart;  // the server hangs before the sound player is made; else once a hover has been heard
};

void PrintTo(const HangCase& hang, std::ostream* out)
{
    *out << hang.name;
}

class SoundServerHangs : public testing::TestWithParam<HangCase> {};

TEST_P(SoundServerHangs, HoldsNoHoverNorTheEndAndTheSoundComesBackWithTheServer)
{
    if (!InChildAgainstItsOwnSoundServer())
        return;

    QuietGame game;
    ASSERT_TRUE(game.Recording());
    if (!GetParam().fromTheStart) {
        QuietGame::MakePlayers();
        ASSERT_TRUE(game.HeardSince(game.Hover())) << "the first hover was not heard";
    }
    {
        tst::HungServer hung;
        if (GetParam().fromTheStart)
            QuietGame::MakePlayers();
        for (int i = 0; i < kHovers; ++i) {
            game.Hover();
            game.recording.RunFor(kPace);
        }
        EXPECT_TRUE(hung.HeldThroughout()) << "the sweep waited for the sound server";
    }

    // Once the server has caught up with the time it missed, every hover is heard again.
    ASSERT_TRUE(game.recording.RunUntilCaughtUp(30000)) << "the server did not catch up";
    ExpectEveryHoverOfAQuickSweepHeard(game);

    // The end of the game while the server hangs; the media thread ends by itself once the server answers.
    const SoundThreads threads;
    {
        tst::HungServer hung;
        game.Hover();
        game.EndMedia();
        EXPECT_TRUE(hung.HeldThroughout()) << "the end of the media back end waited for the sound server";
    }
    threads.ExpectEndedAfter(game);
}

INSTANTIATE_TEST_SUITE_P(SoundsHeard, SoundServerHangs,
                         testing::Values(HangCase{"AtTheMenu", false}, HangCase{"FromTheStart", true}),
                         [](const testing::TestParamInfo<HangCase>& hang) { return hang.param.name; });

// Runs the event loop until the server has no stream of the game's left (the output waits with its connection alone,
// as at an idle menu); false when that has not happened within half a minute.
bool RunUntilNoStream(QuietGame& game)
{
    QElapsedTimer patience;
    patience.start();
    while (ServerHasAStream() && patience.elapsed() < 30000)
        game.recording.RunFor(0.1);
    return !ServerHasAStream();
}

// A hover asked for while the sound server hangs for longer than a sound waits to start (five seconds) is dropped:
// once the server answers, nothing of it is heard, however the output stood, and the next hover is heard as ever.
TEST(SoundsHeard, AHoverAskedForDuringAHangLongerThanItsLatestStartIsNotHeardOnceTheServerAnswers)
{
    if (!InChildAgainstItsOwnSoundServer())
        return;

    constexpr int kHoldMs = 6500;
    QuietGame game;
    QuietGame::MakePlayers();
    ASSERT_TRUE(game.Recording());
    // The output connected with no stream, as at an idle menu.
    ASSERT_TRUE(game.HeardSince(game.Hover())) << "the hover before the hang";
    ASSERT_TRUE(RunUntilNoStream(game)) << "the output's stream was held on through the quiet";

    double askedAt = 0.0;
    {
        tst::HungServer hung;
        askedAt = game.Hover();
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < kHoldMs)
            game.recording.RunFor(0.05);
        ASSERT_TRUE(hung.HeldThroughout()) << "the hover waited for the sound server";
    }
    ASSERT_TRUE(game.recording.RunUntilCaughtUp(30000)) << "the server did not catch up";
    ASSERT_TRUE(game.recording.RunUntilHeard(Now(game.clock) + 1.0, 30000)) << "the recording stopped";
    EXPECT_EQ(game.recording.LoudSecondsBetween(askedAt - kRenderedAhead, Now(game.clock)), 0.0)
        << "the hover asked for during the hang was heard once the server answered";
    EXPECT_TRUE(game.HeardSince(game.Hover())) << "the hover after the hang";
}

// A game whose sound server has gone (its socket left behind, nothing listening), and whose hovers were tried for in
// vain, hears the next hover once a server is there again, as a game started before its desktop's server is.
TEST(SoundsHeard, AServerThatComesBackIsHeardAtTheNextHover)
{
    if (!InChildAgainstItsOwnSoundServer())
        return;

    QuietGame game;
    QuietGame::MakePlayers();
    ASSERT_TRUE(tst::KillSoundServer());
    constexpr int kHoversInVain = 4;
    for (int i = 0; i < kHoversInVain; ++i) {
        game.Hover();
        game.recording.RunFor(0.3);
    }
    ASSERT_TRUE(tst::StartSoundServerAgain());
    ASSERT_TRUE(game.RecordAgain());
    EXPECT_TRUE(game.HeardSince(game.Hover())) << "the first hover with the server back";
}

// On a busy machine the sound server is held up again and again, for a moment each time, at any point of a sound or
// of the quiet between two: however the output fared meanwhile (it ran dry, was held or released while the server
// owed it an answer), every later hover is heard.
TEST(SoundsHeard, EveryHoverIsHeardAfterTheServerWasHeldUpAgainAndAgain)
{
    if (!InChildAgainstItsOwnSoundServer())
        return;

    QuietGame game;
    QuietGame::MakePlayers();
    ASSERT_TRUE(game.Recording());
    constexpr int kHoldUps = 40;
    for (int i = 0; i < kHoldUps; ++i) {
        game.Hover();
        // From the beep's start to well into the quiet after it, by steps.
        game.recording.RunFor(0.006 * i);
        {
            tst::HungServer held;
            game.recording.RunFor(0.080);
        }
        game.recording.RunFor(0.150);
    }
    ASSERT_TRUE(game.recording.RunUntilCaughtUp(30000)) << "the server did not catch up";
    ExpectEveryHoverOfAQuickSweepHeard(game);
}

// A track of the music, opened and played again whenever it has played to its end, as the menu does.
class Music {
public:
    explicit Music(const char* track = "music\\mainmenu.mp3") { Play(track); }

    void Play(const char* track)
    {
        track_ = track;
        player_->Open(vb::ResolveGamePath(modGlobal.strAppPath + QString::fromLatin1(track)));
        player_->Play();
    }

    void Stop() { player_->Stop(); }

    // Whether the track is heard (a second of it) within half a minute.
    bool Heard(QuietGame& game)
    {
        const double from = Now(game.clock);
        QElapsedTimer patience;
        patience.start();
        while (patience.elapsed() < 30000) {
            game.recording.RunFor(0.1);
            // As the menu: a track at its end is played again, one that stands at its start is waited for.
            const double position = player_->Position();
            if (position > 0.0 && position >= player_->Duration())
                Play(track_);
            if (game.recording.LoudSecondsBetween(from, Now(game.clock)) >= 1.0)
                return true;
        }
        return false;
    }

private:
    std::unique_ptr<vb::MediaPlayer> player_ = vb::Media::Get().CreatePlayer();
    const char* track_ = nullptr;
};

// Runs the event loop until the recording has been silent for a while (the music stopped); false when it has not been
// within half a minute.
bool RunUntilQuiet(QuietGame& game)
{
    constexpr double kQuiet = 0.5;
    QElapsedTimer patience;
    patience.start();
    while (patience.elapsed() < 30000) {
        game.recording.RunFor(0.1);
        const double now = Now(game.clock);
        if (game.recording.RunUntilHeard(now, 5000) && game.recording.LoudSecondsBetween(now - kQuiet, now) == 0.0)
            return true;
    }
    return false;
}

// A desktop's sound server restarted on its socket, after a short gap or a longer one: the music playing when it went
// and the effects are heard on the new server, without anything the game does.
class SoundServerRestarts : public testing::TestWithParam<int> {};

TEST_P(SoundServerRestarts, TheMusicAndTheEffectsAreHeardAgainOnTheNewServer)
{
    if (!InChildAgainstItsOwnSoundServer())
        return;

    QuietGame game;
    QuietGame::MakePlayers();
    ASSERT_TRUE(game.Recording());
    Music music;
    ASSERT_TRUE(music.Heard(game)) << "the music before the restart";
    ASSERT_TRUE(game.HeardSince(game.Hover())) << "a hover before the restart";

    // The effects' output waits for the next sound with its connection and no stream, as an idle game does, and
    // there is no sound meanwhile: the music comes back by itself.
    QElapsedTimer patience;
    patience.start();
    while (EffectsStreamOpen() && patience.elapsed() < 30000)
        game.recording.RunFor(0.1);
    ASSERT_FALSE(EffectsStreamOpen()) << "the effects' stream was held on through the quiet";
    ASSERT_TRUE(tst::KillSoundServer());
    game.recording.RunFor(GetParam() / 1000.0);
    ASSERT_TRUE(tst::StartSoundServerAgain());
    ASSERT_TRUE(game.RecordAgain());

    EXPECT_TRUE(music.Heard(game)) << "the music after the restart";
    music.Stop();
    ASSERT_TRUE(RunUntilQuiet(game)) << "the music did not stop";
    EXPECT_TRUE(game.HeardSince(game.Hover())) << "a hover after the restart";
}

INSTANTIATE_TEST_SUITE_P(SoundsHeard, SoundServerRestarts, testing::Values(1000, 5000),
                         [](const testing::TestParamInfo<int>& gap) {
                             return "After" + std::to_string(gap.param) + "Milliseconds";
                         });

// A sound server held up for longer than its clients wait for an answer (half a minute), with the music playing and a
// hover every two seconds: once it answers again, the next track and the next hover are heard. Held up again, with
// hovers, and the game ended meanwhile: nothing breaks, and no thread of the sound is left once the server answers.
TEST(SoundsHeard, AfterAHangLongerThanTheClientsWaitTheNextTrackAndTheNextHoverAreHeard)
{
    if (!InChildAgainstItsOwnSoundServer())
        return;

    constexpr int kHoldMs = 40000;
    QuietGame game;
    QuietGame::MakePlayers();
    ASSERT_TRUE(game.Recording());
    Music music;
    ASSERT_TRUE(music.Heard(game)) << "the music before the hang";
    {
        tst::HungServer hung(kHoldMs / 1000 + 30);
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < kHoldMs) {
            game.Hover();
            game.recording.RunFor(2.0);
        }
        EXPECT_TRUE(hung.HeldThroughout()) << "the hovers waited for the sound server";
    }
    // The recorder, a client of the server too, was given up on with the game's streams.
    ASSERT_TRUE(game.RecordAgain());

    music.Play("music\\mainhall.mp3");
    EXPECT_TRUE(music.Heard(game)) << "the next track after the hang";
    music.Stop();
    ASSERT_TRUE(RunUntilQuiet(game)) << "the music did not stop";
    EXPECT_TRUE(game.HeardSince(game.Hover())) << "a hover after the hang";

    const SoundThreads threads;
    {
        tst::HungServer hung;
        for (int i = 0; i < kHovers; ++i) {
            game.Hover();
            game.recording.RunFor(kPace);
        }
        game.EndMedia();
        EXPECT_TRUE(hung.HeldThroughout()) << "the end waited for the sound server";
    }
    threads.ExpectEndedAfter(game);
}

// The music's track for the tests of a server that goes while it plays: a tone a step higher each second, for half a
// minute, so that which second of it plays is heard in its pitch.
constexpr int kRisingSeconds = 30;
constexpr double kFirstPitch = 300.0;  // Hz
constexpr double kPitchStep = 50.0;    // Hz a second

// Writes the rising track into `folder` as an MP3, encoded as the game folder's tracks are, and returns its path.
QString WriteRisingTrack(const QString& folder)
{
    QByteArray samples(qsizetype{kRisingSeconds} * kRate * 2, '\0');
    auto* sample = reinterpret_cast<int16_t*>(samples.data());
    double phase = 0.0;
    for (int i = 0; i < kRisingSeconds * kRate; ++i) {
        phase += 2.0 * std::numbers::pi * (kFirstPitch + kPitchStep * (i / kRate)) / kRate;
        sample[i] = static_cast<int16_t>(std::lround(8000.0 * std::sin(phase)));
    }
    const QString raw = folder + QStringLiteral("/rising.raw");
    QFile rawFile(raw);
    if (!rawFile.open(QIODevice::WriteOnly) || rawFile.write(samples) != samples.size())
        return {};
    rawFile.close();
    const QString track = folder + QStringLiteral("/rising.mp3");
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::MergedChannels);
    encoder.start(QStringLiteral("gst-launch-1.0"),
                  {QStringLiteral("-q"), QStringLiteral("filesrc"), QStringLiteral("location=") + raw,
                   QStringLiteral("!"), QStringLiteral("rawaudioparse"), QStringLiteral("format=pcm"),
                   QStringLiteral("pcm-format=s16le"), QStringLiteral("sample-rate=%1").arg(kRate),
                   QStringLiteral("num-channels=1"), QStringLiteral("!"), QStringLiteral("audioconvert"),
                   QStringLiteral("!"), QStringLiteral("lamemp3enc"), QStringLiteral("!"), QStringLiteral("xingmux"),
                   QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + track});
    const bool encoded = encoder.waitForFinished(60000) && encoder.exitCode() == 0;
    return encoded ? track : QString();
}

// The earliest second of the rising track heard in `recorded` (mono samples at the test's rate) in the half second from
// its first loud sample on, each twentieth of a second read from its pitch: the median time between its upward swings.
// -1 when nothing of the track was heard.
int EarliestSecondHeard(const QByteArray& recorded)
{
    constexpr int kSwing = 1000;
    constexpr qsizetype kStretch = kRate / 20;
    const auto* sample = reinterpret_cast<const int16_t*>(recorded.constData());
    const qsizetype count = recorded.size() / 2;
    qsizetype first = 0;
    while (first < count && std::abs(sample[first]) < kSwing)
        ++first;
    int earliest = -1;
    for (qsizetype from = first; from + kStretch <= std::min(count, first + kRate / 2); from += kStretch) {
        std::vector<qsizetype> periods;
        qsizetype lastRise = -1;
        bool low = false;
        for (qsizetype i = from; i < from + kStretch; ++i) {
            if (sample[i] <= -kSwing) {
                low = true;
            } else if (low && sample[i] >= kSwing) {
                low = false;
                if (lastRise >= 0)
                    periods.push_back(i - lastRise);
                lastRise = i;
            }
        }
        // A stretch mostly quiet (a gap a busy server left) tells no pitch; in one mostly heard, the median period is
        // the tone's.
        if (periods.size() < 8)
            continue;
        std::nth_element(periods.begin(), periods.begin() + static_cast<std::ptrdiff_t>(periods.size() / 2),
                         periods.end());
        const double pitch = static_cast<double>(kRate) / static_cast<double>(periods[periods.size() / 2]);
        const int second = static_cast<int>(std::lround((pitch - kFirstPitch) / kPitchStep));
        earliest = earliest < 0 ? second : std::min(earliest, second);
    }
    return earliest;
}

// Runs the event loop until `music` has played `seconds` into its track; false when it has not within half a minute.
bool PlayedInto(QuietGame& game, vb::MediaPlayer& music, double seconds)
{
    QElapsedTimer patience;
    patience.start();
    while (music.Position() < seconds && patience.elapsed() < 30000)
        game.recording.RunFor(0.05);
    return music.Position() >= seconds;
}

// Runs the event loop until half a second of music has been heard since `since` on the game's clock; false when it has
// not within 20 s.
bool HeardAgainSince(QuietGame& game, double since)
{
    constexpr double kHeardAgain = 0.5;
    QElapsedTimer patience;
    patience.start();
    while (game.recording.LoudSecondsBetween(since, Now(game.clock)) < kHeardAgain && patience.elapsed() < 20000)
        game.recording.RunFor(0.05);
    return game.recording.LoudSecondsBetween(since, Now(game.clock)) >= kHeardAgain;
}

// How the server goes while the music plays: killed and started again on its socket a moment later (the player's first
// new pipeline meets no server), or held up past the half minute its clients wait for an answer.
struct OutageCase {
    const char* name;
    bool restarted;  // else held up
};

void PrintTo(const OutageCase& outage, std::ostream* out)
{
    *out << outage.name;
}

class ServerGoesWhileTheMusicPlays : public testing::TestWithParam<OutageCase> {};

// The track playing when the server goes is heard again within seconds of the server's return, on the player that
// played it (nothing opens it again), and from where it stood: by the player's position and by the pitch heard first.
TEST_P(ServerGoesWhileTheMusicPlays, TheTrackIsHeardAgainWithinSecondsFromWhereItStood)
{
    if (!InChildAgainstItsOwnSoundServer())
        return;

    QuietGame game;
    ASSERT_TRUE(game.Recording());
    const QTemporaryDir folder;
    const QString track = WriteRisingTrack(folder.path());
    ASSERT_FALSE(track.isEmpty()) << "the rising track could not be encoded";
    const std::unique_ptr<vb::MediaPlayer> music = vb::Media::Get().CreatePlayer();
    music->Open(track);
    music->Play();
    // Seconds into the track: one taken up from its start is heard lower, and reads earlier, than where it stood.
    constexpr double kInto = 4.0;
    ASSERT_TRUE(PlayedInto(game, *music, kInto)) << "the track did not play on";
    ASSERT_GE(game.recording.LoudSecondsBetween(0.0, Now(game.clock)), kInto / 2) << "the track was not heard";

    const double stood = music->Position();
    if (GetParam().restarted) {
        ASSERT_TRUE(tst::KillSoundServer());
        game.recording.RunFor(2.0);
        ASSERT_TRUE(tst::StartSoundServerAgain());
    } else {
        constexpr int kHoldSeconds = 40;
        tst::HungServer hung(kHoldSeconds + 30);
        game.recording.RunFor(kHoldSeconds);
        ASSERT_TRUE(hung.HeldThroughout()) << "the server was let go early";
    }
    const double back = Now(game.clock);
    // What the server plays from its return on; the recording, a client of the server too, starts anew.
    QProcess listener;
    listener.start(QStringLiteral("parec"), {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                             QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(kRate),
                                             QStringLiteral("--latency-msec=20"), QStringLiteral("-d"),
                                             QStringLiteral("heard.monitor")});
    ASSERT_TRUE(game.RecordAgain());

    ASSERT_TRUE(HeardAgainSince(game, back)) << "the track was not heard again within 20 s of the server's return";
    EXPECT_GE(music->Position(), stood) << "the track was taken up before where it stood";
    EXPECT_LT(music->Position(), kRisingSeconds) << "the track reads as ended";
    const int heardFirst = EarliestSecondHeard(listener.readAllStandardOutput());
    listener.kill();
    listener.waitForFinished();
    EXPECT_GE(heardFirst, static_cast<int>(stood)) << "where it stood: " << stood << " s";
    EXPECT_LE(heardFirst, static_cast<int>(stood) + 2) << "where it stood: " << stood << " s";
}

INSTANTIATE_TEST_SUITE_P(SoundsHeard, ServerGoesWhileTheMusicPlays,
                         testing::Values(OutageCase{"Restarted", true}, OutageCase{"HeldUpPastTheClientsWait", false}),
                         [](const testing::TestParamInfo<OutageCase>& outage) { return outage.param.name; });

// A track that fails as it opens: a file that cannot be played (garbage under a track's name) reads as one, lasting
// nothing and never ending, rather than as a day long and taken up anew again and again; a good track opened again
// while the server is away (as the menu plays its track again) is heard once the server is back.
struct OpeningCase {
    const char* name;
    bool garbage;  // else the rising track, played, then opened again while the server is away
};

void PrintTo(const OpeningCase& opening, std::ostream* out)
{
    *out << opening.name;
}

class ATrackFailsAsItOpens : public testing::TestWithParam<OpeningCase> {};

TEST_P(ATrackFailsAsItOpens, AFileThatCannotBePlayedIsOneAndAGoodTrackIsHeardOnceTheServerIsBack)
{
    if (!InChildAgainstItsOwnSoundServer())
        return;

    QuietGame game;
    ASSERT_TRUE(game.Recording());
    const QTemporaryDir folder;
    const std::unique_ptr<vb::MediaPlayer> music = vb::Media::Get().CreatePlayer();
    if (GetParam().garbage) {
        QByteArray garbage(30000, '\0');
        quint32 noise = 1;
        for (char& byte : garbage) {
            noise = noise * 1664525u + 1013904223u;
            byte = static_cast<char>(noise >> 24);
        }
        QFile file(folder.path() + QStringLiteral("/mainmenu.mp3"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(garbage) == garbage.size());
        file.close();
        music->Open(file.fileName());
        music->Play();
        QElapsedTimer patience;
        patience.start();
        while (music->Duration() != 0.0 && patience.elapsed() < 20000)
            game.recording.RunFor(0.05);
        EXPECT_EQ(music->Duration(), 0.0) << "it reads as " << music->Duration() << " s long";
        EXPECT_EQ(music->Position(), 0.0);
        EXPECT_EQ(music->WaitForEnd(0), vb::MediaEvent::None) << "it ended or broke off";
        return;
    }

    const QString track = WriteRisingTrack(folder.path());
    ASSERT_FALSE(track.isEmpty()) << "the rising track could not be encoded";
    music->Open(track);
    music->Play();
    ASSERT_TRUE(PlayedInto(game, *music, 1.0)) << "the track did not play";
    ASSERT_TRUE(tst::KillSoundServer());
    music->Open(track);
    music->Play();
    game.recording.RunFor(2.0);
    ASSERT_TRUE(tst::StartSoundServerAgain());
    const double back = Now(game.clock);
    ASSERT_TRUE(game.RecordAgain());
    EXPECT_TRUE(HeardAgainSince(game, back)) << "the track was not heard within 20 s of the server's return";
}

INSTANTIATE_TEST_SUITE_P(SoundsHeard, ATrackFailsAsItOpens,
                         testing::Values(OpeningCase{"Garbage", true}, OpeningCase{"WhileTheServerIsAway", false}),
                         [](const testing::TestParamInfo<OpeningCase>& opening) { return opening.param.name; });

}  // namespace
