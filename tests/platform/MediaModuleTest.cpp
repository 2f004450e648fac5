#include "platform/MediaModule.h"
#include "platform/VbError.h"
#include "tests/support/MediaDouble.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A back end made by a loader that counts its calls, standing in for the media module.
struct CountedLoads {
    int loads = 0;
    tst::MediaDouble* backEnd = nullptr;  // owned by the media that loaded it

    vb::LoadedMedia::Loader Loader()
    {
        return [this] {
            ++loads;
            auto made = std::make_unique<tst::MediaDouble>();
            backEnd = made.get();
            return std::unique_ptr<vb::MediaService>(std::move(made));
        };
    }
};

// Players are made at start-up, long before anything plays: the back end comes with the first file, and the
// player it makes then starts from what the game's player was told meanwhile.
TEST(MediaModule, TheBackEndIsLoadedWithTheFirstFileAndStartsFromWhatThePlayerWasTold)
{
    CountedLoads counted;
    vb::LoadedMedia media(counted.Loader());
    const std::unique_ptr<vb::MediaPlayer> music = media.CreatePlayer();
    const std::unique_ptr<vb::MediaPlayer> sounds = media.CreatePlayer();
    music->SetVolume(-500);
    music->SetRate(1.5);
    music->SetBalance(300);
    music->Play();
    music->Stop();
    EXPECT_EQ(counted.loads, 0);
    // A player with nothing open.
    EXPECT_EQ(music->Volume(), -500);
    EXPECT_EQ(music->Rate(), 1.5);
    EXPECT_EQ(music->Balance(), 300);
    EXPECT_EQ(music->Duration(), 0.0);
    EXPECT_EQ(music->Position(), 0.0);
    EXPECT_EQ(music->WaitForEnd(0), vb::MediaEvent::None);

    music->Open(QStringLiteral("/game/music/mainmenu.mp3"));
    ASSERT_EQ(counted.loads, 1);
    tst::FakeMediaPlayer& played = counted.backEnd->LastOpened();
    EXPECT_EQ(played.file, QStringLiteral("/game/music/mainmenu.mp3"));
    EXPECT_EQ(played.volume, -500);
    EXPECT_EQ(played.rate, 1.5);
    EXPECT_EQ(played.balance, 300);
    music->Play();
    EXPECT_EQ(played.state, tst::FakeMediaPlayer::State::Playing);

    // One back end for every player; what it tells reaches the game's listener.
    sounds->Open(QStringLiteral("/game/sounds/click1.wav"));
    EXPECT_EQ(counted.loads, 1);
    int told = 0;
    media.SetChangeListener([&told] { ++told; });
    played.ReachEnd();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(music->WaitForEnd(0), vb::MediaEvent::Completed);
}

// A movie's player is given the window it shows in before its file: the back end comes at once, so that the
// window is never kept past its life.
TEST(MediaModule, APlayerGivenAPictureLoadsTheBackEndAtOnce)
{
    CountedLoads counted;
    vb::LoadedMedia media(counted.Loader());
    const std::unique_ptr<vb::MediaPlayer> movie = media.CreatePlayer();
    movie->SetVideoRect(QRect(0, 0, 640, 480));
    ASSERT_EQ(counted.loads, 1);
    ASSERT_EQ(counted.backEnd->Players().size(), 1u);
    EXPECT_EQ(counted.backEnd->Players().front()->videoRect, QRect(0, 0, 640, 480));
}

// A module that cannot be loaded fails every opening with the reason, as a file that cannot be played does, and
// is not looked for again.
TEST(MediaModule, ABackEndThatCannotBeLoadedFailsEveryOpeningWithItsReason)
{
    int loads = 0;
    vb::LoadedMedia media([&loads]() -> std::unique_ptr<vb::MediaService> {
        ++loads;
        throw vb::VbError(vb::kMediaError, QStringLiteral("no module here"));
    });
    const std::unique_ptr<vb::MediaPlayer> player = media.CreatePlayer();
    for (int opening = 1; opening <= 2; ++opening) {
        try {
            player->Open(QStringLiteral("/game/music/mainmenu.mp3"));
            ADD_FAILURE() << "opening " << opening << " did not fail";
        } catch (const vb::VbError& error) {
            EXPECT_EQ(error.number(), vb::kMediaError);
            EXPECT_EQ(error.description(), QStringLiteral("no module here"));
        }
    }
    EXPECT_EQ(loads, 1);
}

TEST(MediaModule, AMissingModuleIsNamedWithWhyItCouldNotBeLoaded)
{
    const QString path = QStringLiteral("/nonexistent/folder/tessarine-media.so");
    try {
        vb::OpenMediaModule(path);
        ADD_FAILURE() << "a missing module loaded";
    } catch (const vb::VbError& error) {
        EXPECT_EQ(error.number(), vb::kMediaError);
        EXPECT_TRUE(error.description().contains(path)) << error.description().toStdString();
        EXPECT_TRUE(error.description().contains(QStringLiteral("No such file"))) << error.description().toStdString();
    }
}

// The module built beside the game hands out its back end.
TEST(MediaModule, TheGamesModuleGivesABackEnd)
{
    const std::unique_ptr<vb::MediaService> backEnd = vb::OpenMediaModule(QStringLiteral(TESSARINE_MEDIA_MODULE_PATH));
    ASSERT_NE(backEnd, nullptr);
    const std::unique_ptr<vb::MediaPlayer> player = backEnd->CreatePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Duration(), 0.0);
}

}  // namespace
