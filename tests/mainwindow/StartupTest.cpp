#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "platform/ErrorModes.h"
#include "platform/Fonts.h"
#include "platform/GamePaths.h"
#include "platform/MediaFramework.h"
#include "platform/MessageBoxes.h"
#include "platform/VbError.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/QtMedia.h"
#include "platform/widgets/QtModalShow.h"
#include "tests/support/ChildTest.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmResolution.h"
#include "windows/mainwindow/FrmSequence.h"
#include "windows/ProcessState.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using vb::MsgResult;
using vb::MsgStyle;
using Mode = tst::ScriptedDisplay::Mode;

const QByteArray kDefaultSettings = "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n1\r\n";

const QString kLargerScreenQuestion = QStringLiteral(
    "Your resolution is greater than the recommended resolution for playing this game. Would you like the game to "
    "temporarily alter your screen resolution?");

QString SettingsFile()
{
    return vb::ResolveGamePath(vb::AppPath() + QStringLiteral("settings.ini"));
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A settings file of twelve lines "1"/"0"; the teaser is off unless a test wants the movie.
void WriteSettings(const QByteArray& lines)
{
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const char line : lines)
        file.write(QByteArray(1, line) + "\r\n");
}

std::vector<int> VisibleItems()
{
    std::vector<int> items;
    for (int32_t i = frmMain->lblMenu.LBound(); i <= frmMain->lblMenu.UBound(); ++i)
        if (vb::IsVisible(*frmMain->lblMenu(i)))
            items.push_back(i);
    return items;
}

const std::vector<int> kFreshMenu = {0, 2, 3, 4, 5, 6, 7, 9};

tst::MediaDouble& Media()
{
    return tst::Seams().media;
}

// The program's start in the demo game folder: the fonts installed, no settings file yet, and the main window's
// start-up bringing the game up.
class StartUp : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Nothing of the fixture's start values: the load handler sets its own.
        modGlobal = ModGlobal{};
        QFile::remove(SettingsFile());
        vb::InstallGameFonts(Folder().file(QStringLiteral("fonts")));
    }

    void TearDown() override
    {
        vb::RemoveGameFonts();
        GameFixture::TearDown();
    }

    // As the start-up window starts it: behind the handler barrier, where an end of the process stops it.
    static void Start()
    {
        vb::RunHandler(QStringLiteral("frmBlack.Form_Activate"), [] { frmMain->StartUp(); });
    }

    // Another start of the program in the same folder.
    static void Restart()
    {
        ResetProcessState();
        Start();
    }
};

TEST_F(StartUp, AFreshFolderGetsTheDefaultSettingsAndTheLogoLeadsToTheMenuAndItsMusic)
{
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& movie) {
        // Everything else is done by the time the movie plays; the menu and its music wait for its end.
        EXPECT_EQ(ReadAll(SettingsFile()), kDefaultSettings);
        EXPECT_EQ(modGlobal.strAppPath, vb::AppPath());
        EXPECT_EQ(modMovies.strMovieFile, vb::AppPath() + QStringLiteral("movies\\logo.CRM"));
        EXPECT_TRUE(frmSequence->tmrPlay->Enabled());
        EXPECT_FALSE(vb::IsVisible(*frmMain->lblMenu(0)));
        EXPECT_FALSE(vb::IsVisible(*frmMain->lblText(0)));
        EXPECT_TRUE(Media().Opened().empty());
        movie.hide();
    });
    Start();

    EXPECT_EQ(tst::Seams().random.Seeds(), std::vector<double>{tst::Seams().clock.seconds});
    EXPECT_EQ(frmMain->tmrMusicLoop->Interval(), 10);
    EXPECT_TRUE(modGlobal.blnAutoTurn);
    EXPECT_TRUE(modGlobal.blnDisplayMoves);
    EXPECT_TRUE(modGlobal.blnPlaySounds);
    EXPECT_FALSE(modGlobal.blnGameInProgress);
    EXPECT_FALSE(modGlobal.blnResolutionChanged);
    EXPECT_TRUE(tst::Seams().display.Switches().empty());

    EXPECT_TRUE(vb::IsVisible(*frmMain->lblText(0)));
    EXPECT_EQ(VisibleItems(), kFreshMenu);
    ASSERT_FALSE(Media().Opened().empty());
    EXPECT_EQ(Media().Opened().back(), vb::ResolveGamePath(vb::AppPath() + QStringLiteral("music\\mainmenu.mp3")));
    EXPECT_EQ(Media().LastOpened().state, tst::FakeMediaPlayer::State::Playing);
}

TEST_F(StartUp, SoundEffectsAreOnWhateverTheFileSaysAndWithoutTheTeaserNoMovie)
{
    // Teaser, sounds and music off; the rest as the defaults.
    WriteSettings("000111101001");
    Start();

    EXPECT_TRUE(modGlobal.blnPlaySounds);
    EXPECT_FALSE(modGlobal.blnPlayTeaser);
    EXPECT_FALSE(modGlobal.blnPlayMusic);
    EXPECT_FALSE(modGlobal.blnShowCompass);
    EXPECT_TRUE(modGlobal.blnShowRecaps);
    EXPECT_EQ(ReadAll(SettingsFile()), "0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n1\r\n")
        << "an existing file is read, not written";
    EXPECT_EQ(VisibleItems(), kFreshMenu);
    EXPECT_TRUE(Media().Opened().empty());
}

TEST_F(StartUp, TheSeventhDayOfAMonthPlaysTheOtherMovie)
{
    tst::Seams().clock.date = QDate(2024, 4, 7);
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& movie) {
        EXPECT_EQ(modMovies.strMovieFile, vb::AppPath() + QStringLiteral("movies\\radivu.CRM"));
        movie.hide();
    });
    Start();
    EXPECT_EQ(VisibleItems(), kFreshMenu);
}

// The other movie goes with the day of the month alone: dates where a reading by weekday, day of the year, month
// or digit would answer otherwise.
TEST_F(StartUp, OnlyTheSeventhDayOfTheMonthPlaysTheOtherMovie)
{
    struct DateCase {
        QDate date;
        const char* what;
        bool seventh;
    };
    const DateCase cases[] = {
        {QDate(2024, 5, 7), "a Tuesday, day 128 of the year", true},
        {QDate(2023, 12, 7), "a Thursday in December", true},
        {QDate(2024, 4, 14), "a Sunday, the seventh day of the week", false},
        {QDate(2024, 4, 13), "a Saturday, the last day of the week", false},
        {QDate(2024, 7, 15), "a day in the seventh month", false},
        {QDate(2024, 3, 17), "a day whose number ends in 7", false},
        {QDate(2024, 3, 27), "another day whose number ends in 7", false},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.what);
        tst::Seams().clock.date = c.date;
        QString played;
        tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [&played](QDialog& movie) {
            played = modMovies.strMovieFile;
            movie.hide();
        });
        Restart();
        EXPECT_EQ(played, vb::AppPath() + QLatin1String(c.seventh ? "movies\\radivu.CRM" : "movies\\logo.CRM"));
    }
}

TEST_F(StartUp, AFolderWithoutMoviesMusicOrBackdropStillReachesTheMenuInSilence)
{
    QTemporaryDir bare;
    ASSERT_TRUE(QDir().mkpath(bare.filePath(QStringLiteral("fonts"))));
    vb::SetGameFolder(bare.path());

    Start();

    EXPECT_EQ(ReadAll(SettingsFile()), kDefaultSettings);
    EXPECT_TRUE(vb::IsVisible(*frmMain->lblText(0)));
    EXPECT_EQ(VisibleItems(), kFreshMenu);
    EXPECT_TRUE(Media().Opened().empty());
}

TEST_F(StartUp, AMissingFontEndsTheProgramWithItsMessageBeforeAnyFileIsWritten)
{
    const QString message = QStringLiteral(
        "The fonts required by Tessarine were not found, and this game cannot run without them. If you have just "
        "installed the game and have not yet restarted your computer, please restart it now - it should fix the "
        "problem. If this does not fix the problem your installation of the game may be corrupted; please reinstall "
        "the game. If this problem persists please visit our website at https://tessarine.example/support and "
        "contact technical support.");
    const QStringList fonts = QDir(Folder().file(QStringLiteral("fonts"))).entryList(QDir::Files, QDir::Name);
    // The three the game demands; the consoles' face has a free stand-in of its own and ends nothing.
    const QStringList demanded = {QStringLiteral("bard.ttf"), QStringLiteral("bauhaus.ttf"),
                                  QStringLiteral("tempussans.ttf")};
    for (const QString& missing : demanded) {
        ASSERT_TRUE(fonts.contains(missing));
        SCOPED_TRACE(missing.toStdString());
        vb::RemoveGameFonts();
        QTemporaryDir partial;
        for (const QString& font : fonts)
            if (font != missing)
                QFile::copy(QDir(Folder().file(QStringLiteral("fonts"))).filePath(font), partial.filePath(font));
        vb::InstallGameFonts(partial.path());
        tst::Seams().process.Reset();
        tst::Seams().boxes.Expect(message, MsgStyle::Critical);

        Restart();

        EXPECT_EQ(tst::Seams().process.EndedWith(), 0);
        EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
        EXPECT_TRUE(modGlobal.strAppPath.isEmpty());
        EXPECT_TRUE(Media().Opened().empty());
    }
}

TEST_F(StartUp, TheScreenCheckTakesEachBranch)
{
    struct Case {
        const char* what;
        Mode screen;
        bool changeResolution;
        bool neverAsk;
        std::optional<MsgResult> answer;  // the question about a larger screen, when it is asked
        bool resolutionDialog;
        bool switched;
    };
    const Case cases[] = {
        {"the game's own size", {1024, 768}, false, false, std::nullopt, false, false},
        {"larger, switched without asking", {1280, 1024}, true, false, std::nullopt, false, true},
        {"larger, never ask", {1280, 1024}, false, true, std::nullopt, false, false},
        {"larger, asked, Yes", {1280, 1024}, false, false, MsgResult::Yes, false, true},
        {"larger, asked, No", {1280, 1024}, false, false, MsgResult::No, false, false},
        {"smaller, switched without asking", {800, 600}, true, true, std::nullopt, false, true},
        {"smaller, the resolution dialog", {800, 600}, false, true, std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tst::Seams().display.Reset();
        tst::Seams().display.SetScreen(c.screen.width, c.screen.height);
        WriteSettings(QByteArray("0111") + (c.changeResolution ? "1" : "0") + "11010" + (c.neverAsk ? "1" : "0") + "1");
        if (c.answer)
            tst::Seams().boxes.Expect(kLargerScreenQuestion, MsgStyle::YesNo, *c.answer);
        if (c.resolutionDialog)
            tst::Seams().modal.Expect(QStringLiteral("frmResolution"), [](QDialog&) {
                QTest::mouseClick(frmResolution->cmdYes, Qt::LeftButton);
            });

        Restart();

        EXPECT_EQ(modGlobal.blnResolutionChanged, c.switched);
        if (c.switched) {
            EXPECT_EQ(tst::Seams().display.Screen(), (Mode{1024, 768}));
            EXPECT_EQ(modGlobal.intOldScreenWidth, c.screen.width);
            EXPECT_EQ(modGlobal.intOldScreenHeight, c.screen.height);
        } else {
            EXPECT_TRUE(tst::Seams().display.Switches().empty());
            EXPECT_EQ(tst::Seams().display.Screen(), c.screen);
        }
        EXPECT_EQ(frmMain->size(), QSize(1024, 768));
        EXPECT_EQ(VisibleItems(), kFreshMenu) << "the start goes on to the menu";
    }
}

TEST_F(StartUp, AnErrorEndsTheLoadWithTheStandardReport)
{
    // A screen too wide for the old size to be kept in an Integer.
    tst::Seams().display.SetScreen(40000, 768);
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("frmMain.Form_Load: Error 6: Overflow"), MsgStyle::Critical);
    Start();
    EXPECT_FALSE(modGlobal.blnResolutionChanged) << "the load ended at the error";
    EXPECT_TRUE(tst::Seams().modal.Shown().empty()) << "no start-up movie";
    EXPECT_TRUE(Media().Opened().empty()) << "no menu music";
}

constexpr const char* kWithoutPlugInsChild = "TESSARINE_WITHOUT_MEDIA_PLUGINS_CHILD";

// A machine whose media framework has lost its plug-ins (an empty plug-in path, a registry made afresh) starts with
// the logo movie and the music on, as a player finds it after installing the game: the movie is skipped, one box
// tells why no music will be played and names an element the framework lacks, and the menu comes up in silence;
// a movie after that is skipped without a word. With or without a sound server: without one Qt's player crashed as
// it was made, with one its audio output waited for good.
TEST_F(StartUp, WithoutTheMediaPlugInsOneBoxNamesWhatIsMissingAndMoviesAreSkipped)
{
    if (!qEnvironmentVariableIsSet(kWithoutPlugInsChild)) {
        for (const bool soundServer : {false, true}) {
            SCOPED_TRACE(soundServer ? "with a sound server" : "without a sound server");
            QTemporaryDir scratch;
            ASSERT_TRUE(QDir().mkpath(scratch.filePath(QStringLiteral("plugins"))));
            tst::SoundServer server;
            QString address = QStringLiteral("unix:") + scratch.filePath(QStringLiteral("no-server"));
            if (soundServer) {
                address = tst::SoundServer::IsInstalled() ? server.Start() : QString();
                if (address.isEmpty())
                    GTEST_SKIP() << "no sound server of the test's own here";
            }
            QProcessEnvironment environment;
            environment.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0"), scratch.filePath(QStringLiteral("plugins")));
            environment.insert(QStringLiteral("GST_PLUGIN_PATH_1_0"), scratch.filePath(QStringLiteral("plugins")));
            environment.insert(QStringLiteral("GST_REGISTRY_1_0"), scratch.filePath(QStringLiteral("registry.bin")));
            environment.insert(QStringLiteral("PULSE_SERVER"), address);
            tst::RerunThisTest(kWithoutPlugInsChild, environment, "of a start without media plug-ins");
        }
        return;
    }

    vb::QtMedia media;
    vb::QtModalShow modal;
    vb::MediaService* const previousMedia = vb::Media::Install(&media);
    vb::ModalShowService* const previousModal = vb::ModalShows::Install(&modal);
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("Error 440: "), MsgStyle::Critical);

    Start();

    EXPECT_TRUE(modGlobal.blnPlayTeaser && modGlobal.blnPlayMusic) << "the logo and the music were asked for";
    EXPECT_TRUE(frmSequence->isHidden());
    EXPECT_EQ(VisibleItems(), kFreshMenu);
    ASSERT_EQ(tst::Seams().boxes.Shown().size(), 1u);
    const QString box = tst::Seams().boxes.Shown().front().text;
    EXPECT_TRUE(box.contains(QStringLiteral("decodebin"))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("no music files will be played"))) << box.toStdString();
    EXPECT_TRUE(modGlobal.blnDirectShowFailed);

    // The ending: skipped as the logo was, and not a word more.
    modMovies.ShowMovie(5);
    EXPECT_TRUE(frmSequence->isHidden());
    EXPECT_EQ(tst::Seams().boxes.Shown().size(), 1u);

    vb::Media::Install(previousMedia);
    vb::ModalShows::Install(previousModal);
}

constexpr const char* kHungSoundServerChild = "TESSARINE_START_WHILE_THE_SOUND_SERVER_HANGS_CHILD";

// A sound server that hangs (alive, answering nothing) when the game starts with the logo movie and the music on, as
// a player finds it after installing the game: the logo that cannot load is skipped, and the menu comes up, silent,
// while the server still hangs. Before, the logo's player waited for the server and the screen stayed black.
TEST_F(StartUp, WhileTheSoundServerHangsTheLogoAndTheMusicLetTheMenuComeUp)
{
    if (!qEnvironmentVariableIsSet(kHungSoundServerChild)) {
        tst::RerunWithOwnSoundServer(kHungSoundServerChild);
        return;
    }
    if (!vb::MediaFrameworkProblem().isEmpty())
        GTEST_SKIP() << "no player is made here, so none can wait: " << vb::MediaFrameworkProblem().toStdString();

    vb::QtMedia media;
    vb::QtModalShow modal;
    vb::MediaService* const previousMedia = vb::Media::Install(&media);
    vb::ModalShowService* const previousModal = vb::ModalShows::Install(&modal);
    {
        // Held for less than the half minute after which the server's client gives up waiting for it: a start that
        // waits for the server is still waiting when the hold ends.
        tst::HungServer hung(20);

        Start();

        EXPECT_TRUE(modGlobal.blnPlayTeaser && modGlobal.blnPlayMusic) << "the logo and the music were asked for";
        EXPECT_TRUE(frmSequence->isHidden());
        EXPECT_EQ(VisibleItems(), kFreshMenu);
        EXPECT_TRUE(tst::Seams().boxes.Shown().empty());
        EXPECT_TRUE(hung.HeldThroughout()) << "the start waited for the sound server";
    }

    vb::Media::Install(previousMedia);
    vb::ModalShows::Install(previousModal);
}

}  // namespace

namespace {

TEST_F(StartUp, AFolderThatTakesNoFileEndsTheProgramWithOneMessageNamingItBeforeAnythingIsWritten)
{
    struct Case {
        const char* what;
        QString folder;
    };
    QTemporaryDir readOnly;
    QFile::setPermissions(readOnly.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    std::vector<Case> cases = {{"a folder of the kernel's, closed even to the superuser", QStringLiteral("/sys/kernel")}};
    if (geteuid() != 0)
        cases.push_back({"a folder without write permission", readOnly.path()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vb::SetGameFolder(c.folder);
        tst::Seams().process.Reset();
        tst::Seams().boxes.Expect(QStringLiteral("Tessarine cannot write to its game folder:\n\n") + c.folder +
                                      QStringLiteral("\n\nThe game keeps its settings and saved games there, so the "
                                                     "game folder must be your own copy of the game in a place you "
                                                     "can write to. Please copy the whole game folder to such a "
                                                     "place (for example your home folder) and start the game from "
                                                     "there. The game will now close."),
                                  MsgStyle::Critical);

        Restart();

        EXPECT_EQ(tst::Seams().process.EndedWith(), 0);
        EXPECT_EQ(QDir(c.folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("settings")).size(), 0);
        EXPECT_TRUE(modGlobal.strAppPath.isEmpty());
        EXPECT_TRUE(Media().Opened().empty());
    }
    QFile::setPermissions(readOnly.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(StartUp, AnEmptyOrShortSettingsFileIsReportedAndTheLinesItLacksKeepTheirDefaults)
{
    struct Case {
        const char* what;
        QByteArray lines;
        bool logo;
        const char* flags;  // the twelve settings after the start, in the file's order
    };
    const Case cases[] = {
        // Sound effects are on at every start, whatever the file says.
        {"empty", "", true, "111111101001"},
        {"five lines", "00011", false, "010111101001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSettings(c.lines);
        tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modGlobal.LoadINIFIle: Error 62: Input past end of file"),
                                              MsgStyle::Critical);
        if (c.logo)
            tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& movie) { movie.hide(); });

        Restart();

        const bool flags[] = {modGlobal.blnPlayTeaser,  modGlobal.blnPlaySounds,   modGlobal.blnPlayMusic,
                              modGlobal.blnUseTransitions, modGlobal.blnChangeResolution, modGlobal.blnConfirmExit,
                              modGlobal.blnPlayIntro,   modGlobal.blnShowCompass,  modGlobal.blnShowRecaps,
                              modGlobal.blnPinZipMenu,  modGlobal.blnNeverAsk,     modGlobal.blnFullScreen};
        std::string read;
        for (const bool flag : flags)
            read += flag ? '1' : '0';
        EXPECT_EQ(read, c.flags);
        EXPECT_EQ(VisibleItems(), kFreshMenu) << "the start goes on to the menu";
    }
}

TEST_F(StartUp, TheStartClearsWhatARunCutShortLeftAndNoFileOfThePlayers)
{
    const TempGameFolder folder;
    vb::SetGameFolder(folder.path());
    const QDir game(folder.path());
    QTemporaryDir elsewhere;
    const QString letter = QDir(elsewhere.path()).filePath(QStringLiteral("letter.txt"));

    // What a write killed halfway and a start-up check killed halfway leave: hidden temporary files of the program.
    const QStringList leftovers = {
        QStringLiteral(".save1.tq.tessarine-unfinished-AbCdE1"), QStringLiteral(".load.tmp.tessarine-unfinished-qWeRtY"),
        QStringLiteral(".save12.tq.tessarine-unfinished-000000"), QStringLiteral(".logo.CRM.tessarine-unfinished-zZ9aA0"),
        QStringLiteral(".write-test-AbCdEf"),                     QStringLiteral(".write-test-qwerty"),
    };
    // Files of the player's whose names only come close to those forms.
    const QStringList players = {
        QStringLiteral("notes.tessarine-unfinished-AbCdE1.txt"),    QStringLiteral("my.write-test-123456"),
        QStringLiteral(".save1.tq.tessarine-unfinished-"),          QStringLiteral("x.tessarine-unfinished-ABCDEF"),
        QStringLiteral(".save1.tq.tessarine-unfinished-AbCdE12"),   QStringLiteral(".save1.tq.tessarine-unfinished-AbCd"),
        QStringLiteral(".save1.tq.tessarine-unfinished-AbCdE1.bak"), QStringLiteral(".tessarine-unfinished-AbCdE1"),
        QStringLiteral(".save1.tq.tessarine-unfinished-Ab-dE1"),    QStringLiteral("write-test-AbCdEf"),
        QStringLiteral(".write-test-123456"),                       QStringLiteral(".write-test-AbCdE"),
        QStringLiteral(".write-test-AbCdEfG"),                      QStringLiteral(".write-test-XXXXXX.txt"),
    };
    for (const QString& name : leftovers + players) {
        QFile file(game.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("kept\r\n");
    }
    // A folder and a link under leftover names are no files of the program's.
    const QString leftoverFolder = QStringLiteral(".settings.ini.tessarine-unfinished-Folder");
    ASSERT_TRUE(game.mkpath(leftoverFolder + QStringLiteral("/inside")));
    const QString leftoverLink = QStringLiteral(".write-test-LinkAb");
    QFile original(letter);
    ASSERT_TRUE(original.open(QIODevice::WriteOnly));
    original.write("Dear diary\r\n");
    original.close();
    ASSERT_TRUE(QFile::link(letter, game.filePath(leftoverLink)));
    // Nor are a pipe and a socket: only regular files go.
    const QString leftoverPipe = QStringLiteral(".save2.tq.tessarine-unfinished-Pipe01");
    ASSERT_EQ(mkfifo(QFile::encodeName(game.filePath(leftoverPipe)).constData(), 0600), 0);
    const QString leftoverSocket = QStringLiteral(".write-test-Socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(game.filePath(leftoverSocket));
    ASSERT_LT(static_cast<size_t>(socketPath.size()), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(socket);  // its file stays
    // A settings file that is read, not written: the start itself must clear, not the next write.
    WriteSettings("011111101001");

    Start();

    EXPECT_EQ(VisibleItems(), kFreshMenu) << "the start goes on to the menu";
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(game.filePath(name))) << name.toStdString() << " is left";
    for (const QString& name : players)
        EXPECT_EQ(ReadAll(game.filePath(name)), QByteArray("kept\r\n")) << name.toStdString() << " is gone";
    EXPECT_TRUE(QFileInfo(game.filePath(leftoverFolder + QStringLiteral("/inside"))).isDir());
    EXPECT_TRUE(QFileInfo(game.filePath(leftoverLink)).isSymLink());
    EXPECT_EQ(ReadAll(letter), QByteArray("Dear diary\r\n"));
    for (const QString& name : {leftoverPipe, leftoverSocket})
        EXPECT_TRUE(QFileInfo(game.filePath(name)).exists()) << name.toStdString() << " is gone";
}

}  // namespace
