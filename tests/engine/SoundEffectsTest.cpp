/*
 * Checks the game's sound-effect procedures against the fake media layer from the test seams. Each
 * procedure should open its own file from the game's sounds folder and play it. Each should report
 * a failure under its own name. The procedures should stay silent when sounds are off or a file is
 * missing, reuse one shared player, leave the music alone, and only open a file once playback has
 * failed. GameFixture supplies the game state, and Media() exposes the fake players, whose
 * Opened() log and LastOpened() player are read after each call.
 */
#include "engine/ModGlobal.h"
#include "engine/ModSounds.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "platform/VbError.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using tst::FakeMediaPlayer;

// Reaches the fake media double the fixture installs; it logs every file opened and every player
// made.
tst::MediaDouble& Media()
{
    return tst::Seams().media;
}

// Paths as text, so that a failure shows them readably.
std::string Sound(const char* file)
{
    return vb::ResolveGamePath(modGlobal.strAppPath + QStringLiteral("sounds\\") + QLatin1String(file)).toStdString();
}

using SoundEffects = GameFixture;

TEST_F(SoundEffects, EachProcedurePlaysItsOwnFileAndReportsUnderItsOwnName)
{
    struct Case {
        // Member-function pointer, called on the global modSounds through .* in the loops below.
        void (ModSounds::*play)();
        const char* procedure;
        const char* file;
    };
    const Case cases[] = {
        {&ModSounds::Play_Click1, "Play_Click1", "beep1.wav"}, {&ModSounds::Play_Link, "Play_Link", "link.wav"},
        {&ModSounds::Play_Error, "Play_Error", "error.wav"},    {&ModSounds::Play_Worm, "Play_Worm", "worm.wav"},
        {&ModSounds::Play_Fry, "Play_Fry", "fry.wav"},          {&ModSounds::Play_Down, "Play_Down", "down.wav"},
        {&ModSounds::Play_Up, "Play_Up", "up.wav"},             {&ModSounds::Play_Click3, "Play_Click3", "beep3.wav"},
        {&ModSounds::Play_Click4, "Play_Click4", "beep4.wav"},  {&ModSounds::Play_Click5, "Play_Click5", "click1.wav"},
        {&ModSounds::Play_Whirr1, "Play_Whirr1", "whirr1.wav"}, {&ModSounds::Play_Bloop1, "Play_Bloop1", "bloop1.wav"},
        {&ModSounds::Play_Bloop2, "Play_Bloop2", "bloop2.wav"}, {&ModSounds::Play_Elec1, "Play_Elec1", "elec1.wav"},
        {&ModSounds::Play_Broom, "Play_Broom", "broom.wav"},    {&ModSounds::Play_Clop, "Play_Clop", "clop.wav"},
        {&ModSounds::Play_Warn, "Play_Warn", "warn.wav"},       {&ModSounds::Play_Active, "Play_Active", "active.wav"},
        {&ModSounds::Play_Beeps, "Play_Beeps", "beeps.wav"},    {&ModSounds::Play_Boom, "Play_Boom", "boom.wav"},
        {&ModSounds::Play_Beep2, "Play_Beep2", "beep2.wav"},
    };
    // Keeps the table complete: a sound added to kSoundEffects without a row here fails this
    // assertion instead of going untested.
    ASSERT_EQ(std::size(cases), kSoundEffects.size());

    for (const Case& c : cases) {
        (modSounds.*c.play)();
        ASSERT_FALSE(Media().Opened().empty()) << c.procedure << ": the demo game folder has every sound";
        // Only the newest entry is checked, so each iteration judges just the call it made.
        EXPECT_EQ(Media().Opened().back().toStdString(), Sound(c.file)) << c.procedure;
        EXPECT_EQ(Media().LastOpened().state, FakeMediaPlayer::State::Playing) << c.procedure;
    }
    EXPECT_FALSE(frmMain.IsLoaded()) << "a sound does not bring up the main window";

    // The target picture box's size in twips no longer fits an Integer: each procedure fails on its own name.
    frmMain->picTarget->resize(2200, 10);
    // Open count taken before the failing calls, so the check after them shows that none of them
    // opened a file.
    const size_t opened = Media().Opened().size();
    for (const Case& c : cases) {
        // The expected box is registered before its call; its text joins the module and procedure
        // name, for example modSounds.Play_Click1, with the overflow error.
        tst::Seams().boxes.Expect(
            vb::ErrorReportText(QStringLiteral("modSounds.") + QLatin1String(c.procedure), vb::VbError(vb::kOverflow)),
            vb::MsgStyle::Critical);
        (modSounds.*c.play)();
    }
    EXPECT_EQ(Media().Opened().size(), opened) << "a failing procedure ends before opening its file";
}

TEST_F(SoundEffects, StaySilentWithTheSoundSettingOffOrTheirFileMissing)
{
    // First half: sound setting off, with the demo folder and its files still in place.
    modGlobal.blnPlaySounds = false;
    modSounds.Play_Click1();
    modSounds.Play_Boom();

    // Second half: sounds on, but the game folder is an empty temporary directory, so no sound
    // file exists; strAppPath is read again after the folder changes.
    const QTemporaryDir empty;
    vb::SetGameFolder(empty.path());
    modGlobal.strAppPath = vb::AppPath();
    modGlobal.blnPlaySounds = true;
    modSounds.Play_Click1();
    modSounds.Play_Boom();

    EXPECT_TRUE(Media().Opened().empty());
    // A missing file is skipped quietly, with no error box.
    EXPECT_TRUE(tst::Seams().boxes.Shown().empty());
}

TEST_F(SoundEffects, ANewSoundCutsOffTheOneBeforeOnTheOneSharedPlayer)
{
    // Counted first, since the fixture may already have made players.
    const size_t players = Media().Players().size();
    modSounds.Play_Click4();
    FakeMediaPlayer& player = Media().LastOpened();
    // Places the player mid-sound and clears its call log, so only what the next effect does to it
    // is checked.
    player.position = 0.05;
    player.calls.clear();

    modSounds.Play_Click3();

    // One player added across both effects: the second call reuses it.
    EXPECT_EQ(Media().Players().size(), players + 1) << "one player for every effect";
    EXPECT_EQ(&Media().LastOpened(), &player);
    EXPECT_EQ(player.file.toStdString(), Sound("beep3.wav"));
    EXPECT_EQ(player.state, FakeMediaPlayer::State::Playing);
    ASSERT_GE(player.calls.size(), 3u);
    // The order is checked: the old sound is stopped and closed before the new file is opened.
    EXPECT_EQ(player.calls[0], "Stop");
    EXPECT_EQ(player.calls[1], "Close");
    EXPECT_EQ(player.calls[2], "Open " + Sound("beep3.wav"));
}

TEST_F(SoundEffects, ASoundLeavesTheMusicPlaying)
{
    modGlobal.blnPlayMusic = true;
    frmMain->StartMenuMusic();
    FakeMediaPlayer& music = Media().LastOpened();
    // A mid-track position, so any restart or seek caused by the effect would show as a change.
    music.position = 12.0;

    modSounds.Play_Click1();

    EXPECT_NE(&Media().LastOpened(), &music);
    EXPECT_EQ(music.state, FakeMediaPlayer::State::Playing);
    EXPECT_EQ(music.position, 12.0);
    EXPECT_EQ(music.file.toStdString(),
              vb::ResolveGamePath(modGlobal.strAppPath + QStringLiteral("music\\mainmenu.mp3")).toStdString());
}

TEST_F(SoundEffects, AfterPlaybackHasFailedTheFileIsStillOpenedButNotPlayed)
{
    // Marks playback as failed before the call.
    modGlobal.blnDirectShowFailed = true;
    modSounds.Play_Boom();
    ASSERT_EQ(Media().Opened().size(), 1u);
    EXPECT_EQ(Media().Opened().back().toStdString(), Sound("boom.wav"));
    // The file is opened but the player is left Stopped, not Playing.
    EXPECT_EQ(Media().LastOpened().state, FakeMediaPlayer::State::Stopped);
}

}  // namespace
