// Menu and hall music: one track for the main menu, one per group of areas, kept going by tmrMusicLoop.
//
// The loop's rules are those of a check every 10 ms, but the loop ticks only when a check could find something
// new: when the track reaches its end (reckoned from its position, duration and rate, and told by the media
// back end), when the player's area, the arrows or the music setting change (looked at whenever the interface
// thread is about to sleep), when one of the music procedures runs, and when a restart falls due: one drawn at the
// one-in-ten chance of each 10 ms step, or the one after a track that lasts a moment, which is not followed at once.
// Between those, a check would find what the last one found.
#include "windows/mainwindow/FrmMain.h"

#include "engine/ModGlobal.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/Media.h"
#include "platform/Random.h"
#include "platform/widgets/Controls.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

const QString kMenuTrack = QStringLiteral("music\\mainmenu.mp3");
// The loop's step: each check comes 10 ms after the one before.
constexpr int kLoopStepMs = 10;
// A timer interval that stands for "no tick until something changes".
constexpr int kNoTick = 0;
// A track that reads as all but ended is waited for this long at most: the back end tells of the end itself as
// soon as it comes, and a back end that reckons its end from a clock is at its end by then.
constexpr int kLastMomentsMs = 250;
// No drawn wait goes beyond this many steps; the chance of a longer one is below 1e-45.
constexpr int kMostDrawnSteps = 1000;
// A track that lasts less than this (a damaged file cut short, or one that cannot be played at all) is started again no
// sooner than this after it was last started: followed as soon as it ends, it would be opened again and again.
constexpr int kShortestLoopMs = 2000;

// The track of an area; empty where the area has none (the crater, the canyon, the books and any other value).
QString HallTrack(int16_t world, bool transporterOn)
{
    switch (world) {
    case 3:
    case 4:
    case 5:
    case 7:
        return QStringLiteral("music\\mainhall.mp3");
    case 8:
    case 9:
        return QStringLiteral("music\\icehall.mp3");
    case 10:
        return QStringLiteral("music\\energy.mp3");
    case 11:
    case 12:
        return transporterOn ? QStringLiteral("music\\commlink.mp3") : QStringLiteral("music\\transport.mp3");
    default:
        return {};
    }
}

bool AreaIsSilent(int16_t world)
{
    return world == 1 || world == 2 || world == 6;
}

// The arrows stand for being in the game; without them the menu, a story page or an ending is up.
bool InTheGame(FrmMain& form)
{
    return vb::IsVisible(*form.imgLeft);
}

// The file of the area track to play where the player stands; empty when there is none or it is missing.
QString HallTrackPath()
{
    const QString track = HallTrack(modGlobal.intWorld, modGlobal.blnTransporterOn);
    if (track.isEmpty())
        return {};
    const QString path = modGlobal.strAppPath + track;
    return vb::FileExists(path) ? path : QString();
}

// One draw of Int(Rnd * 10) + 1 that comes out 1: the one-in-ten chance.
bool OneInTenDrawn()
{
    return static_cast<int>(std::floor(vb::Rnd() * 10.0f)) + 1 == 1;
}

// How many 10 ms steps it takes until the one-in-ten chance comes out, the step that wins counted: the steps of
// the loop after a track's end, each with its own draw, drawn at once.
int StepsUntilOneInTen()
{
    vb::Randomize();
    int steps = 1;
    while (!OneInTenDrawn() && steps < kMostDrawnSteps)
        ++steps;
    return steps;
}

// The music player takes the target picture box as its video window, as the sound player does; a track
// has no picture, so nothing is shown there.
void OpenTrack(FrmMain& form, const QString& path)
{
    vb::VbPictureBox& target = *form.picTarget;
    form.objMusicPlayer.DS_OpenFile(path, 0, 0, vb::CInt(vb::PixelsToTwips(target.width())),
                                    vb::CInt(vb::PixelsToTwips(target.height())), &target);
}

// What the loop's checks depend on besides the music player.
struct Surroundings {
    bool inTheGame = false;
    int16_t world = 0;
    bool musicOn = false;
    bool operator==(const Surroundings&) const = default;
};

Surroundings Now(FrmMain& form)
{
    return {InTheGame(form), modGlobal.intWorld, modGlobal.blnPlayMusic};
}

// Decides when the music loop ticks next, and wakes it when what its checks depend on changes. One per main
// window, its child.
class LoopPlanner final : public QObject {
public:
    explicit LoopPlanner(FrmMain& form) : QObject(&form), form_(form)
    {
        setObjectName(QStringLiteral("musicLoopPlanner"));
        // Whatever changes the area or the arrows runs in a handler; the look comes when the handlers are done.
        if (auto* dispatcher = QAbstractEventDispatcher::instance(form.thread()))
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                    vb::Guarded(QStringLiteral("frmMain.LookAroundForMusic"), [this] { LookAround(); }));
    }

    static LoopPlanner& Of(FrmMain& form)
    {
        static QPointer<LoopPlanner> planner;
        if (!planner || planner->parent() != &form)
            planner = new LoopPlanner(form);
        return *planner;
    }

    // The loop ticks at its next step: something may have changed.
    void Wake()
    {
        restartDue_ = false;
        seen_ = Now(form_);
        if (form_.tmrMusicLoop->Enabled())
            form_.tmrMusicLoop->SetInterval(kLoopStepMs);
    }

    // A tick has seen what it depends on.
    void Seen() { seen_ = Now(form_); }

    // A restart that the one-in-ten chance of a later step wins: the tick that many steps on restarts.
    void RestartAfter(int steps)
    {
        restartDue_ = true;
        form_.tmrMusicLoop->SetInterval(steps * kLoopStepMs);
    }

    // Takes the restart that fell due at this tick, if one did.
    bool TakeDueRestart() { return std::exchange(restartDue_, false); }
    bool RestartDue() const { return restartDue_; }

    // The music player has just been given a track to play.
    void TrackStarted() { sinceTrackStarted_.start(); }

    // Before the loop follows the track: one that lasts less than kShortestLoopMs is followed once that long has
    // passed since it started, by a restart that falls due then. True when it has yet to pass.
    bool RestAfterAShortTrack()
    {
        if (!sinceTrackStarted_.isValid() || form_.objMusicPlayer.DS_GetDuration() * 1000.0 >= kShortestLoopMs)
            return false;
        const qint64 restMs = kShortestLoopMs - sinceTrackStarted_.elapsed();
        if (restMs <= 0)
            return false;
        RestartAfter(static_cast<int>((restMs + kLoopStepMs - 1) / kLoopStepMs));
        return true;
    }

    // After a tick: the loop sleeps until the track's end, or until a change when nothing is playing on.
    void PlanAfterTick()
    {
        if (restartDue_ || !form_.tmrMusicLoop->Enabled())
            return;
        form_.tmrMusicLoop->SetInterval(NextTickMs());
    }

private:
    int NextTickMs()
    {
        ClsDShowControl& player = form_.objMusicPlayer;
        const bool inTheGame = InTheGame(form_);
        if (inTheGame && AreaIsSilent(modGlobal.intWorld))
            return kNoTick;
        const double position = player.DS_GetPosition();
        const double duration = player.DS_GetDuration();
        if (inTheGame) {
            // A player at its start or its end asks for the area's track at every check, when there is one.
            if (position == 0.0 || position == duration)
                return modGlobal.blnPlayMusic && !HallTrackPath().isEmpty() ? kLoopStepMs : kNoTick;
        } else {
            // A track that ended has just been followed by the menu track; one that stands at its start is
            // stopped (or never played), and the menu waits for it in vain: whatever brings the menu up starts
            // its track (ShowMainMenuWithItsMusic).
            if (position == 0.0)
                return kNoTick;
            if (position >= duration)
                return kLoopStepMs;
        }
        return UntilTheEndMs(position, duration, player.DS_GetRate());
    }

    // The time to the end of a track that plays on, in whole milliseconds, rounded up, and one more; the last
    // moments of one that reads as all but ended.
    static int UntilTheEndMs(double position, double duration, double rate)
    {
        const double seconds = (duration - position) / (rate > 0.0 ? rate : 1.0);
        const double milliseconds = std::ceil(seconds * 1000.0) + 1.0;
        if (milliseconds < kLoopStepMs)
            return kLastMomentsMs;
        return static_cast<int>(std::min(milliseconds, static_cast<double>(std::numeric_limits<int>::max() / 2)));
    }

    void LookAround()
    {
        if (form_.tmrMusicLoop->Enabled() && Now(form_) != seen_)
            Wake();
    }

    FrmMain& form_;
    Surroundings seen_;
    bool restartDue_ = false;
    QElapsedTimer sinceTrackStarted_;
};

void PlayHallTrack(FrmMain& form, const QString& path)
{
    modGlobal.intMusicState = 1;
    OpenTrack(form, path);
    form.tmrMusicLoop->SetEnabled(true);
    form.objMusicPlayer.DS_Play();
    LoopPlanner::Of(form).TrackStarted();
}

// The media back end tells of a track that ended, broke off or got its length: the loop looks at once.
void ListenToTheMusicPlayer()
{
    vb::Media::Get().SetChangeListener([] {
        if (frmMain.IsLoaded())
            LoopPlanner::Of(*frmMain).Wake();
    });
}

// Enables the loop with its next tick a step away.
void StartLoop(FrmMain& form)
{
    ListenToTheMusicPlayer();
    form.tmrMusicLoop->SetEnabled(true);
    LoopPlanner::Of(form).Wake();
}

// What StartHallMusic does when the loop finds the area track ended, with the one-in-ten chance of each of the
// checks to come drawn at once: the restart falls due at the check that wins it.
void AskForTheHallTrack(FrmMain& form, bool restartDue)
{
    vb::Trap(QStringLiteral("frmMain.StartHallMusic"), [&] {
        if (!modGlobal.blnPlayMusic)
            return;
        const QString path = HallTrackPath();
        if (path.isEmpty())
            return;
        if (modGlobal.intMusicState != 0 && !restartDue) {
            const int steps = StepsUntilOneInTen();
            if (steps > 1) {
                LoopPlanner::Of(form).RestartAfter(steps - 1);
                return;
            }
        }
        PlayHallTrack(form, path);
    });
}

}  // namespace

void FrmMain::StartMenuMusic()
{
    vb::Trap(QStringLiteral("frmMain.StartMenuMusic"), [&] {
        if (!modGlobal.blnPlayMusic)
            return;
        const QString path = modGlobal.strAppPath + kMenuTrack;
        if (!vb::FileExists(path))
            return;
        OpenTrack(*this, path);
        StartLoop(*this);
        objMusicPlayer.DS_Play();
        LoopPlanner::Of(*this).TrackStarted();
    });
}

void FrmMain::StartHallMusic()
{
    vb::Trap(QStringLiteral("frmMain.StartHallMusic"), [&] {
        if (!modGlobal.blnPlayMusic)
            return;
        StartLoop(*this);
        const QString path = HallTrackPath();
        if (path.isEmpty())
            return;
        // While an area track is on, a call restarts it only once in ten on average.
        if (modGlobal.intMusicState != 0) {
            vb::Randomize();
            if (!OneInTenDrawn())
                return;
        }
        PlayHallTrack(*this, path);
    });
}

void FrmMain::StopMenuMusic()
{
    vb::Trap(QStringLiteral("frmMain.StopMenuMusic"), [&] {
        tmrMusicLoop->SetEnabled(false);
        objMusicPlayer.DS_Stop();
    });
}

void FrmMain::tmrMusicLoop_Timer()
{
    LoopPlanner& planner = LoopPlanner::Of(*this);
    vb::Trap(QStringLiteral("frmMain.tmrMusicLoop"), [&] {
        tmrMusicLoop->SetInterval(kLoopStepMs);
        const bool restartDue = planner.TakeDueRestart();
        planner.Seen();
        if (InTheGame(*this)) {
            if (AreaIsSilent(modGlobal.intWorld)) {
                planner.PlanAfterTick();
                return;
            }
            const double position = objMusicPlayer.DS_GetPosition();
            const double duration = objMusicPlayer.DS_GetDuration();
            if ((position == 0.0 || position == duration) && (restartDue || !planner.RestAfterAShortTrack()))
                AskForTheHallTrack(*this, restartDue);
        } else if (!objMusicPlayer.DS_StillPlaying(10) && (restartDue || !planner.RestAfterAShortTrack())) {
            StartMenuMusic();
        }
        planner.PlanAfterTick();
    });
}
