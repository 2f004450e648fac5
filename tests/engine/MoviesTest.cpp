#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "platform/CheckedInt.h"
#include "platform/GamePaths.h"
#include "platform/MediaFramework.h"
#include "platform/MediaThread.h"
#include "platform/Tvx.h"
#include "platform/VbError.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/QtMedia.h"
#include "platform/widgets/QtModalShow.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestSeams.h"
#include "tests/support/XServer.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmSequence.h"
#include "windows/ProcessState.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <functional>
#include <set>

namespace {

using tst::FakeMediaPlayer;
using vb::MsgStyle;

tst::MediaDouble& Media()
{
    return tst::Seams().media;
}

// The box for a movie that cannot be repaired, naming the movie's file by its native path.
QString AnimationError(const QString& nativePath)
{
    return QStringLiteral("There has been an error playing the animation (") + nativePath +
           QStringLiteral("). If this problem persists, please reinstall Tessarine or contact technical support at "
                          "https://tessarine.example/support.");
}

QString MoviePath(int16_t number)
{
    const engine::MovieFile& movie = *engine::FindMovie(number);
    return modGlobal.strAppPath + QString::fromLatin1(movie.stem) + QString::fromLatin1(movie.extension);
}

QByteArray ReadAll(const QString& gamePath)
{
    QFile file(vb::ResolveGamePath(gamePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts the movie back as shipped; other tests of the suite may have played it.
void Damage(int16_t number)
{
    const QString companion = modGlobal.strAppPath + QString::fromLatin1(engine::FindMovie(number)->companion);
    const QByteArray companionPath = vb::ResolveGamePath(companion).toLocal8Bit();
    const QByteArray moviePath = vb::ResolveGamePath(MoviePath(number)).toLocal8Bit();
    ASSERT_EQ(tvx::blnCorruptMovie(companionPath.constData(), moviePath.constData()), 0);
    ASSERT_FALSE(ReadAll(MoviePath(number)).startsWith("RIFF"));
}

bool IsShowing()
{
    return !frmSequence->isHidden();
}

class Movies : public GameFixture {
protected:
    // Plays `path` as movie `number` the way every caller does; `whileShown` stands in for the player.
    static void ShowMovie(int16_t number, const QString& path, const std::function<void()>& whileShown)
    {
        modMovies.strMovieFile = path;
        modMovies.RestoreMovie(number, modMovies.strMovieFile);
        frmSequence->tmrPlay->SetEnabled(true);
        tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [&](QDialog&) { whileShown(); });
        vb::ShowModal(*frmSequence);
    }

    static void ShowMovie(int16_t number, const std::function<void()>& whileShown)
    {
        ShowMovie(number, MoviePath(number), whileShown);
    }

    // A hall track playing, as in the game's halls.
    static FakeMediaPlayer& HallMusicOn()
    {
        modGlobal.blnPlayMusic = true;
        modGlobal.intWorld = 3;
        vb::SetVisible(*frmMain->imgLeft, true);
        frmMain->StartHallMusic();
        FakeMediaPlayer& music = Media().LastOpened();
        EXPECT_TRUE(music.file.endsWith(QStringLiteral("mainhall.mp3")));
        EXPECT_EQ(music.state, FakeMediaPlayer::State::Playing);
        return music;
    }

    // The player the movie plays on: the one that opened it last.
    static FakeMediaPlayer& MoviePlayer()
    {
        FakeMediaPlayer& player = Media().LastOpened();
        EXPECT_EQ(player.file, vb::ResolveGamePath(modMovies.strMovieFile));
        return player;
    }

    // What is left once a showing has ended: the movie opened once more on a hidden player, run and stopped.
    static void ExpectClosedAndReopenedHidden()
    {
        EXPECT_FALSE(IsShowing());
        EXPECT_FALSE(frmSequence->tmrStop->Enabled());
        EXPECT_FALSE(frmSequence->tmrPlay->Enabled());
        const QString movie = vb::ResolveGamePath(modMovies.strMovieFile);
        EXPECT_EQ(std::count(Media().Opened().begin(), Media().Opened().end(), movie), 2) << "played, then reopened";
        const auto& players = Media().Players();
        const auto holdsTheMovie = [&](const FakeMediaPlayer* player) { return player->file == movie; };
        EXPECT_EQ(std::count_if(players.begin(), players.end(), holdsTheMovie), 1) << "the played player is let go";
        FakeMediaPlayer& hidden = MoviePlayer();
        EXPECT_EQ(hidden.state, FakeMediaPlayer::State::Stopped);
        EXPECT_EQ(hidden.videoOwner, frmSequence->pctTheater);
        EXPECT_EQ(hidden.videoRect, QRect(-1000, -1000, 0, 0));
        EXPECT_EQ(hidden.calls.back(), "Stop");
    }
};

TEST_F(Movies, ThePictureTakesTheMoviesSizeForTheFullScreenSetting)
{
    const std::set<int16_t> wide = {8, 9, 10, 11, 12, 13, 18, 24, 25};
    for (const bool fullScreen : {true, false}) {
        modGlobal.blnFullScreen = fullScreen;
        for (int16_t number = engine::kFirstMovie; number <= engine::kLastMovie; ++number) {
            SCOPED_TRACE(testing::Message() << "movie " << number << (fullScreen ? ", full screen" : ""));
            QString path = modGlobal.strAppPath + QStringLiteral("movies\\none.CRM");
            if (engine::FindMovie(number)->stem)
                path = MoviePath(number);
            else
                tst::Seams().boxes.Expect(AnimationError(Folder().path() + QStringLiteral("/movies/none.CRM")),
                                          MsgStyle::Plain);
            modMovies.RestoreMovie(number, path);
            const QSize expected = wide.count(number) ? (fullScreen ? QSize(1024, 683) : QSize(720, 480))
                                                      : (fullScreen ? QSize(1024, 768) : QSize(640, 480));
            EXPECT_EQ(frmSequence->pctTheater->size(), expected);
        }
    }
}

// Every movie number plays its own file in its own picture size, as the movie table gives them.
TEST_F(Movies, EachNumberPlaysItsOwnFileInItsOwnSize)
{
    struct MovieRow {
        int16_t number;
        const char* file;  // stem and extension after the program folder
        bool wide;
    };
    const MovieRow rows[] = {
        {1, "movies\\elevOffDown.CRA", false},
        {2, "movies\\elevOffUp.CRA", false},
        {3, "movies\\elevOnDown.CRA", false},
        {4, "movies\\elevOnUp.CRA", false},
        {5, "movies\\ending.CRM", false},
        {6, "movies\\intro.CRA", false},
        {7, "movies\\liftoff.CRA", false},
        {8, "movies\\finale.CRM", true},
        {9, "movies\\recap1.CRM", true},
        {10, "movies\\recap2.CRM", true},
        {11, "movies\\recap3.CRM", true},
        {12, "movies\\recap4.CRM", true},
        {13, "movies\\recap5.CRM", true},
        {15, "movies\\revintro.CRM", false},
        {16, "movies\\doormelt.CRM", false},
        {17, "movies\\icewater.CRM", false},
        {18, "movies\\credits.CRM", true},
        {19, "movies\\waterdrain.CRM", false},
        {20, "movies\\holo_normal.CRM", false},
        {21, "movies\\holo_normal_rever.CRM", false},
        {22, "movies\\holo_lights_off.CRM", false},
        {23, "movies\\holo_lights_off_rever.CRM", false},
        {24, "movies\\logo.CRM", true},
        {25, "movies\\radivu.CRM", true},
    };
    modGlobal.blnPlayMusic = false;
    for (const bool fullScreen : {true, false}) {
        modGlobal.blnFullScreen = fullScreen;
        for (const MovieRow& row : rows) {
            SCOPED_TRACE(testing::Message() << "movie " << row.number << (fullScreen ? ", full screen" : ""));
            QString shownFile;
            QSize shownSize;
            tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [&](QDialog& window) {
                shownFile = modMovies.strMovieFile;
                shownSize = frmSequence->pctTheater->size();
                EXPECT_TRUE(frmSequence->tmrPlay->Enabled());
                window.hide();
            });
            modMovies.ShowMovie(row.number);
            EXPECT_EQ(shownFile.toStdString(),
                      (modGlobal.strAppPath + QString::fromLatin1(row.file)).toStdString());
            const QSize expected = row.wide ? (fullScreen ? QSize(1024, 683) : QSize(720, 480))
                                            : (fullScreen ? QSize(1024, 768) : QSize(640, 480));
            EXPECT_EQ(shownSize, expected);
            EXPECT_TRUE(QFileInfo::exists(vb::ResolveGamePath(shownFile))) << "the demo folder has the movie";
            frmSequence->tmrPlay->SetEnabled(false);
        }
    }
}

// The movie window starts the movie on its first tick and polls for its end, both every 50 ms.
TEST_F(Movies, TheMovieWindowsTimersTickEveryFiftyMilliseconds)
{
    EXPECT_EQ(frmSequence->tmrPlay->Interval(), 50);
    EXPECT_EQ(frmSequence->tmrStop->Interval(), 50);
    EXPECT_FALSE(frmSequence->tmrPlay->Enabled());
    EXPECT_FALSE(frmSequence->tmrStop->Enabled());
}

TEST_F(Movies, AMovieIsRepairedStartsOnTheFirstTickWithTheMusicStoppedAndEndsWithinAPollOfItsEnd)
{
    Damage(24);
    FakeMediaPlayer& music = HallMusicOn();
    modGlobal.blnFullScreen = false;
    Media().fileDuration = 1.0;
    tst::Seams().random.Queue({0.0f});  // the hall track starts again at the first call

    ShowMovie(24, [&] {
        EXPECT_TRUE(ReadAll(modMovies.strMovieFile).startsWith("RIFF")) << "repaired before it is shown";
        EXPECT_EQ(Media().Opened().size(), 1u) << "nothing but the music before the first tick";
        frmSequence->tmrPlay->Tick();
        EXPECT_FALSE(frmSequence->tmrPlay->Enabled());
        EXPECT_TRUE(frmSequence->tmrStop->Enabled());
        EXPECT_EQ(music.state, FakeMediaPlayer::State::Stopped);
        EXPECT_FALSE(frmMain->tmrMusicLoop->Enabled());

        FakeMediaPlayer& movie = MoviePlayer();
        EXPECT_EQ(movie.state, FakeMediaPlayer::State::Playing);
        EXPECT_EQ(movie.volume, 0);
        EXPECT_EQ(movie.balance, 2500);
        EXPECT_EQ(movie.rate, 1.0);
        EXPECT_EQ(movie.videoOwner, frmSequence->pctTheater);
        EXPECT_EQ(movie.videoRect, QRect(0, 0, 720, 480));
        const QRect theater = frmSequence->pctTheater->geometry();
        EXPECT_EQ(theater.size(), QSize(720, 480));
        EXPECT_EQ(theater.left(), vb::CLng(frmSequence->width() / 2.0 - 360));
        EXPECT_EQ(theater.top(), vb::CLng(frmSequence->height() / 2.0 - 240));

        for (const double position : {0.5, 0.985}) {
            movie.position = position;
            frmSequence->tmrStop->Tick();
            ASSERT_TRUE(IsShowing()) << "at " << position;
        }
        movie.position = 0.995;
        frmSequence->tmrStop->Tick();
        EXPECT_FALSE(IsShowing());
    });

    ExpectClosedAndReopenedHidden();
    EXPECT_TRUE(frmMain->tmrMusicLoop->Enabled());
    EXPECT_EQ(music.state, FakeMediaPlayer::State::Playing) << "the hall music is back";
    EXPECT_TRUE(ReadAll(modMovies.strMovieFile).startsWith("RIFF")) << "a played movie stays repaired";
}

TEST_F(Movies, AMovieWhosePlaybackBreaksOffClosesAtTheNextPoll)
{
    Damage(24);
    Media().fileDuration = 2.0;
    ShowMovie(24, [&] {
        frmSequence->tmrPlay->Tick();
        FakeMediaPlayer& movie = MoviePlayer();
        movie.position = 0.3;
        frmSequence->tmrStop->Tick();
        ASSERT_TRUE(IsShowing());

        movie.Abort();  // the back end reports an error; the movie stands at 0.3 of 2 seconds
        frmSequence->tmrStop->Tick();
        EXPECT_FALSE(IsShowing());
    });
    ExpectClosedAndReopenedHidden();
}

TEST_F(Movies, EscSpaceOrAClickOnTheWindowOrThePictureEndTheMovieAndOtherKeysDoNot)
{
    modGlobal.blnFullScreen = false;
    struct Case {
        const char* what;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"Esc", [] { QTest::keyClick(&*frmSequence, Qt::Key_Escape); }},
        {"Space", [] { QTest::keyClick(&*frmSequence, Qt::Key_Space); }},
        {"a click on the window", [] { QTest::mouseClick(&*frmSequence, Qt::LeftButton, {}, QPoint(3, 3)); }},
        {"a click on the picture", [] { QTest::mouseClick(frmSequence->pctTheater, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProcessState();
        Media().Reset();
        modGlobal.ApplyStartValues();
        modGlobal.blnPlayMusic = true;
        modGlobal.intWorld = 3;
        vb::SetVisible(*frmMain->imgLeft, true);
        ShowMovie(5, [&] {
            frmSequence->tmrPlay->Tick();
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_A, Qt::Key_Left, Qt::Key_F1})
                QTest::keyClick(&*frmSequence, key);
            QTest::mouseClick(frmSequence->pctTheater, Qt::RightButton);
            ASSERT_TRUE(IsShowing());
            EXPECT_EQ(MoviePlayer().state, FakeMediaPlayer::State::Playing);
            c.end();
            EXPECT_FALSE(IsShowing());
        });
        ExpectClosedAndReopenedHidden();
        EXPECT_TRUE(frmMain->tmrMusicLoop->Enabled()) << "the hall music is asked for";
    }
}

// Ended before its first tick, a showing must not start its movie later behind the game.
TEST_F(Movies, AShowingEndedBeforeItsMovieStartedNeverStartsIt)
{
    ShowMovie(5, [] { QTest::keyClick(&*frmSequence, Qt::Key_Escape); });
    EXPECT_FALSE(frmSequence->tmrPlay->Enabled());
    ASSERT_EQ(Media().Opened().size(), 1u);
    EXPECT_EQ(MoviePlayer().state, FakeMediaPlayer::State::Stopped);
}

TEST_F(Movies, AFailedRepairIsToldOnceAndTheWindowStillShowsAndCloses)
{
    // A folder holding a movie as shipped and no companion files.
    Damage(16);
    QTemporaryDir bare;
    const QString bareMovie = QDir(bare.path()).filePath(QStringLiteral("movies/ending.CRM"));
    ASSERT_TRUE(QDir().mkpath(QDir(bare.path()).filePath(QStringLiteral("movies"))));
    ASSERT_TRUE(QFile::copy(Folder().file(QStringLiteral("movies\\doormelt.CRM")), bareMovie));
    const QByteArray shipped = ReadAll(bareMovie);
    ASSERT_FALSE(shipped.startsWith("RIFF"));

    // A movie that is a link leading nowhere: there is nothing to copy and repair.
    const QString danglingLink = QDir(bare.path()).filePath(QStringLiteral("movies/liftoff.CRA"));
    ASSERT_TRUE(QFile::link(QDir(bare.path()).filePath(QStringLiteral("nothing.CRA")), danglingLink));
    const QStringList gameFolderBefore = QDir(Folder().path()).entryList(QDir::AllEntries | QDir::Hidden);

    struct Case {
        const char* what;
        int16_t number;
        QString path;
        QString named;  // the file the box names
    };
    const QString inGameFolder = Folder().path() + QStringLiteral("/movies/ending.CRM");
    const Case cases[] = {
        {"no companion file", 5, bareMovie, bareMovie},
        {"a number below the table", 0, modGlobal.strAppPath + QStringLiteral("movies\\ending.CRM"), inGameFolder},
        {"a number beyond the table", 26, modGlobal.strAppPath + QStringLiteral("movies\\ending.CRM"), inGameFolder},
        {"a link that leads nowhere", 7, danglingLink, danglingLink},
    };
    modGlobal.blnFullScreen = true;
    // A damaged movie cannot be played: it lasts 0 seconds.
    Media().fileDuration = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tst::Seams().boxes.Expect(AnimationError(c.named), MsgStyle::Plain);
        ShowMovie(c.number, c.path, [] {
            EXPECT_EQ(frmSequence->pctTheater->size(), QSize(1024, 768));
            frmSequence->tmrPlay->Tick();
            frmSequence->tmrStop->Tick();
            EXPECT_FALSE(IsShowing()) << "the first poll ends it";
        });
        tst::Seams().boxes.VerifyAllShown();
        EXPECT_EQ(tst::Seams().boxes.Shown().size(), 1u);
        tst::Seams().boxes.Reset();
    }
    EXPECT_EQ(ReadAll(bareMovie), shipped);
    EXPECT_EQ(QDir(Folder().path()).entryList(QDir::AllEntries | QDir::Hidden), gameFolderBefore)
        << "no copy is left of a link that leads nowhere";
}

TEST_F(Movies, AMovieThatIsALinkPlaysFromARepairedCopyAndTheFileItLeadsToIsNeverWritten)
{
    const TempGameFolder folder;
    vb::SetGameFolder(folder.path());
    modGlobal.ApplyStartValues();
    modGlobal.blnPlayMusic = false;
    const QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("logo.CRM"));
    const QString link = folder.path() + QStringLiteral("/movies/logo.CRM");
    ASSERT_TRUE(QFile::copy(link, outside));
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(outside, link));
    const QByteArray shipped = ReadAll(outside);
    ASSERT_FALSE(shipped.startsWith("RIFF"));

    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(testing::Message() << "showing " << showing);
        QString played;
        ShowMovie(24, [&] {
            frmSequence->tmrPlay->Tick();
            played = Media().LastOpened().file;
            EXPECT_NE(played.toStdString(), link.toStdString());
            EXPECT_EQ(QFileInfo(played).absolutePath().toStdString(), folder.path().toStdString())
                << "a copy in the game folder";
            EXPECT_TRUE(ReadAll(played).startsWith("RIFF")) << "the copy is repaired";
            EXPECT_EQ(ReadAll(played).size(), shipped.size());
            QTest::keyClick(&*frmSequence, Qt::Key_Escape);
        });
        EXPECT_FALSE(IsShowing());
        EXPECT_EQ(Media().LastOpened().file.toStdString(), played.toStdString()) << "the copy is opened again";
        EXPECT_EQ(ReadAll(outside), shipped) << "the file the link leads to is never written";
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("logo.CRM")});
        EXPECT_FALSE(QFileInfo::exists(played)) << "the copy goes with the showing";
    }
}

TEST_F(Movies, PlayerFailuresEachGiveTheirOwnTextAndTheShowingStillEnds)
{
    modGlobal.blnPlayMusic = false;
    Media().Fail("Stop", vb::VbError(vb::kMediaError, QStringLiteral("The graph is gone")));
    tst::Seams().boxes.Expect(QStringLiteral("Error in IsMoviePlaying: 440: The graph is gone"), MsgStyle::Plain);
    tst::Seams().boxes.Expect(QStringLiteral("440: The graph is gone"), MsgStyle::Plain);
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modMovies.CorruptMovie: Error 440: The graph is gone"),
                                          MsgStyle::Critical);
    ShowMovie(5, [] {
        frmSequence->tmrPlay->Tick();
        Media().LastOpened().ReachEnd();
        frmSequence->tmrStop->Tick();
        EXPECT_FALSE(IsShowing());
    });
    EXPECT_FALSE(frmSequence->tmrStop->Enabled());
}

// A movie the back end cannot open: starting it skips each failing step without a word and the first poll
// ends the showing; opening it again afterwards gives the standard report.
TEST_F(Movies, StartingSkipsEachFailingStepWithoutAWord)
{
    modGlobal.blnPlayMusic = false;
    for (const char* step : {"Open", "SetBalance"})
        Media().Fail(step, vb::VbError(vb::kMediaError, QStringLiteral("Not supported")));
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modMovies.CorruptMovie: Error 440: Not supported"),
                                          MsgStyle::Critical);
    ShowMovie(5, [] {
        frmSequence->tmrPlay->Tick();
        EXPECT_TRUE(tst::Seams().boxes.Shown().empty());
        const FakeMediaPlayer& movie = *Media().Players().back();
        EXPECT_EQ(movie.calls.back(), "Play") << "every step is tried";
        EXPECT_EQ(movie.videoOwner, frmSequence->pctTheater);
        EXPECT_EQ(movie.rate, 1.0);
        EXPECT_TRUE(frmSequence->tmrStop->Enabled());
        frmSequence->tmrStop->Tick();
        EXPECT_FALSE(IsShowing());
    });
}

// ---------------------------------------------------------------------------------------------------------
// The real back end in a window on an X server of the test's own. The test starts the server and runs itself
// again in a child process that shows its windows there.

constexpr const char* kChildVariable = "TESSARINE_MOVIE_WINDOW_DISPLAY_CHECK";

// Whether `picture` shows more than black.
bool ShowsAPicture(QWidget& picture)
{
    const QImage seen = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); y += 8)
        for (int x = 0; x < seen.width(); x += 8)
            if (qGray(seen.pixel(x, y)) > 16)
                return true;
    return false;
}

// What one showing of a movie in the real window came to.
struct RealShowing {
    bool timedOut = false;
    int frames = 0;  // looks at the movie's picture that found a picture in it rather than black
    qint64 milliseconds = 0;
};

RealShowing ShowRealMovie(int16_t number)
{
    RealShowing result;
    modMovies.strMovieFile = MoviePath(number);
    modMovies.RestoreMovie(number, modMovies.strMovieFile);
    frmSequence->tmrPlay->SetEnabled(true);

    // Looks at the movie's picture while the window is up, counting the looks that find more than black in it, and
    // gives up after a while.
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* picture : frmSequence->pctTheater->findChildren<QWidget*>(QStringLiteral("moviePicture")))
            result.frames += ShowsAPicture(*picture) ? 1 : 0;
    });
    QTimer::singleShot(20000, &watch, [&] {
        result.timedOut = true;
        frmSequence->hide();
    });
    watch.start();
    QElapsedTimer clock;
    clock.start();
    vb::ShowModal(*frmSequence);
    result.milliseconds = clock.elapsed();
    return result;
}

TEST(RealMovieWindow, AGeneratedMovieIsRepairedPlaysAndEndsByItselfTwiceInARow)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        if (!QMediaPlayer().isAvailable())
            GTEST_SKIP() << "Qt Multimedia has no media back end here (its GStreamer plug-in is missing)";
        if (!QMediaFormat().supportedFileFormats(QMediaFormat::Decode).contains(QMediaFormat::AVI))
            GTEST_SKIP() << "GStreamer cannot read AVI files here (gstreamer1.0-plugins-good is missing)";

        ResetProcessState();
        const TempGameFolder folder;
        vb::SetGameFolder(folder.path());
        modGlobal.ApplyStartValues();
        modGlobal.blnPlayMusic = false;
        modGlobal.blnFullScreen = true;
        vb::QtMedia media;
        vb::QtModalShow modal;
        vb::MediaService* const previousMedia = vb::Media::Install(&media);
        vb::ModalShowService* const previousModal = vb::ModalShows::Install(&modal);

        EXPECT_FALSE(ReadAll(MoviePath(24)).startsWith("RIFF")) << "the movie lies damaged";
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(testing::Message() << "showing " << round);
            const RealShowing shown = ShowRealMovie(24);
            EXPECT_FALSE(shown.timedOut) << "the window never closed by itself";
            EXPECT_GT(shown.frames, 0) << "no picture was shown";
            EXPECT_GE(shown.milliseconds, 300) << "ended before the half-second movie had played";
            EXPECT_TRUE(frmSequence->isHidden());
            EXPECT_FALSE(frmSequence->tmrStop->Enabled());
            EXPECT_TRUE(ReadAll(MoviePath(24)).startsWith("RIFF"));
        }

        ResetProcessState();
        vb::Media::Install(previousMedia);
        vb::ModalShows::Install(previousModal);
        return;
    }

    tst::RerunOnOwnDisplay(kChildVariable);
}

constexpr const char* kHungSoundServerChild = "TESSARINE_MOVIE_WHILE_THE_SOUND_SERVER_HANGS_CHILD";

// Writes a movie at `nativePath` that lies undamaged, encoded as the demo folder's movies are: `seconds` of a test
// card at ten frames a second, over a tone where `withSound` (the demo folder's movies have no sound).
void WriteMovie(const QString& nativePath, int seconds, bool withSound)
{
    const QString tenths = QStringLiteral("num-buffers=%1").arg(seconds * 10);
    QStringList pipeline = {QStringLiteral("-q"), QStringLiteral("videotestsrc"), tenths,
                            QStringLiteral("pattern=smpte"), QStringLiteral("!"),
                            QStringLiteral("video/x-raw,width=160,height=120,framerate=10/1"), QStringLiteral("!"),
                            QStringLiteral("jpegenc"), QStringLiteral("!"), QStringLiteral("avimux"),
                            QStringLiteral("name=mux"), QStringLiteral("!"), QStringLiteral("filesink"),
                            QStringLiteral("location=") + nativePath};
    if (withSound)
        pipeline << QStringLiteral("audiotestsrc") << tenths << QStringLiteral("samplesperbuffer=2205")
                 << QStringLiteral("!") << QStringLiteral("audio/x-raw,format=S16LE,rate=22050,channels=1")
                 << QStringLiteral("!") << QStringLiteral("mux.");
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::MergedChannels);
    encoder.start(QStringLiteral("gst-launch-1.0"), pipeline);
    ASSERT_TRUE(encoder.waitForFinished(60000)) << "the encoder did not finish";
    ASSERT_EQ(encoder.exitCode(), 0) << encoder.readAll().toStdString();
    QFile movie(nativePath);
    ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
    ASSERT_EQ(movie.read(4096).contains("auds"), withSound) << "the movie's sound track";
}

// A game at its movie window, with the real media back end and a ride movie with a sound track of `seconds`, in a
// child against a sound server of its own.
class RideWithSound {
public:
    explicit RideWithSound(int seconds)
    {
        ResetProcessState();
        vb::SetGameFolder(folder_.path());
        modGlobal.ApplyStartValues();
        modGlobal.blnPlayMusic = false;
        WriteMovie(folder_.file(kRide), seconds, true);
    }
    ~RideWithSound()
    {
        ResetProcessState();
        vb::Media::Install(previousMedia_);
        vb::ModalShows::Install(previousModal_);
    }
    RideWithSound(const RideWithSound&) = delete;
    RideWithSound& operator=(const RideWithSound&) = delete;

    void Show() { modMovies.ShowUndamagedMovie(kRide, QSize(640, 480)); }

private:
    static constexpr const char* kRide = "movies\\elevOnUp.CRM";
    const TempGameFolder folder_;
    vb::QtMedia media_;
    vb::QtModalShow modal_;
    vb::MediaService* const previousMedia_ = vb::Media::Install(&media_);
    vb::ModalShowService* const previousModal_ = vb::ModalShows::Install(&modal_);
};

// A player who presses Esc on a movie with a sound track while the sound server hangs (alive, answering nothing)
// gets the game back at once: the movie's player does not wait for the server. Before, it did, and the movie window
// stood black, deaf to Esc, until the server answered or its client gave up on it.
TEST(RealMovieWindow, EscEndsAMovieWithASoundTrackAtOnceWhileTheSoundServerHangs)
{
    if (!qEnvironmentVariableIsSet(kHungSoundServerChild)) {
        tst::RerunWithOwnSoundServer(kHungSoundServerChild);
        return;
    }
    if (!vb::MediaFrameworkProblem().isEmpty())
        GTEST_SKIP() << "no player is made here, so none can wait: " << vb::MediaFrameworkProblem().toStdString();
    RideWithSound ride(4);
    if (HasFatalFailure())
        return;

    // The player presses Esc once the movie has been played: an Esc before the window's first tick ends a showing
    // whose movie never started.
    bool escFoundItShowing = false;
    QTimer player;
    player.setInterval(10);
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (!IsShowing() || frmSequence->tmrPlay->Enabled() || !frmSequence->tmrStop->Enabled())
            return;
        player.stop();
        escFoundItShowing = true;
        QTest::keyClick(&*frmSequence, Qt::Key_Escape);
        EXPECT_FALSE(IsShowing()) << "Esc did not end the showing";
    });
    {
        // Held for less than the half minute after which the server's client gives up waiting for it: a showing that
        // waits for the server is still waiting when the hold ends.
        tst::HungServer hung(20);
        player.start();

        ride.Show();

        EXPECT_TRUE(escFoundItShowing) << "the showing ended before Esc";
        EXPECT_TRUE(frmSequence->isHidden());
        EXPECT_TRUE(hung.HeldThroughout()) << "the showing waited for the sound server";
    }
}

// Holds the thread it is run on until it is released, or for `longest`.
class ThreadHold {
public:
    void Hold(std::chrono::seconds longest)
    {
        std::unique_lock lock(mutex_);
        held_ = true;
        wake_.wait_for(lock, longest, [this] { return released_; });
        held_ = false;
    }

    // Lets the thread go; whether it was still held.
    bool Release()
    {
        bool held = false;
        {
            const std::lock_guard lock(mutex_);
            held = held_;
            released_ = true;
        }
        wake_.notify_all();
        return held;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool held_ = false;
    bool released_ = false;
};

// A movie whose sound server stops under it (alive, answering nothing) stands still with its sound: its picture stops
// too, and with no new picture for a few seconds it breaks off and the game goes on, while the server still hangs.
TEST(RealMovieWindow, AMovieWhoseSoundServerStopsUnderItBreaksOffWhileTheServerStillHangs)
{
    if (!qEnvironmentVariableIsSet(kHungSoundServerChild)) {
        tst::RerunWithOwnSoundServer(kHungSoundServerChild);
        return;
    }
    if (!vb::MediaFrameworkProblem().isEmpty())
        GTEST_SKIP() << "no player is made here: " << vb::MediaFrameworkProblem().toStdString();

    // Its picture may run on to its end, or stand still: either way the showing ends long before the hold does.
    constexpr int kHoldSeconds = 90;
    RideWithSound ride(12);
    if (HasFatalFailure())
        return;

    // The server stops once the movie shows its picture, its sound under way.
    std::unique_ptr<tst::HungServer> hung;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* picture : frmSequence->pctTheater->findChildren<QWidget*>(QStringLiteral("moviePicture")))
            if (!hung && ShowsAPicture(*picture))
                hung = std::make_unique<tst::HungServer>(kHoldSeconds);
    });
    watch.start();
    ride.Show();
    watch.stop();

    ASSERT_TRUE(hung) << "the movie never showed its picture";
    EXPECT_TRUE(hung->HeldThroughout()) << "the showing lasted until the server answered again";
    EXPECT_TRUE(frmSequence->isHidden());
}

// The real back end playing a silent test card into a widget of the test's.
class RealMoviePicture : public testing::Test {
protected:
    void SetUp() override
    {
        if (!vb::MediaFrameworkProblem().isEmpty())
            GTEST_SKIP() << "no player is made here: " << vb::MediaFrameworkProblem().toStdString();
        ASSERT_TRUE(folder_.isValid());
        owner_.resize(160, 120);
    }

    void Play(int seconds)
    {
        const QString movie = folder_.filePath(QStringLiteral("test card.avi"));
        ASSERT_NO_FATAL_FAILURE(WriteMovie(movie, seconds, false));
        player_->Open(movie);
        player_->SetVideoRect(owner_.rect());
        player_->SetVideoOwner(&owner_);
        player_->Play();
    }

    bool WaitForAPicture()
    {
        return QTest::qWaitFor(
            [this] {
                const QList<QWidget*> pictures = owner_.findChildren<QWidget*>(QStringLiteral("moviePicture"));
                return !pictures.isEmpty() && ShowsAPicture(*pictures.front());
            },
            20000);
    }

    const QTemporaryDir folder_;
    vb::QtMedia media_;
    QWidget owner_;
    const std::unique_ptr<vb::MediaPlayer> player_ = media_.CreatePlayer();
};

// The media thread busy (a server that is slow to answer holds it, or Qt's own work) just as a movie starts: its
// picture is shown all the same. Qt's video sink starts on the thread it lives on and gives the picture up for good
// when that thread does not answer within a second.
TEST_F(RealMoviePicture, IsShownWhileTheMediaThreadIsBusy)
{
    ASSERT_NO_FATAL_FAILURE(Play(4));
    // Right behind the player's commands, the media thread is held until the picture has been seen (or for a while).
    const auto hold = std::make_shared<ThreadHold>();
    media_.Thread()->Post([hold] { hold->Hold(std::chrono::seconds(30)); });
    const bool shown = WaitForAPicture();
    const bool stillHeld = hold->Release();
    EXPECT_TRUE(shown) << "no picture was shown";
    EXPECT_TRUE(stillHeld) << "the picture waited for the media thread";
}

// A movie whose pictures stop coming while it plays (whatever holds them) breaks off a few seconds later, as one that
// never loaded does, and is not waited for to its end.
TEST_F(RealMoviePicture, AMovieWhosePicturesStopComingBreaksOff)
{
    static constexpr int kMovieSeconds = 40;
    ASSERT_NO_FATAL_FAILURE(Play(kMovieSeconds));
    ASSERT_TRUE(WaitForAPicture()) << "no picture was shown";

    // The thread the pictures are handed over on is held from now on: none comes any more.
    const auto hold = std::make_shared<ThreadHold>();
    auto* onPictureThread = new QObject;
    onPictureThread->moveToThread(media_.Thread()->PictureThread());
    QMetaObject::invokeMethod(onPictureThread, [hold] { hold->Hold(std::chrono::seconds(kMovieSeconds)); });
    QElapsedTimer clock;
    clock.start();
    const bool brokeOff = QTest::qWaitFor([this] { return player_->WaitForEnd(0) == vb::MediaEvent::Aborted; }, 30000);
    const bool stillHeld = hold->Release();
    onPictureThread->deleteLater();
    EXPECT_TRUE(brokeOff) << "the movie did not break off";
    EXPECT_TRUE(stillHeld) << "the movie broke off only once its pictures came again";
    EXPECT_GE(clock.elapsed(), 4000) << "broke off before its patience was over";
}

}  // namespace
