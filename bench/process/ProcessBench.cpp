// Whole-process benchmarks: the game's start-up, its memory, its idle cost and the cost of rebuilding it after a
// change, each against its yardstick, timed in turns (A B A B ...) in one run so that a machine that slows down or
// speeds up meanwhile moves both sides alike. Each prints one line:
//   <measure>: <ratio> (p10 <a>, p90 <b>; goal <= <g>) pass|FAIL
// The game runs from a copy of the build's game folder, against a sound server of its own, on the display it is
// given (`make bench` starts a private X server when there is none).
//   tessarine-process-bench [--rounds <n>] [--only startup|memory|idle|rebuild]
#include "tests/support/SoundServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The files whose change the rebuild measure makes, one of each layer, as ordinary as they come: the paths into the
// game folder, the settings module, a handler file of the main window.
constexpr std::array<const char*, 3> kChangedFiles = {"platform/GamePaths.cpp", "engine/ModGlobal_settings.cpp",
                                                      "windows/mainwindow/FrmMain_menu.cpp"};
constexpr const char* kBackdrop = "backdrop.CRJ";
constexpr const char* kMenuTrack = "music/mainmenu.mp3";
constexpr int kMoves = 30;
// How long an idle game is watched, after a few seconds for its start-up and its sound to be done with (longer
// than either takes on an idle machine, for a busy one).
constexpr int kIdleSettleMs = 3000;
constexpr int kIdleWatchMs = 5000;

struct Finished {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double peakMiB = 0;
    int status = -1;
};

struct Command {
    QStringList argv;
    QStringList environment;  // NAME=value, added to this process's own
    QString directory;
};

std::vector<char*> CStrings(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the command with its output thrown away (or into `outputFd`); returns its process id.
pid_t Start(const Command& command, int outputFd = -1)
{
    std::vector<std::string> argv;
    for (const QString& arg : command.argv)
        argv.push_back(arg.toStdString());
    QStringList environment = QProcessEnvironment::systemEnvironment().toStringList();
    for (const QString& entry : command.environment) {
        const QString name = entry.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        environment.erase(std::remove_if(environment.begin(), environment.end(),
                                         [&](const QString& e) { return e.startsWith(name); }),
                          environment.end());
        environment.append(entry);
    }
    std::vector<std::string> envp;
    for (const QString& entry : environment)
        envp.push_back(entry.toStdString());
    const std::string directory = command.directory.toStdString();
    std::vector<char*> args = CStrings(argv);
    std::vector<char*> env = CStrings(envp);

    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(outputFd >= 0 ? outputFd : null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (!directory.empty() && chdir(directory.c_str()) != 0)
            _exit(126);
        execve(args[0], args.data(), env.data());
        _exit(127);
    }
    return pid;
}

Finished Wait(pid_t pid, std::chrono::steady_clock::time_point started)
{
    Finished finished;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    finished.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    finished.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    finished.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
}

// Runs the command to its end: its wall time, its CPU time and its peak memory, each with what it waited for.
Finished Run(const Command& command)
{
    const auto started = std::chrono::steady_clock::now();
    const Finished finished = Wait(Start(command), started);
    if (finished.status != 0)
        std::fprintf(stderr, "warning: %s ended with status %d\n", qPrintable(command.argv.join(u' ')),
                     finished.status);
    return finished;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const double at = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<size_t>(std::floor(at));
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

// Set by the first goal missed: the run fails, once every measure has run.
bool goalMissed = false;

void Report(const char* measure, const std::vector<double>& values, double goal)
{
    if (values.empty()) {
        std::printf("%s: no measurement (goal <= %g) FAIL\n", measure, goal);
        goalMissed = true;
        return;
    }
    const double median = Percentile(values, 0.5);
    goalMissed = goalMissed || median > goal;
    std::printf("%s: %.2f (p10 %.2f, p90 %.2f; goal <= %g) %s\n", measure, median, Percentile(values, 0.1),
                Percentile(values, 0.9), goal, median <= goal ? "pass" : "FAIL");
    std::fflush(stdout);
}

// A copy of the build's game folder with the bench build of the game in it, and its settings file.
class GameCopy {
public:
    GameCopy(const QString& gameFolder, const QString& benchGame)
    {
        QDirIterator entries(gameFolder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString from = entries.next();
            const QString to = folder_.filePath(QDir(gameFolder).relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
        program_ = folder_.filePath(QStringLiteral("tessarine"));
        QFile::remove(program_);
        QFile::copy(benchGame, program_);
        QFile(program_).setPermissions(QFile(benchGame).permissions());
    }

    QString Path(const QString& relative) const { return folder_.filePath(relative); }

    // The game as a player has it, but for the teaser and the new-game dialog, with or without music.
    Command Game(const QString& run, bool music, const QString& pulseServer) const
    {
        QFile settings(Path(QStringLiteral("settings.ini")));
        if (settings.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            settings.write(QByteArray("0\r\n1\r\n") + (music ? "1" : "0") +
                           "\r\n1\r\n1\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n");
        }
        return {{program_},
                {QStringLiteral("TESSARINE_BENCH_RUN=") + run, QStringLiteral("PULSE_SERVER=") + pulseServer},
                folder_.path()};
    }

private:
    QTemporaryDir folder_;
    QString program_;
};

struct Setup {
    QString minimal;
    QString pulseServer;
    const GameCopy* game = nullptr;
    int rounds = 0;
};

Command Minimal(const Setup& setup, bool music)
{
    QStringList argv{setup.minimal, setup.game->Path(QString::fromLatin1(kBackdrop))};
    if (music)
        argv << setup.game->Path(QString::fromLatin1(kMenuTrack));
    return {argv, {QStringLiteral("PULSE_SERVER=") + setup.pulseServer}, {}};
}

void StartUp(const Setup& setup)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    const Command game = setup.game->Game(QStringLiteral("menu"), false, setup.pulseServer);
    const Command minimal = Minimal(setup, false);
    Run(game);  // a first run of each, unmeasured, fills the file cache
    Run(minimal);
    for (int round = 0; round < setup.rounds; ++round) {
        const Finished a = Run(game);
        const Finished b = Run(minimal);
        wall.push_back(a.wallSeconds / b.wallSeconds);
        cpu.push_back(a.cpuSeconds / b.cpuSeconds);
    }
    Report("start-up to the painted menu, wall / minimal program", wall, 1.5);
    Report("start-up to the painted menu, CPU / minimal program", cpu, 1.5);
}

void Memory(const Setup& setup)
{
    for (const bool music : {false, true}) {
        std::vector<double> peaks;
        const Command game =
            setup.game->Game(QStringLiteral("moves=") + QString::number(kMoves), music, setup.pulseServer);
        const Command minimal = Minimal(setup, music);
        const int rounds = std::max(3, setup.rounds / 3);
        for (int round = 0; round < rounds; ++round) {
            const Finished a = Run(game);
            const Finished b = Run(minimal);
            peaks.push_back(a.peakMiB / b.peakMiB);
        }
        if (music)
            Report("peak memory, new game and 30 moves, music on / minimal program playing the track", peaks, 1.5);
        else
            Report("peak memory, new game and 30 moves, music off / minimal program", peaks, 2.0);
    }
}

struct Ticks {
    double cpuSeconds = 0;
    long long mainThreadSwitches = 0;
};

std::optional<Ticks> ReadTicks(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    QFile status(QStringLiteral("/proc/%1/task/%1/status").arg(pid));
    if (!stat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The fields after the command's name, which is in brackets and may hold spaces.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double hertz = static_cast<double>(sysconf(_SC_CLK_TCK));
    Ticks ticks;
    ticks.cpuSeconds = (fields.value(11).toDouble() + fields.value(12).toDouble()) / hertz;
    for (const QByteArray& entry : status.readAll().split('\n')) {
        if (entry.startsWith("voluntary_ctxt_switches:") || entry.startsWith("nonvoluntary_ctxt_switches:"))
            ticks.mainThreadSwitches += entry.mid(entry.indexOf(':') + 1).trimmed().toLongLong();
    }
    return ticks;
}

// The game idle at its menu with music off, once a sound has played: its share of a core, and how often its
// interface thread wakes.
void Idle(const Setup& setup)
{
    std::vector<double> load;
    std::vector<double> wakeups;
    const Command game = setup.game->Game(QStringLiteral("sound"), false, setup.pulseServer);
    const int rounds = std::max(3, setup.rounds / 3);
    for (int round = 0; round < rounds; ++round) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return;
        const auto started = std::chrono::steady_clock::now();
        const pid_t pid = Start(game, pipeFds[1]);
        close(pipeFds[1]);
        char text[16] = {};
        const ssize_t got = read(pipeFds[0], text, sizeof text - 1);
        close(pipeFds[0]);
        if (got > 0 && std::string(text).starts_with("ready")) {
            QThread::msleep(kIdleSettleMs);
            const std::optional<Ticks> before = ReadTicks(pid);
            const auto from = std::chrono::steady_clock::now();
            QThread::msleep(kIdleWatchMs);
            const std::optional<Ticks> after = ReadTicks(pid);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
            if (before && after) {
                load.push_back((after->cpuSeconds - before->cpuSeconds) / seconds * 100.0);
                wakeups.push_back(static_cast<double>(after->mainThreadSwitches - before->mainThreadSwitches) /
                                  seconds);
            }
        }
        kill(pid, SIGTERM);
        Wait(pid, started);
    }
    Report("idle at the menu after a sound, music off, % of a core", load, 0.5);
    Report("idle at the menu after a sound, music off, interface thread wake-ups per second", wakeups, 5.0);
}

// The build after a change to one game file, against compiling that file alone, in CPU time of all they run: for a
// file of each layer. A round counts only when the build succeeded and really compiled the file again, and so did
// the compile alone.
void Rebuild(const Setup& setup)
{
    const QString buildDir = QStringLiteral(TESSARINE_BENCH_BUILD_DIR);
    QFile commands(buildDir + QStringLiteral("/compile_commands.json"));
    const QJsonArray entries =
        commands.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(commands.readAll()).array() : QJsonArray();
    // Nothing comes from the compiler cache: both sides really compile.
    const QStringList noCache{QStringLiteral("CCACHE_DISABLE=1")};
    const Command build{{QStringLiteral("/usr/bin/env"), QStringLiteral("cmake"), QStringLiteral("--build"), buildDir,
                         QStringLiteral("-j"), QStringLiteral("4")},
                        noCache,
                        {}};
    // The build is up to date before the first change.
    const bool upToDate = Run(build).status == 0;
    for (const char* file : kChangedFiles) {
        const QString changed = QStringLiteral(TESSARINE_BENCH_SOURCE_DIR "/") + QLatin1String(file);
        QJsonObject entry;
        for (const QJsonValue& value : entries) {
            if (QFileInfo(value[QStringLiteral("file")].toString()) == QFileInfo(changed))
                entry = value.toObject();
        }
        const QString directory = entry[QStringLiteral("directory")].toString();
        const QStringList arguments = QProcess::splitCommand(entry[QStringLiteral("command")].toString());
        const qsizetype output = arguments.indexOf(QStringLiteral("-o")) + 1;
        const QString object =
            output > 0 && output < arguments.size() ? QDir(directory).absoluteFilePath(arguments[output]) : QString();
        const Command alone{
            {QStringLiteral("/bin/sh"), QStringLiteral("-c"), entry[QStringLiteral("command")].toString()},
            noCache,
            directory};
        // Changes the file; then `compiled` tells whether its object was written since.
        QDateTime changedAt;
        auto touch = [&] {
            changedAt = QDateTime::currentDateTime();
            QFile source(changed);
            if (source.open(QIODevice::ReadWrite))
                source.setFileTime(changedAt, QFileDevice::FileModificationTime);
        };
        auto compiled = [&](const Finished& finished) {
            return finished.status == 0 && !object.isEmpty() && QFileInfo(object).lastModified() >= changedAt;
        };
        std::vector<double> ratios;
        const int rounds = upToDate && !entry.isEmpty() ? std::max(3, setup.rounds / 3) : 0;
        for (int round = 0; round < rounds; ++round) {
            touch();
            const Finished a = Run(build);
            const bool rebuilt = compiled(a);
            touch();
            const Finished b = Run(alone);
            if (rebuilt && compiled(b))
                ratios.push_back(a.cpuSeconds / b.cpuSeconds);
        }
        if (rounds > 0)
            Run(build);
        const std::string measure = std::string("rebuild after a change to ") + file + " / compiling that file alone";
        Report(measure.c_str(), ratios, 3.0);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    int rounds = 15;
    QString only;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--rounds"))
            rounds = std::max(3, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--only"))
            only = arguments[i + 1];
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "tessarine-process-bench: no DISPLAY; `make bench` starts one\n");
        return 2;
    }
    const GameCopy game(QStringLiteral(TESSARINE_BENCH_GAMEFOLDER), QStringLiteral(TESSARINE_BENCH_GAME));
    tst::SoundServer sound;
    const QString pulseServer = tst::SoundServer::IsInstalled() ? sound.Start() : QString();
    if (pulseServer.isEmpty()) {
        std::fprintf(stderr, "tessarine-process-bench: the sound server would not start\n");
        return 2;
    }
    const Setup setup{QStringLiteral(TESSARINE_BENCH_MINIMAL), pulseServer, &game, rounds};
    const std::vector<std::pair<QString, std::function<void(const Setup&)>>> measures = {
        {QStringLiteral("startup"), StartUp},
        {QStringLiteral("memory"), Memory},
        {QStringLiteral("idle"), Idle},
        {QStringLiteral("rebuild"), Rebuild},
    };
    for (const auto& [name, measure] : measures) {
        if (only.isEmpty() || only == name)
            measure(setup);
    }
    return goalMissed ? 1 : 0;
}
