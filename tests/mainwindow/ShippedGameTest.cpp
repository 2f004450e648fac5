#include "tests/support/ChildTest.h"
#include "tests/support/SoundServer.h"
#include "tests/support/XServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// The loudest sample of what the sound server played, one channel of 16 bits.
int Loudest(const QByteArray& samples)
{
    int loudest = 0;
    for (qsizetype at = 0; at + 1 < samples.size(); at += 2) {
        const auto sample = static_cast<int16_t>(static_cast<uint8_t>(samples[at]) |
                                                 static_cast<uint8_t>(samples[at + 1]) << 8);
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
}

// The game as it ships: the program the build makes, with the game folder it stands in, copied whole and started as
// a player starts it, with the music on and the logo off, on a display and a sound server of the test's own. The
// main menu's track is heard.
TEST(ShippedGame, TheProgramInItsGameFolderPlaysTheMenuTrack)
{
    if (!tst::XServer::IsInstalled() || !tst::SoundServer::IsInstalled())
        GTEST_SKIP() << "no Xvfb or PulseAudio on this machine";
    tst::XServer display;
    const QString displayName = display.Start();
    ASSERT_FALSE(displayName.isEmpty()) << "Xvfb did not start";
    tst::SoundServer sound;
    const QString pulseServer = sound.Start();
    ASSERT_FALSE(pulseServer.isEmpty()) << "PulseAudio did not start";

    const QDir shipped(QStringLiteral(TESSARINE_SHIPPED_GAME_FOLDER));
    QTemporaryDir folder;
    QDirIterator entries(shipped.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString from = entries.next();
        const QString to = folder.filePath(shipped.relativeFilePath(from));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    }
    QFile settings(folder.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The logo off and the music on; the rest as a player leaves them.
    settings.write("0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n");
    settings.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("PULSE_SERVER"), pulseServer);
    QProcess recorder;
    recorder.setProcessEnvironment(environment);
    recorder.start(QStringLiteral("parec"), {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                             QStringLiteral("--channels=1"), QStringLiteral("--rate=8000"),
                                             QStringLiteral("--device=heard.monitor")});
    ASSERT_TRUE(recorder.waitForStarted());
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(folder.filePath(QStringLiteral("tessarine")), {});
    ASSERT_TRUE(game.waitForStarted());

    // Louder than this the server has heard something: the demo tracks peak near 5000.
    constexpr int kHeard = 1000;
    QByteArray heard;
    const QDeadlineTimer deadline(60000);
    while (Loudest(heard) < kHeard && !deadline.hasExpired() && game.state() == QProcess::Running) {
        recorder.waitForReadyRead(100);
        heard += recorder.readAllStandardOutput();
    }
    const bool ranOn = game.state() == QProcess::Running;
    tst::EndProcess(game);
    tst::EndProcess(recorder);
    EXPECT_TRUE(ranOn) << "the game ended: " << game.readAll().toStdString();
    EXPECT_GE(Loudest(heard), kHeard) << "the menu track was not heard";
}

}  // namespace
