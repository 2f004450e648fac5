#include "tests/support/SoundServer.h"

#include "tests/support/ChildTest.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace tst {

namespace {

const QString kPulseAudio = QStringLiteral("/usr/bin/pulseaudio");
const QString kRecorder = QStringLiteral("/usr/bin/parec");
// Where the child of RerunWithOwnSoundServer finds the process of its server.
constexpr const char* kServerProcessVariable = "TESSARINE_SOUND_SERVER_PID";

}  // namespace

SoundServer::~SoundServer()
{
    LetGo();
    EndProcess(process_);
}

bool SoundServer::IsInstalled()
{
    return QFile::exists(kPulseAudio) && QFile::exists(kRecorder);
}

QString SoundServer::Start()
{
    if (!folder_.isValid())
        return {};
    const QString socket = folder_.filePath(QStringLiteral("native"));
    // Its own home and runtime folder: no configuration, cookie or socket of the machine's is read or written.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.path());
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // -n: none of the system's modules; only the sink and the socket. A server run as root only warns.
    process_.start(kPulseAudio, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                 QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                                 QStringLiteral("--disable-shm=yes"), QStringLiteral("-L"),
                                 QStringLiteral("module-null-sink sink_name=heard"), QStringLiteral("-L"),
                                 QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    const QDeadlineTimer deadline(10000);
    while (!QFile::exists(socket) && !deadline.hasExpired() && process_.state() != QProcess::NotRunning)
        QThread::msleep(20);
    if (!QFile::exists(socket) || process_.state() == QProcess::NotRunning)
        return {};
    pid_ = process_.processId();
    return QStringLiteral("unix:") + socket;
}

void SoundServer::Hang()
{
    if (pid_ > 0)
        kill(static_cast<pid_t>(pid_), SIGSTOP);
}

void SoundServer::LetGo()
{
    if (pid_ > 0)
        kill(static_cast<pid_t>(pid_), SIGCONT);
}

void RerunWithOwnSoundServer(const char* childVariable)
{
    if (!SoundServer::IsInstalled())
        GTEST_SKIP() << "no PulseAudio on this machine";
    SoundServer server;
    const QString address = server.Start();
    if (address.isEmpty())
        GTEST_SKIP() << "PulseAudio would not start here";

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PULSE_SERVER"), address);
    environment.insert(QString::fromLatin1(kServerProcessVariable), QString::number(server.ProcessId()));
    RerunThisTest(childVariable, environment, "against the sound server");
}

bool HoldSoundServer(bool held)
{
    const auto server = static_cast<pid_t>(qEnvironmentVariableIntValue(kServerProcessVariable));
    return server > 0 && kill(server, held ? SIGSTOP : SIGCONT) == 0;
}

}  // namespace tst
