#include "platform/MediaFramework.h"
#include "platform/QtMediaWave.h"
#include "platform/WaveOutput.h"

#include "tests/support/ChildTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using std::chrono::milliseconds;

// Set in the child whose sound server is a socket that turns every client away.
constexpr const char* kChild = "TESSARINE_EFFECTS_OUTPUT_CHILD";
constexpr int kPatienceMs = 10000;

// The sound server of the child: a socket that takes each connection and drops it at once, as a server that will not
// have the client, so that every pipeline the output makes fails to connect, and is counted, with when it came.
class TurningAwayServer {
public:
    TurningAwayServer()
    {
        QObject::connect(&server_, &QLocalServer::newConnection, [this] {
            while (QLocalSocket* client = server_.nextPendingConnection()) {
                tries_.push_back(clock_.elapsed());
                client->abort();
                client->deleteLater();
            }
        });
        clock_.start();
        listening_ = server_.listen(qEnvironmentVariable("PULSE_SERVER").mid(QStringLiteral("unix:").size()));
    }

    bool Listening() const { return listening_; }
    int Tries() const { return static_cast<int>(tries_.size()); }
    // When each try came, in milliseconds since the server started listening.
    const std::vector<qint64>& TriedAt() const { return tries_; }

    // Runs the event loop until `count` tries have come; false when they have not within the patience.
    bool WaitForTries(int count) { return QTest::qWaitFor([&] { return Tries() >= count; }, kPatienceMs); }
    // Runs the event loop for `ms`, counting: what does not come in that time does not come at all.
    static void Watch(int ms) { QTest::qWait(ms); }

private:
    QLocalServer server_;
    QElapsedTimer clock_;
    std::vector<qint64> tries_;
    bool listening_ = false;
};

// Runs the test again in a child whose sound server turns every client away, with `extra` in its environment: true
// in the child, where the test does its work.
bool InChildWithATurningAwayServer(QProcessEnvironment extra = {})
{
    if (qEnvironmentVariableIsSet(kChild))
        return true;
    const QTemporaryDir folder;
    extra.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + folder.filePath(QStringLiteral("native")));
    tst::RerunThisTest(kChild, extra, "of the sound effects' output against a server that turns it away");
    return false;
}

// A second of silence in the output's form, which can start up to `latestStartIn` from now.
std::shared_ptr<vb::WaveVoice> Sound(milliseconds latestStartIn)
{
    auto voice = std::make_shared<vb::WaveVoice>();
    voice->frames = std::make_shared<const std::vector<int16_t>>(
        static_cast<size_t>(vb::kWaveOutputRate) * vb::kWaveOutputChannels, int16_t{0});
    voice->latestStart = std::chrono::steady_clock::now() + latestStartIn;
    return voice;
}

// A game whose sound effects are off makes its sound player and asks it for nothing: its output makes no pipeline.
// Prepared ahead of the first sound, it tries once, and not again while no sound waits.
TEST(EffectsOutput, MakesNoPipelineUntilPreparedAndTriesOnceWhenPrepared)
{
    if (!InChildWithATurningAwayServer())
        return;
    TurningAwayServer server;
    ASSERT_TRUE(server.Listening());

    const auto output = std::make_shared<vb::WaveOutput>();
    const vb::WavePlayer player(output);
    TurningAwayServer::Watch(2000);
    EXPECT_EQ(server.Tries(), 0) << "a pipeline was made with nothing asked for";

    output->Prepare();
    ASSERT_TRUE(server.WaitForTries(1)) << "the prepared output made no pipeline";
    TurningAwayServer::Watch(3000);
    EXPECT_EQ(server.Tries(), 1) << "the output tried again with no sound waiting";
}

// While a sound waits for an output that cannot connect, the output tries again by itself less and less often (one
// second after the first failure, two after the second, ...), and not at all once the sound can no longer start; a
// sound asked for meanwhile is tried for at once, however long the wait has grown.
TEST(EffectsOutput, TriesLessAndLessOftenWhileASoundWaitsAndAtOnceForEachNewSound)
{
    if (!InChildWithATurningAwayServer())
        return;
    TurningAwayServer server;
    ASSERT_TRUE(server.Listening());
    vb::WaveOutput output;

    // Tried for at the start, then about 1 and 3 seconds after it; the sound can no longer start before the next try.
    output.Add(Sound(milliseconds(4500)));
    ASSERT_TRUE(server.WaitForTries(3)) << "the output gave up while the sound waited";
    const std::vector<qint64>& at = server.TriedAt();
    EXPECT_GE(at[1] - at[0], 1000) << "the second try came too soon";
    EXPECT_GE(at[2] - at[1], 2000) << "the third try came too soon";
    TurningAwayServer::Watch(6000);
    EXPECT_EQ(server.Tries(), 3) << "the output tried again with no sound waiting";

    // Each sound is tried for at once, though it can start only within a moment: the wait between tries has grown
    // to seconds.
    for (int sound = 1; sound <= 3; ++sound) {
        output.Add(Sound(milliseconds(300)));
        EXPECT_TRUE(server.WaitForTries(3 + sound)) << "sound " << sound << " was not tried for";
    }
}

// Where the media framework lacks an element of the game's (here its player's decoding bins, which the sound effects'
// pipeline does not use), the game plays no media, and the sound effects' output makes no pipeline either, however
// often it is asked.
TEST(EffectsOutput, MakesNoPipelineWhereTheMediaFrameworkLacksWhatTheGamePlaysWith)
{
    if (!qEnvironmentVariableIsSet(kChild)) {
        const QDir system(QStringLiteral(TESSARINE_GSTREAMER_PLUGINS));
        const QString leftOut = QStringLiteral("libgstplayback.so");
        ASSERT_TRUE(system.exists(leftOut)) << leftOut.toStdString() << " is not installed";
        QTemporaryDir scratch;
        const QString plugIns = scratch.filePath(QStringLiteral("plugins"));
        ASSERT_TRUE(QDir().mkpath(plugIns));
        for (const QString& file : system.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            if (file != leftOut) {
                ASSERT_TRUE(QFile::link(system.filePath(file), plugIns + QLatin1Char('/') + file));
            }
        }
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0"), plugIns);
        environment.insert(QStringLiteral("GST_PLUGIN_PATH_1_0"), plugIns);
        environment.insert(QStringLiteral("GST_REGISTRY_1_0"), scratch.filePath(QStringLiteral("registry.bin")));
        InChildWithATurningAwayServer(environment);
        return;
    }
    TurningAwayServer server;
    ASSERT_TRUE(server.Listening());
    ASSERT_FALSE(vb::MediaFrameworkProblem().isEmpty()) << "the decoding bins are there all the same";

    vb::WaveOutput output;
    output.Prepare();
    for (int sound = 0; sound < 3; ++sound) {
        output.Add(Sound(milliseconds(5000)));
        TurningAwayServer::Watch(1000);
    }
    EXPECT_EQ(server.Tries(), 0) << "the sound effects' output made a pipeline";
}

}  // namespace
