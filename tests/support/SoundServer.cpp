/*
 * Runs a private PulseAudio process for a test and lets the rerun child control it by the process
 * id that it finds in its environment. Start returns an address only once the socket accepts a
 * connection; Hang and LetGo stop and resume the process with SIGSTOP and SIGCONT. The parent
 * starts the server and passes the address, process id and folder to the child. In the child, the
 * free functions act on the process id read back from the environment. StartSoundServerAgain
 * overwrites that id, so later holds and kills reach the new server.
 */
#include "tests/support/SoundServer.h"

#include "tests/support/ChildTest.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <list>

namespace tst {

namespace {

const QString kPulseAudio = QStringLiteral("/usr/bin/pulseaudio");
const QString kRecorder = QStringLiteral("/usr/bin/parec");
// Where the child of RerunWithOwnSoundServer finds the process of its server, and the folder of its socket.
constexpr const char* kServerProcessVariable = "TESSARINE_SOUND_SERVER_PID";
constexpr const char* kServerFolderVariable = "TESSARINE_SOUND_SERVER_FOLDER";

// Whether a server listens on the socket at `path`.
bool Answers(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // The address is zeroed, so the path needs one spare byte for its terminating zero; a path too
    // long for that gives false rather than being cut short.
    if (name.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // A connection that succeeds is dropped at once; the socket is closed whether or not connect
    // succeeded.
    const bool answers = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        close(fd);
    return answers;
}

pid_t ChildsServer()
{
    // Gives 0 when the variable is unset or not a number, which the callers' `> 0` checks turn
    // into false.
    return static_cast<pid_t>(qEnvironmentVariableIntValue(kServerProcessVariable));
}

}  // namespace

SoundServer::~SoundServer()
{
    // The server is resumed first, in case a test left it stopped, and then its process is ended.
    LetGo();
    EndProcess(process_);
}

bool SoundServer::IsInstalled()
{
    return QFile::exists(kPulseAudio) && QFile::exists(kRecorder);
}

QString SoundServer::Start()
{
    if (folder_.isEmpty()) {
        // A folder given to the constructor is kept, so a server started again reuses the socket
        // path of the earlier one there.
        if (!ownFolder_.isValid())
            return {};
        folder_ = ownFolder_.path();
    }
    const QString socket = folder_ + QStringLiteral("/native");
    // Its own home and runtime folder: no configuration, cookie or socket of the machine's is read or written.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // -n: none of the system's modules; only the sink and the socket. A server run as root only warns.
    process_.start(kPulseAudio, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                 QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                                 QStringLiteral("--disable-shm=yes"), QStringLiteral("-L"),
                                 QStringLiteral("module-null-sink sink_name=heard"), QStringLiteral("-L"),
                                 QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    // A server that answers is up: a socket left behind by one that was killed is not enough.
    const QDeadlineTimer deadline(10000);
    // Polls every 20 ms until the socket answers, ten seconds pass, or the process exits.
    while (!Answers(socket) && !deadline.hasExpired() && process_.state() != QProcess::NotRunning)
        QThread::msleep(20);
    // Checked again because the loop also ends on the deadline or on the process's exit.
    if (!Answers(socket) || process_.state() == QProcess::NotRunning)
        return {};
    // pid_ is set only after a successful start, so Hang and LetGo do nothing for a server that
    // never came up.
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
    // The server outlives RerunThisTest, so it runs for the whole life of the child.
    SoundServer server;
    const QString address = server.Start();
    if (address.isEmpty())
        GTEST_SKIP() << "PulseAudio would not start here";

    // These variables give the child the address to connect to, plus the process id and folder
    // that the child-side functions below read.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PULSE_SERVER"), address);
    environment.insert(QString::fromLatin1(kServerProcessVariable), QString::number(server.ProcessId()));
    environment.insert(QString::fromLatin1(kServerFolderVariable), server.Folder());
    RerunThisTest(childVariable, environment, "against the sound server");
}

bool HoldSoundServer(bool held)
{
    const pid_t server = ChildsServer();
    return server > 0 && kill(server, held ? SIGSTOP : SIGCONT) == 0;
}

bool KillSoundServer()
{
    const pid_t server = ChildsServer();
    return server > 0 && kill(server, SIGKILL) == 0;
}

namespace {

std::list<SoundServer>& RestartedServers()
{
    // A list keeps each server at a fixed address as more are added, and the static list keeps
    // them running until EndRestartedSoundServers clears it.
    static std::list<SoundServer> servers;
    return servers;
}

}  // namespace

bool StartSoundServerAgain()
{
    // When the folder variable is unset, the folder is empty and the server makes a folder of its
    // own.
    SoundServer& server = RestartedServers().emplace_back(qEnvironmentVariable(kServerFolderVariable));
    if (server.Start().isEmpty())
        return false;
    // From here on, HoldSoundServer and KillSoundServer reach this server instead of the first
    // one.
    qputenv(kServerProcessVariable, QByteArray::number(server.ProcessId()));
    return true;
}

void EndRestartedSoundServers()
{
    RestartedServers().clear();
}

HungServer::HungServer(int longestHoldSeconds) : stopped_(HoldSoundServer(true))
{
    waiter_ = std::thread([this, longestHoldSeconds] {
        std::unique_lock lock(mutex_);
        // With the predicate, wait_for returns false only when the time ran out while letGo_ was
        // still false; gaveUp_ then makes HeldThroughout report false. On either path the server
        // is resumed.
        if (!wake_.wait_for(lock, std::chrono::seconds(longestHoldSeconds), [this] { return letGo_; }))
            gaveUp_ = true;
        static_cast<void>(HoldSoundServer(false));
    });
}

void HungServer::LetGo()
{
    {
        // Setting the flag under the lock means the waiter cannot miss the notify between checking
        // the predicate and going to sleep.
        const std::lock_guard lock(mutex_);
        letGo_ = true;
    }
    wake_.notify_one();
    // The joinable check makes a second call, such as from the destructor after an explicit LetGo,
    // do nothing.
    if (waiter_.joinable())
        waiter_.join();
}

}  // namespace tst
