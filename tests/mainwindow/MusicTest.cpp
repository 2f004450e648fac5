#include "engine/ModGlobal.h"
#include "platform/GamePaths.h"
#include "platform/KeyCodes.h"
#include "platform/MessageBoxes.h"
#include "platform/Random.h"
#include "platform/VbError.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmDecide.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmSequence.h"
#include "windows/ProcessState.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using tst::FakeMediaPlayer;

tst::MediaDouble& Media()
{
    return tst::Seams().media;
}

vb::VbTimer& Loop()
{
    return *frmMain->tmrMusicLoop;
}

QString Track(const char* name)
{
    return vb::ResolveGamePath(modGlobal.strAppPath + QStringLiteral("music\\") + QLatin1String(name));
}

// The last file opened, or "" when none was.
QString LastOpened()
{
    return Media().Opened().empty() ? QString() : Media().Opened().back();
}

// Lets the interface thread go idle for a moment, as it does between the player's actions.
void LetTheInterfaceThreadSleep()
{
    QEventLoop idle;
    QTimer::singleShot(20, &idle, &QEventLoop::quit);
    idle.exec();
}

// Whether the main menu's track is playing on some player (movies and sounds never open it).
bool MenuTrackPlaying()
{
    return std::any_of(Media().Players().begin(), Media().Players().end(), [](const FakeMediaPlayer* player) {
        return player->file == Track("mainmenu.mp3") && player->state == FakeMediaPlayer::State::Playing;
    });
}

// The next modal show is the movie window, which the player watches start and then skips with Esc.
void ExpectSkippedMovie()
{
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog&) {
        frmSequence->tmrPlay_Timer();
        frmSequence->Form_KeyDown(vb::kKeyEscape, 0);
    });
}

// How long a test waits for what the music loop's own timer brings, on a busy machine.
constexpr int kPatienceMs = 20000;

const vb::VbError kDeviceLost(vb::kMediaError, QStringLiteral("The sound device is lost"));

class Music : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        modGlobal.blnPlayMusic = true;
    }

    // In the game the arrows are shown; the menu, a story page or an ending hides them.
    static void InGame(int16_t world, bool transporterOn = false)
    {
        modGlobal.intWorld = world;
        modGlobal.blnTransporterOn = transporterOn;
        vb::SetVisible(*frmMain->imgLeft, true);
    }

    static void InMenu() { vb::SetVisible(*frmMain->imgLeft, false); }
};

TEST_F(Music, EachAreaStartsItsOwnTrackOrNone)
{
    struct Case {
        int16_t world;
        bool transporterOn;
        const char* track;
    };
    const Case cases[] = {
        {1, false, nullptr},           {2, false, nullptr},           {3, false, "mainhall.mp3"},
        {4, false, "mainhall.mp3"},    {5, false, "mainhall.mp3"},    {6, false, nullptr},
        {7, false, "mainhall.mp3"},    {8, false, "icehall.mp3"},     {9, false, "icehall.mp3"},
        {10, true, "energy.mp3"},      {11, false, "transport.mp3"},  {11, true, "commlink.mp3"},
        {12, false, "transport.mp3"},  {12, true, "commlink.mp3"},    {0, false, nullptr},
        {13, true, nullptr},
    };
    for (const Case& c : cases) {
        InGame(c.world, c.transporterOn);
        modGlobal.intMusicState = 0;
        Loop().SetEnabled(false);
        const size_t opened = Media().Opened().size();

        frmMain->StartHallMusic();

        EXPECT_TRUE(Loop().Enabled()) << "area " << c.world;
        if (c.track) {
            ASSERT_EQ(Media().Opened().size(), opened + 1) << "area " << c.world;
            EXPECT_EQ(LastOpened(), Track(c.track)) << "area " << c.world;
            EXPECT_EQ(Media().LastOpened().state, FakeMediaPlayer::State::Playing);
            EXPECT_EQ(modGlobal.intMusicState, 1);
        } else {
            EXPECT_EQ(Media().Opened().size(), opened) << "area " << c.world;
            EXPECT_EQ(modGlobal.intMusicState, 0);
        }
    }
}

TEST_F(Music, WithTheMusicSettingOffNothingIsOpenedAndTheLoopStaysOff)
{
    modGlobal.blnPlayMusic = false;
    InGame(3);
    frmMain->StartHallMusic();
    InMenu();
    frmMain->StartMenuMusic();
    EXPECT_TRUE(Media().Opened().empty());
    EXPECT_FALSE(Loop().Enabled());
    EXPECT_EQ(modGlobal.intMusicState, 0);
}

TEST_F(Music, AMissingTrackIsSilent)
{
    const QTemporaryDir empty;
    vb::SetGameFolder(empty.path());
    modGlobal.strAppPath = vb::AppPath();
    InMenu();
    frmMain->StartMenuMusic();
    EXPECT_FALSE(Loop().Enabled()) << "the menu track is looked for before the loop starts";
    InGame(3);
    frmMain->StartHallMusic();
    EXPECT_TRUE(Loop().Enabled()) << "the loop starts before an area track is looked for";
    EXPECT_TRUE(Media().Opened().empty());
    EXPECT_EQ(modGlobal.intMusicState, 0);
}

TEST_F(Music, WhileAnAreaTrackIsOnACallRestartsItOnceInTen)
{
    InGame(3);
    modGlobal.intMusicState = 1;
    struct Case {
        float rnd;
        bool restarts;
    };
    // Int(Rnd * 10) + 1 must come out 1.
    for (const Case c : {Case{0.0f, true}, Case{0.0999f, true}, Case{0.1f, false}, Case{0.95f, false}}) {
        tst::Seams().random.Queue({c.rnd});
        const size_t opened = Media().Opened().size();
        frmMain->StartHallMusic();
        EXPECT_EQ(Media().Opened().size(), opened + (c.restarts ? 1 : 0)) << "Rnd " << c.rnd;
    }
    ASSERT_FALSE(tst::Seams().random.Seeds().empty());
    EXPECT_EQ(tst::Seams().random.Seeds().back(), tst::Seams().clock.seconds) << "seeded from the timer each time";

    // The first area track after the menu starts at once, without a draw.
    modGlobal.intMusicState = 0;
    const size_t seeds = tst::Seams().random.Seeds().size();
    tst::Seams().random.Queue({0.5f});
    frmMain->StartHallMusic();
    EXPECT_EQ(LastOpened(), Track("mainhall.mp3"));
    EXPECT_EQ(tst::Seams().random.Seeds().size(), seeds);
    EXPECT_EQ(vb::Rnd(), 0.5f) << "no number was drawn";
}

TEST_F(Music, InTheGameTheLoopStartsTheTrackOfTheAreaThePlayerStandsInOnceTheLastOneEnds)
{
    InGame(3);
    frmMain->StartHallMusic();
    FakeMediaPlayer& player = Media().LastOpened();
    Loop().SetInterval(5000);

    player.position = 30.0;
    Loop().Tick();
    EXPECT_EQ(Media().Opened().size(), 1u) << "a track in its middle plays on";

    InGame(8);
    Loop().Tick();
    EXPECT_EQ(Media().Opened().size(), 1u) << "walking into another area changes nothing by itself";

    player.ReachEnd();
    tst::Seams().random.Queue({0.5f, 0.0f});
    Loop().Tick();
    EXPECT_EQ(Media().Opened().size(), 1u) << "nine in ten ticks after the end wait";
    Loop().Tick();
    EXPECT_EQ(LastOpened(), Track("icehall.mp3")) << "the track is chosen anew where the player stands";

    // A player that stands at the start (stopped, or nothing loaded) counts as ended too.
    player.position = 0.0;
    tst::Seams().random.Queue({0.0f});
    Loop().Tick();
    EXPECT_EQ(Media().Opened().size(), 3u);

    // The crater, the canyon and the books let a track run out and start none.
    InGame(2);
    player.ReachEnd();
    const size_t seeds = tst::Seams().random.Seeds().size();
    Loop().Tick();
    EXPECT_EQ(Media().Opened().size(), 3u);
    EXPECT_EQ(tst::Seams().random.Seeds().size(), seeds);
}

TEST_F(Music, OutsideTheGameTheLoopPlaysTheMenuTrackOnceTheLastOneEnds)
{
    InMenu();
    frmMain->StartMenuMusic();
    EXPECT_EQ(LastOpened(), Track("mainmenu.mp3"));
    EXPECT_TRUE(Loop().Enabled());
    FakeMediaPlayer& player = Media().LastOpened();

    Loop().Tick();
    EXPECT_EQ(player.calls.back(), "WaitForEnd 10");
    EXPECT_EQ(Media().Opened().size(), 1u);
    player.ReachEnd();
    Loop().Tick();
    EXPECT_EQ(Media().Opened().size(), 2u);
    EXPECT_EQ(LastOpened(), Track("mainmenu.mp3"));

    // A story page that hides the arrows over an area track: the menu track follows that track.
    InGame(3);
    frmMain->StartHallMusic();
    InMenu();
    player.ReachEnd();
    Loop().Tick();
    EXPECT_EQ(LastOpened(), Track("mainmenu.mp3"));
}

TEST_F(Music, AtASilentNodeTheLoopSleepsUntilThePlayerWalksIntoAnAreaWithATrack)
{
    // A new game stops the menu track and asks for the crater's music, which has none.
    InMenu();
    frmMain->StartMenuMusic();
    frmMain->StopMenuMusic();
    InGame(1);
    frmMain->StartHallMusic();

    Loop().Tick();
    EXPECT_TRUE(Loop().Enabled());
    EXPECT_FALSE(Loop().IsTicking()) << "nothing can change at the crater";
    modGlobal.intWorld = 2;
    LetTheInterfaceThreadSleep();
    Loop().Tick();
    EXPECT_FALSE(Loop().IsTicking()) << "nor in the canyon";

    // The timer itself ticks from here on.
    modGlobal.intWorld = 3;
    for (int waitedMs = 0; LastOpened() != Track("mainhall.mp3") && waitedMs < 10000; waitedMs += 20)
        LetTheInterfaceThreadSleep();
    EXPECT_EQ(LastOpened(), Track("mainhall.mp3")) << "the walk into the hall wakes the loop";
}

TEST_F(Music, WhileATrackPlaysFarFromItsEndTheLoopSleepsUntilTheEnd)
{
    for (const bool inTheGame : {true, false}) {
        if (inTheGame) {
            InGame(3);
            modGlobal.intMusicState = 0;
            frmMain->StartHallMusic();
        } else {
            InMenu();
            frmMain->StartMenuMusic();
        }
        FakeMediaPlayer& player = Media().LastOpened();
        const size_t opened = Media().Opened().size();
        player.position = 45.0;  // of 60

        Loop().Tick();
        EXPECT_TRUE(Loop().IsTicking()) << "in the game: " << inTheGame;
        EXPECT_GE(Loop().Interval(), 15000) << "in the game: " << inTheGame;
        EXPECT_LE(Loop().Interval(), 15002) << "in the game: " << inTheGame;

        // The back end tells of the end, which may come earlier than reckoned.
        player.ReachEnd();
        EXPECT_EQ(Loop().Interval(), 10) << "in the game: " << inTheGame;
        tst::Seams().random.Queue({0.0f});
        Loop().Tick();
        EXPECT_EQ(Media().Opened().size(), opened + 1) << "in the game: " << inTheGame;
    }

    // A menu track that breaks off is followed by the menu track at the next step.
    FakeMediaPlayer& player = Media().LastOpened();
    player.position = 20.0;
    Loop().Tick();
    player.Abort();
    EXPECT_EQ(Loop().Interval(), 10);
    Loop().Tick();
    EXPECT_EQ(LastOpened(), Track("mainmenu.mp3"));
    EXPECT_EQ(Media().LastOpened().state, FakeMediaPlayer::State::Playing);
}

TEST_F(Music, AfterAnAreaTrackEndsEachStepOfTenMillisecondsHasItsOwnOneInTenChance)
{
    struct Case {
        std::initializer_list<float> draws;
        int waitMs;  // after the first check past the end; 0: restarted at that check
    };
    const Case cases[] = {
        {{0.0f}, 0},
        {{0.1f, 0.0999f}, 10},
        {{0.95f, 0.5f, 0.3f, 0.05f}, 30},
    };
    for (const Case& c : cases) {
        InGame(3);
        modGlobal.intMusicState = 0;
        frmMain->StartHallMusic();
        Media().LastOpened().ReachEnd();
        const size_t opened = Media().Opened().size();
        tst::Seams().random.Queue(c.draws);

        Loop().Tick();
        // One draw a step, no more and no fewer: a number queued now is the next to come.
        tst::Seams().random.Queue({0.77f});
        EXPECT_EQ(vb::Rnd(), 0.77f) << "waits " << c.waitMs;
        if (c.waitMs == 0) {
            EXPECT_EQ(Media().Opened().size(), opened + 1);
            continue;
        }
        EXPECT_EQ(Media().Opened().size(), opened) << "waits " << c.waitMs;
        EXPECT_EQ(Loop().Interval(), c.waitMs);
        Loop().Tick();
        EXPECT_EQ(Media().Opened().size(), opened + 1) << "waits " << c.waitMs;
    }
}

// A track that lasts a moment, a damaged file cut short or one that cannot be played at all (it stands at its start),
// is not started again in a tight loop: the loop's own timer starts it again, no sooner than a second after it last
// did.
TEST_F(Music, ATrackThatLastsAMomentIsNotStartedAgainInATightLoop)
{
    struct Case {
        const char* what;
        bool inTheGame;
        double duration;  // 0: a file that cannot be played
    };
    const Case cases[] = {
        {"the menu's track, cut short", false, 0.07},
        {"an area's track that cannot be played", true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProcessState();
        modGlobal.ApplyStartValues();
        modGlobal.blnPlayMusic = true;
        Media().fileDuration = c.duration;
        QElapsedTimer sinceStarted;
        sinceStarted.start();
        if (c.inTheGame) {
            InGame(3);
            frmMain->StartHallMusic();
        } else {
            InMenu();
            frmMain->StartMenuMusic();
        }
        const size_t opened = Media().Opened().size();
        ASSERT_GT(opened, 0u);
        if (c.duration > 0.0)
            Media().LastOpened().ReachEnd();

        ASSERT_TRUE(QTest::qWaitFor([&] { return Media().Opened().size() > opened; }, kPatienceMs))
            << "the track was not started again";
        EXPECT_GE(sinceStarted.elapsed(), 1000) << "the track was started again too soon";
    }
}

TEST_F(Music, StopMenuMusicStopsWhateverPlaysAndTheLoop)
{
    InGame(10);
    frmMain->StartHallMusic();
    FakeMediaPlayer& player = Media().LastOpened();
    player.position = 12.0;
    frmMain->StopMenuMusic();
    EXPECT_FALSE(Loop().Enabled());
    EXPECT_EQ(player.state, FakeMediaPlayer::State::Stopped);
    EXPECT_EQ(player.position, 0.0);
}

// Whichever way the menu comes back after an ending, its own track plays there, though the movies before it left
// the music player stopped, or on the area's track when the end of the last one won its one-in-ten draw.
TEST_F(Music, TheMenuComesBackFromAnEndingWithItsOwnTrack)
{
    // Through the transporter: its movie, the finale and the credits, then the menu. `draw` is drawn by the hall
    // music asked for at the end of each of the three movies.
    const auto throughTheTransporter = [](float draw) {
        return [draw] {
            PlacePlayer(12, 3, 1);
            InGame(12, true);
            modGlobal.blnGameInProgress = true;
            frmMain->StartHallMusic();
            ASSERT_EQ(LastOpened(), Track("commlink.mp3"));
            tst::Seams().random.Queue({draw, draw, draw});
            for (int movie = 0; movie < 3; ++movie)
                ExpectSkippedMovie();
            frmMain->imgAhead_Click();
            frmMain->tmrVideo_Timer();
        };
    };
    // Away by ship from the crater, where no area track plays, and back by the ending's return label.
    const auto awayByShip = [] {
        InMenu();
        frmMain->StartMenuMusic();
        frmMain->StopMenuMusic();  // as a new game does
        StandAt(1, 1, 3);
        InGame(1);
        modGlobal.blnGameInProgress = true;
        frmMain->StartHallMusic();
        tst::Seams().modal.Expect(QStringLiteral("frmDecide"), [](QDialog&) { frmDecide->cmdYes->click(); });
        ExpectSkippedMovie();
        frmMain->imgPanel_Click();
        frmMain->tmrVideo_Timer();
        ASSERT_TRUE(vb::IsVisible(*frmMain->lblTheEnd(1)));
        frmMain->lblTheEnd_Click(1);
    };
    struct Case {
        const char* ending;
        std::function<void()> playThrough;
    };
    const Case cases[] = {
        {"the transporter, the hall music losing its draws", throughTheTransporter(0.5f)},
        {"the transporter, the hall music winning its draws", throughTheTransporter(0.0f)},
        {"a departure by ship", awayByShip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        ResetProcessState();
        modGlobal.ApplyStartValues();
        modGlobal.blnPlayMusic = true;
        modGlobal.blnUseTransitions = false;

        c.playThrough();

        ASSERT_TRUE(vb::IsVisible(*frmMain->lblMenu(0))) << "the menu is up";
        EXPECT_TRUE(QTest::qWaitFor(MenuTrackPlaying, kPatienceMs)) << "the menu's track plays";
        EXPECT_EQ(LastOpened().toStdString(), Track("mainmenu.mp3").toStdString()) << "and nothing after it";
    }
}

// Message boxes as the test doubles answer them, while the music loop goes on ticking as the real timer does
// under a modal box. Counts how many are up at once.
class BoxesUnderATickingLoop final : public vb::MessageBoxService {
public:
    explicit BoxesUnderATickingLoop(int ticks) : ticks_(ticks), answering_(vb::MessageBoxes::Install(this)) {}
    ~BoxesUnderATickingLoop() override { vb::MessageBoxes::Install(answering_); }

    vb::MsgResult Show(const QString& text, vb::MsgStyle style) override
    {
        mostAtOnce_ = std::max(mostAtOnce_, ++up_);
        for (int tick = 0; tick < ticks_; ++tick)
            Loop().Tick();
        const vb::MsgResult answer = answering_->Show(text, style);
        --up_;
        return answer;
    }

    int MostAtOnce() const { return mostAtOnce_; }

private:
    int ticks_;
    vb::MessageBoxService* answering_;
    int up_ = 0;
    int mostAtOnce_ = 0;
};

TEST_F(Music, AFailedPlayShowsOneBoxThoughTheLoopTicksOnUnderIt)
{
    InGame(3);
    Media().Fail("Play", kDeviceLost);
    // Every tick under the box would restart the track.
    tst::Seams().random.Queue({0.0f, 0.0f, 0.0f});
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("Error 440: The sound device is lost\nThere has been an error "
                                                         "playing a music file"),
                                          vb::MsgStyle::Critical);
    BoxesUnderATickingLoop boxes(3);

    frmMain->StartHallMusic();

    EXPECT_EQ(boxes.MostAtOnce(), 1);
    EXPECT_TRUE(modGlobal.blnDirectShowFailed);
    EXPECT_EQ(Media().Opened().size(), 4u) << "the ticks under the box asked for the track again";
    const auto& calls = Media().LastOpened().calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Play"), 1) << "and nothing was played after the failure";
}

TEST_F(Music, AnErrorThatPersistsInTheLoopIsReportedOneTickAtATime)
{
    InGame(3);
    frmMain->StartHallMusic();
    Media().Fail("Position", kDeviceLost);
    const QString report = vb::ErrorReportText(QStringLiteral("frmMain.tmrMusicLoop"), kDeviceLost);
    tst::Seams().boxes.Expect(report, vb::MsgStyle::Critical);
    tst::Seams().boxes.Expect(report, vb::MsgStyle::Critical);
    BoxesUnderATickingLoop boxes(3);

    Loop().Tick();
    Loop().Tick();

    EXPECT_EQ(boxes.MostAtOnce(), 1);
    EXPECT_EQ(tst::Seams().boxes.Shown().size(), 2u);
}

}  // namespace
