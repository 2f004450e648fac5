#include "engine/ClsDShowControl.h"
#include "engine/ModGlobal.h"
#include "platform/QtMediaWave.h"
#include "platform/VbError.h"
#include "platform/widgets/QtMedia.h"
#include "tests/support/ChildTest.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TestSeams.h"

#include <QElapsedTimer>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A sound's clock runs from its play call: what it reads right after the call is judged against the time that has
// passed since, which a busy machine may stretch, never against a fixed figure. (A playing file reads at least
// one millisecond in, however short the time.)
class SincePlay {
public:
    explicit SincePlay(ClsDShowControl& player) : player_(player)
    {
        clock_.start();
        player_.DS_Play();
    }
    double Seconds() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

private:
    ClsDShowControl& player_;
    QElapsedTimer clock_;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tst::FakeMediaPlayer;
using Calls = std::vector<std::string>;

tst::MediaDouble& Media()
{
    return tst::Seams().media;
}

const vb::VbError kDeviceLost(vb::kMediaError, QStringLiteral("The sound device is lost"));

class MediaPlayer : public ::testing::Test {
protected:
    void SetUp() override { modGlobal = ModGlobal{}; }
    void TearDown() override { modGlobal = ModGlobal{}; }

    // Opens a file on `on` and hands back the fake behind it with its record cleared.
    static FakeMediaPlayer& Open(ClsDShowControl& on, const char* file = "/sounds/click1.wav")
    {
        on.DS_OpenFile(QString::fromLatin1(file), 0, 0, 480, 480, nullptr);
        FakeMediaPlayer& fake = Media().LastOpened();
        fake.calls.clear();
        return fake;
    }

    ClsDShowControl player;
};

TEST_F(MediaPlayer, AFreshPlayerDoesNothingAndAnswersZero)
{
    FakeMediaPlayer& fake = *Media().Players().back();
    player.DS_Remove();
    player.DS_Play();
    player.DS_Pause();
    player.DS_Stop();
    player.DS_Seek(5.0);
    player.DS_SetRate(2.0);
    player.DS_SetPosition(3.0);
    player.DS_SetVolume(-100);
    player.DS_SetBalance(100);
    EXPECT_THAT(fake.calls, IsEmpty());
    EXPECT_FALSE(player.DS_StillPlaying(10));
    EXPECT_EQ(player.DS_GetRate(), 0.0);
    EXPECT_EQ(player.DS_GetDuration(), 0.0);
    EXPECT_EQ(player.DS_GetPosition(), 0.0);
    EXPECT_EQ(player.DS_GetVolume(), 0);
    EXPECT_EQ(player.DS_GetBalance(), 0);

    FakeMediaPlayer& open = Open(player);
    open.position = 7.5;
    open.volume = -300;
    EXPECT_EQ(player.DS_GetPosition(), 7.5) << "once a file is open the queries ask the player";
    EXPECT_EQ(player.DS_GetVolume(), -300);
}

TEST_F(MediaPlayer, OpeningAFileCutsOffTheOneBeforeAndStartsAtFullVolumeCentredAtNormalRate)
{
    FakeMediaPlayer& fake = Open(player, "/sounds/first.wav");
    player.DS_SetVolume(-2500);
    player.DS_SetBalance(4000);
    player.DS_SetRate(2.0);
    player.DS_Play();
    fake.calls.clear();

    player.DS_OpenFile(QStringLiteral("/sounds/second.wav"), 0, 0, 480, 480, nullptr);

    EXPECT_THAT(fake.calls, ElementsAre("Stop", "Close", "Open /sounds/second.wav", "SetVolume 0", "SetBalance 0",
                                        "SetRate 1"));
    EXPECT_EQ(fake.state, FakeMediaPlayer::State::Stopped);
}

TEST_F(MediaPlayer, OpeningSkipsEachFailingStepAndStillHoldsTheFile)
{
    FakeMediaPlayer& fake = Open(player, "/sounds/first.wav");
    for (const char* operation : {"Stop", "Open", "SetVolume"})
        Media().Fail(operation, kDeviceLost);

    EXPECT_NO_THROW(player.DS_OpenFile(QStringLiteral("/sounds/broken.wav"), 0, 0, 480, 480, nullptr));

    // The removal ends at its failing stop; opening goes on past each failing step.
    EXPECT_THAT(fake.calls, ElementsAre("Stop", "Open /sounds/broken.wav", "SetVolume 0", "SetBalance 0", "SetRate 1"));
    player.DS_Pause();
    EXPECT_EQ(fake.calls.back(), "Pause") << "a file that could not be opened still counts as held";
}

TEST_F(MediaPlayer, PlayStartsAgainFromTheBeginningWhenTheFileStandsAtItsEnd)
{
    struct Case {
        double position;
        double duration;
        bool rewinds;
    };
    // Both are rounded to whole seconds, halves to the even neighbour, before they are compared.
    const Case cases[] = {
        {60.0, 60.0, true},  {59.5, 60.0, true}, {58.5, 60.0, false}, {12.0, 60.0, false},
        {0.3, 0.4, true},    {0.0, 0.5, true},   {0.0, 0.6, false},
    };
    for (const Case& c : cases) {
        FakeMediaPlayer& fake = Open(player);
        fake.position = c.position;
        fake.duration = c.duration;
        player.DS_Play();
        const Calls expected = c.rewinds ? Calls{"SetPosition 0", "Play"} : Calls{"Play"};
        EXPECT_EQ(fake.calls, expected)
            << "position " << c.position << " of " << c.duration;
    }
}

TEST_F(MediaPlayer, SettersKeepTheirValuesInRange)
{
    struct Case {
        const char* what;
        std::function<void(ClsDShowControl&)> call;
        const char* applied;
    };
    const Case cases[] = {
        {"volume above full", [](auto& p) { p.DS_SetVolume(500); }, "SetVolume 0"},
        {"volume below silent", [](auto& p) { p.DS_SetVolume(-20000); }, "SetVolume -10000"},
        {"volume in range", [](auto& p) { p.DS_SetVolume(-2500); }, "SetVolume -2500"},
        {"balance past left", [](auto& p) { p.DS_SetBalance(-12000); }, "SetBalance -10000"},
        {"balance past right", [](auto& p) { p.DS_SetBalance(15000); }, "SetBalance 10000"},
        {"rate 0", [](auto& p) { p.DS_SetRate(0.0); }, "SetRate 0.1"},
        {"rate below 0", [](auto& p) { p.DS_SetRate(-2.0); }, "SetRate 0.1"},
        {"rate in range", [](auto& p) { p.DS_SetRate(1.5); }, "SetRate 1.5"},
        {"position below 0", [](auto& p) { p.DS_SetPosition(-1.0); }, "SetPosition 0"},
        {"position past the end", [](auto& p) { p.DS_SetPosition(61.0); }, "SetPosition 60"},
        {"position at the end", [](auto& p) { p.DS_SetPosition(60.0); }, "SetPosition 60"},
        // Seeks start from position 50 of 60.
        {"seek onto the end", [](auto& p) { p.DS_Seek(10.0); }, "SetPosition 60"},
        {"seek past the end", [](auto& p) { p.DS_Seek(11.0); }, "SetPosition 60"},
        {"seek within", [](auto& p) { p.DS_Seek(-20.0); }, "SetPosition 30"},
        {"seek before the start", [](auto& p) { p.DS_Seek(-51.0); }, "SetPosition 0"},
    };
    for (const Case& c : cases) {
        FakeMediaPlayer& fake = Open(player);
        fake.position = 50.0;
        fake.duration = 60.0;
        c.call(player);
        EXPECT_EQ(fake.calls, Calls{c.applied}) << c.what;
    }
}

TEST_F(MediaPlayer, StillPlayingUntilTheFileEndsOrBreaksOff)
{
    FakeMediaPlayer& fake = Open(player);
    player.DS_Play();
    EXPECT_TRUE(player.DS_StillPlaying(10));
    EXPECT_EQ(fake.calls.back(), "WaitForEnd 10");

    fake.ReachEnd();
    EXPECT_FALSE(player.DS_StillPlaying(10));
    player.DS_Play();
    EXPECT_TRUE(player.DS_StillPlaying(10)) << "played again from the start";

    fake.Abort();
    EXPECT_FALSE(player.DS_StillPlaying(10));

    Media().Fail("WaitForEnd", kDeviceLost);
    EXPECT_TRUE(player.DS_StillPlaying(10)) << "a wait that fails brings no end";
}

TEST_F(MediaPlayer, StopRewindsUntilPlaybackHasFailedOnceThenNothingPlaysOrStopsOnAnyPlayer)
{
    ClsDShowControl music;
    FakeMediaPlayer& sound = Open(player, "/sounds/click1.wav");
    player.DS_Play();
    sound.position = 12.0;
    player.DS_Stop();
    EXPECT_THAT(sound.calls, ElementsAre("Play", "Stop", "SetPosition 0"));
    EXPECT_EQ(sound.position, 0.0);
    player.DS_Play();
    sound.calls.clear();

    Media().Fail("Play", kDeviceLost);
    FakeMediaPlayer& track = Open(music, "/music/mainmenu.mp3");
    tst::Seams().boxes.Expect(
        QStringLiteral("Error 440: The sound device is lost\nThere has been an error playing a music file; you may "
                       "not have DirectX installed. The game will continue but no music files will be played. If this "
                       "error persists after installing DirectX, please reinstall the game or visit %1 for assistance.")
            .arg(QLatin1String(vb::kSupportAddress)),
        vb::MsgStyle::Critical);
    music.DS_Play();
    EXPECT_TRUE(modGlobal.blnDirectShowFailed);

    // From now on no box either: play and stop simply do nothing.
    music.DS_Play();
    player.DS_Play();
    player.DS_Stop();
    EXPECT_THAT(sound.calls, IsEmpty());
    EXPECT_EQ(sound.state, FakeMediaPlayer::State::Playing) << "the sound already playing cannot be stopped";
    EXPECT_EQ(std::count(track.calls.begin(), track.calls.end(), "Play"), 1);

    music.DS_OpenFile(QStringLiteral("/music/mainhall.mp3"), 0, 0, 480, 480, nullptr);
    EXPECT_EQ(Media().Opened().back(), QStringLiteral("/music/mainhall.mp3")) << "files are still opened";
}

TEST_F(MediaPlayer, OtherFailuresGoToTheCaller)
{
    Open(player);
    for (const char* operation : {"Position", "Pause", "SetRate"})
        Media().Fail(operation, kDeviceLost);
    EXPECT_THROW(player.DS_GetPosition(), vb::VbError);
    EXPECT_THROW(player.DS_Seek(1.0), vb::VbError);
    EXPECT_THROW(player.DS_Pause(), vb::VbError);
    EXPECT_THROW(player.DS_SetRate(1.0), vb::VbError);
}

TEST(QtMediaVolume, HundredthsOfADecibelBecomeQtsLinearVolume)
{
    struct Case {
        int32_t hundredthsOfDecibel;
        float linear;
    };
    const Case cases[] = {{0, 1.0f}, {-600, 0.5012f}, {-2000, 0.1f}, {-4000, 0.01f}, {-10000, 0.0f}, {-12000, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(vb::LinearVolume(c.hundredthsOfDecibel), c.linear, 1e-4) << c.hundredthsOfDecibel;
}

// The real back end, on a track of the generated game folder. The test machines have no audio device.
class RealMediaPlayer : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        previous_ = vb::Media::Install(&real_);
    }
    void TearDown() override
    {
        vb::Media::Install(previous_);
        GameFixture::TearDown();
    }

private:
    vb::QtMedia real_;
    vb::MediaService* previous_ = nullptr;
};

TEST_F(RealMediaPlayer, PlaysAGeneratedTrackToItsEndWithNoAudioDevice)
{
    if (!QMediaPlayer().isAvailable())
        GTEST_SKIP() << "Qt Multimedia has no media back end here (its GStreamer plug-in is missing)";
    if (!QMediaFormat().supportedAudioCodecs(QMediaFormat::Decode).contains(QMediaFormat::AudioCodec::MP3))
        GTEST_SKIP() << "GStreamer has no MP3 decoder here (gstreamer1.0-plugins-good is missing)";

    ClsDShowControl player;
    player.DS_OpenFile(modGlobal.strAppPath + QStringLiteral("music\\mainmenu.mp3"), 0, 0, 480, 480, nullptr);
    player.DS_Play();

    // Qt loads and starts the file in the background; meanwhile it must read neither as stopped nor as ended.
    double least = player.DS_GetPosition();
    const bool ended = QTest::qWaitFor(
        [&] {
            if (!player.DS_StillPlaying(10))
                return true;
            least = std::min(least, player.DS_GetPosition());
            EXPECT_LT(player.DS_GetPosition(), player.DS_GetDuration() > 0 ? player.DS_GetDuration() : 1.0);
            return false;
        },
        10000);
    ASSERT_TRUE(ended) << "the track never reported its end";
    EXPECT_GT(least, 0.0);
    EXPECT_NEAR(player.DS_GetDuration(), 0.5, 0.15);
    EXPECT_EQ(player.DS_GetPosition(), player.DS_GetDuration()) << "at its end a file stands at its duration";

    {
        const SincePlay played(player);
        const bool playing = player.DS_StillPlaying(10);
        const double position = player.DS_GetPosition();
        EXPECT_LE(position, std::max(played.Seconds(), 0.001)) << "played again from the start";
        EXPECT_TRUE(playing || played.Seconds() >= 0.5) << "and playing";
    }
    player.DS_Stop();
    EXPECT_EQ(player.DS_GetPosition(), 0.0);
    EXPECT_FALSE(modGlobal.blnDirectShowFailed);
}

// The music opens its track again at every restart: each time the track is heard from its start to its end, and
// a track opened again while it plays is cut off and stands at its start.
TEST_F(RealMediaPlayer, ATrackOpenedAgainPlaysFromItsStartToItsEndEachTime)
{
    if (!QMediaPlayer().isAvailable())
        GTEST_SKIP() << "Qt Multimedia has no media back end here (its GStreamer plug-in is missing)";
    if (!QMediaFormat().supportedAudioCodecs(QMediaFormat::Decode).contains(QMediaFormat::AudioCodec::MP3))
        GTEST_SKIP() << "GStreamer has no MP3 decoder here (gstreamer1.0-plugins-good is missing)";

    const QString track = modGlobal.strAppPath + QStringLiteral("music\\mainmenu.mp3");
    ClsDShowControl player;
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        player.DS_OpenFile(track, 0, 0, 480, 480, nullptr);
        EXPECT_EQ(player.DS_GetPosition(), 0.0) << "opened, it stands at its start";
        EXPECT_TRUE(player.DS_StillPlaying(10)) << "and has not ended";
        {
            const SincePlay played(player);
            const double position = player.DS_GetPosition();
            EXPECT_GT(position, 0.0);
            EXPECT_LE(position, std::max(played.Seconds(), 0.001)) << "played from its start";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !player.DS_StillPlaying(10); }, 10000))
            << "the track never reported its end";
        EXPECT_NEAR(player.DS_GetDuration(), 0.5, 0.15);
        EXPECT_EQ(player.DS_GetPosition(), player.DS_GetDuration());
    }

    // Opened again while it plays: cut off at once, and played again it ends again.
    player.DS_OpenFile(track, 0, 0, 480, 480, nullptr);
    player.DS_Play();
    player.DS_OpenFile(track, 0, 0, 480, 480, nullptr);
    EXPECT_EQ(player.DS_GetPosition(), 0.0);
    EXPECT_TRUE(player.DS_StillPlaying(10));
    player.DS_Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player.DS_StillPlaying(10); }, 10000))
        << "the track opened again while it played never reported its end";
    EXPECT_FALSE(modGlobal.blnDirectShowFailed);
}

constexpr const char* kHungServerChild = "TESSARINE_HUNG_SOUND_SERVER_CHILD";

// Lets a hung sound server go after a minute, should the test wait for it that long; tells whether it had to.
class LetGoAtTheLatest {
public:
    explicit LetGoAtTheLatest(tst::SoundServer& server)
        : watch_([this, &server] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::minutes(1), [this] { return finished_; })) {
                  hadTo_ = true;
                  server.LetGo();
              }
          })
    {
    }
    ~LetGoAtTheLatest() { Finish(); }
    LetGoAtTheLatest(const LetGoAtTheLatest&) = delete;
    LetGoAtTheLatest& operator=(const LetGoAtTheLatest&) = delete;

    // The calls are done: whether the server had to be let go for them to return.
    bool Finish()
    {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        if (watch_.joinable())
            watch_.join();
        return hadTo_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::atomic<bool> hadTo_ = false;
    std::thread watch_;
};

// The music's pipeline lives on a media thread, which a sound server that stops answering holds for as long as it
// hangs. The game's calls on the interface thread never wait for that thread: while the server hangs, the playing
// track is paused, resumed, read, stopped, opened again, played and read, and another player opens a track and goes; each
// call returns (within the minute after which the server would be let go). Once the server answers again the track
// plays on to its end.
TEST_F(RealMediaPlayer, NoCallWaitsForTheMediaThreadWhileTheSoundServerHangs)
{
    if (!qEnvironmentVariableIsSet(kHungServerChild)) {
        tst::RerunThisTest(kHungServerChild, {}, "of a hung sound server");
        return;
    }
    if (!QMediaPlayer().isAvailable() ||
        !QMediaFormat().supportedAudioCodecs(QMediaFormat::Decode).contains(QMediaFormat::AudioCodec::MP3))
        GTEST_SKIP() << "Qt Multimedia cannot play MP3 files here";
    if (!tst::SoundServer::IsInstalled())
        GTEST_SKIP() << "no PulseAudio on this machine";
    tst::SoundServer server;
    const QString address = server.Start();
    if (address.isEmpty())
        GTEST_SKIP() << "PulseAudio would not start here";
    qputenv("PULSE_SERVER", address.toLocal8Bit());

    const QString track = modGlobal.strAppPath + QStringLiteral("music\\mainmenu.mp3");
    ClsDShowControl player;
    player.DS_OpenFile(track, 0, 0, 480, 480, nullptr);
    player.DS_Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.DS_GetPosition() >= 0.1; }, 20000)) << "the track never played";

    server.Hang();
    {
        LetGoAtTheLatest watch(server);
        player.DS_Pause();
        player.DS_Play();
        EXPECT_GT(player.DS_GetPosition(), 0.0);
        EXPECT_GT(player.DS_GetDuration(), 0.0);
        player.DS_Stop();
        player.DS_OpenFile(track, 0, 0, 480, 480, nullptr);
        player.DS_Play();
        EXPECT_GT(player.DS_GetPosition(), 0.0);
        {
            ClsDShowControl another;
            another.DS_OpenFile(track, 0, 0, 480, 480, nullptr);
            another.DS_Play();
        }
        EXPECT_FALSE(watch.Finish()) << "a call waited until the sound server was let go";
    }
    server.LetGo();

    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.DS_StillPlaying(10); }, 30000))
        << "the track opened while the server hung never reported its end";
    EXPECT_EQ(player.DS_GetPosition(), player.DS_GetDuration());
    EXPECT_FALSE(modGlobal.blnDirectShowFailed);
}

}  // namespace

namespace {

// A short sound of the game folder plays from memory: it reads as playing from the moment it is played, ends on
// time with or without an audio device, and otherwise behaves as every other file does.
TEST_F(RealMediaPlayer, AShortSoundPlaysToItsEndOnTimeWithNoAudioDevice)
{
    ClsDShowControl player;
    // beep1: 80 ms.
    player.DS_OpenFile(modGlobal.strAppPath + QStringLiteral("sounds\\beep1.wav"), 0, 0, 480, 480, nullptr);
    EXPECT_NEAR(player.DS_GetDuration(), 0.080, 0.002) << "its length is known as soon as it is opened";
    EXPECT_EQ(player.DS_GetPosition(), 0.0);

    {
        const SincePlay played(player);
        const bool playing = player.DS_StillPlaying(10);
        const double position = player.DS_GetPosition();
        const double since = played.Seconds();
        EXPECT_TRUE(playing || since >= 0.080) << "playing at once";
        EXPECT_GT(position, 0.0);
        EXPECT_LE(position, std::max(since, 0.001)) << "no further in than the time since it was played";
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return !player.DS_StillPlaying(10); }, 20000)) << "the sound never ended";
    EXPECT_EQ(player.DS_GetPosition(), player.DS_GetDuration()) << "at its end a sound stands at its duration";

    {
        const SincePlay played(player);
        const bool playing = player.DS_StillPlaying(10);
        const double position = player.DS_GetPosition();
        EXPECT_LE(position, std::max(played.Seconds(), 0.001)) << "played again from the start";
        EXPECT_TRUE(playing || played.Seconds() >= 0.080) << "and playing";
    }
    player.DS_Stop();
    EXPECT_EQ(player.DS_GetPosition(), 0.0);
    EXPECT_TRUE(player.DS_StillPlaying(10)) << "a stopped sound has not ended";

    // The next file cuts it off: a long one, opened and played, is heard from its start.
    player.DS_Play();
    player.DS_OpenFile(modGlobal.strAppPath + QStringLiteral("sounds\\active.wav"), 0, 0, 480, 480, nullptr);
    EXPECT_EQ(player.DS_GetPosition(), 0.0);
    {
        const SincePlay played(player);
        // Read in this order: the position can be no further in than the time since, read after it.
        const double position = player.DS_GetPosition();
        EXPECT_LE(position, std::max(played.Seconds(), 0.001));
    }
    EXPECT_FALSE(modGlobal.blnDirectShowFailed);
}

}  // namespace
