#include "engine/ModGlobal.h"
#include "engine/ModSounds.h"
#include "platform/ErrorModes.h"
#include "platform/Fonts.h"
#include "platform/GamePaths.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"

#include <QDialog>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kPatienceMs = 10000;

// How many times the players of the media double were told to bring their output up.
int OutputsPrepared()
{
    const auto& players = tst::Seams().media.Players();
    int prepared = 0;
    for (const tst::FakeMediaPlayer* player : players)
        prepared += player->outputsPrepared;
    return prepared;
}

// The program's start in the demo game folder, with its fonts and no settings file, as the start-up window runs it.
class SoundEffectsAtStart : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        modGlobal = ModGlobal{};
        QFile::remove(vb::ResolveGamePath(vb::AppPath() + QStringLiteral("settings.ini")));
        vb::InstallGameFonts(Folder().file(QStringLiteral("fonts")));
    }

    void TearDown() override
    {
        vb::RemoveGameFonts();
        GameFixture::TearDown();
    }
};

// The start brings up nothing of the sound effects before the menu is on the screen, so that it waits for none of
// it; a moment after the menu's first paint the sound player, the one the effects play on, brings its output up, so
// that the first hover is heard at once.
TEST_F(SoundEffectsAtStart, TheSoundPlayersOutputComesUpOnceTheMenuIsOnTheScreen)
{
    // A fresh folder starts with the logo.
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& movie) { movie.hide(); });
    vb::RunHandler(QStringLiteral("frmBlack.Form_Activate"), [] { frmMain->StartUp(); });
    EXPECT_EQ(OutputsPrepared(), 0) << "brought up before the menu was shown";

    frmMain->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return OutputsPrepared() > 0; }, kPatienceMs)) << "never brought up";
    EXPECT_EQ(OutputsPrepared(), 1);

    modSounds.Play_Click1();
    EXPECT_EQ(tst::Seams().media.LastOpened().outputsPrepared, 1) << "another player than the effects' was prepared";
}

}  // namespace
