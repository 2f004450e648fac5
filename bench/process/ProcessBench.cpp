// Whole-process benchmarks: the game's start-up, its memory, its idle cost and the cost of rebuilding it after a
// change, each against its yardstick, timed in turns (A B A B ...) in one run so that a machine that slows down or
// speeds up meanwhile moves both sides alike. Each prints one line:
//   <measure>: <ratio> (p10 <a>, p90 <b>; goal <= <g>) pass|FAIL
// The game runs from a copy of the build's game folder, against a sound server of its own, on the display it is
// given (`make bench` starts a private X server when there is none). The program ends with status 1 when a goal
// is missed.
//   tessarine-process-bench [--rounds <n>] [--only startup|memory|idle|rebuild|walk]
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
#include <QTemporaryFile>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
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
    double minorFaults = 0;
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
    finished.minorFaults = static_cast<double>(usage.ru_minflt);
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
        std::fflush(stdout);
        goalMissed = true;
        return;
    }
    const double median = Percentile(values, 0.5);
    goalMissed = goalMissed || median > goal;
    std::printf("%s: %.2f (p10 %.2f, p90 %.2f; goal <= %g) %s\n", measure, median, Percentile(values, 0.1),
                Percentile(values, 0.9), goal, median <= goal ? "pass" : "FAIL");
    std::fflush(stdout);
    goalMissed = goalMissed || median > goal;
}

// A figure that has no goal of its own, printed beside those that have.
void Note(const char* measure, const std::vector<double>& values)
{
    if (!values.empty())
        std::printf("  (%s: %.2f)\n", measure, Percentile(values, 0.5));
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
    QString minimal;       // the yardstick with Qt Widgets only
    QString minimalMusic;  // the yardstick that plays a track as well
    QString pulseServer;
    const GameCopy* game = nullptr;
    int rounds = 0;
};

// The yardstick of the game with music off, or on: the menu's backdrop, and the menu's track beside it. `end` as
// the program takes it.
Command Minimal(const Setup& setup, bool music, const QString& end)
{
    const QString backdrop = setup.game->Path(QString::fromLatin1(kBackdrop));
    const QStringList argv = music ? QStringList{setup.minimalMusic, backdrop,
                                                 setup.game->Path(QString::fromLatin1(kMenuTrack)), end}
                                   : QStringList{setup.minimal, backdrop, end};
    return {argv, {QStringLiteral("PULSE_SERVER=") + setup.pulseServer}, {}};
}

const char* MusicSetting(bool music)
{
    return music ? "music on" : "music off";
}

// Start-up to the painted menu, in each music setting: the game against the yardstick that does as much, timed
// in turns. A run that did not reach the menu counts for nothing.
void StartUp(const Setup& setup)
{
    for (const bool music : {false, true}) {
        std::vector<double> wall;
        std::vector<double> cpu;
        const Command game = setup.game->Game(QStringLiteral("menu"), music, setup.pulseServer);
        const Command minimal = Minimal(setup, music, QStringLiteral("painted"));
        Run(game);  // a first run of each, unmeasured, fills the file cache
        Run(minimal);
        for (int round = 0; round < setup.rounds; ++round) {
            const Finished a = Run(game);
            const Finished b = Run(minimal);
            if (a.status != 0 || b.status != 0)
                continue;
            wall.push_back(a.wallSeconds / b.wallSeconds);
            cpu.push_back(a.cpuSeconds / b.cpuSeconds);
        }
        const QByteArray setting = MusicSetting(music);
        Report(("start-up to the painted menu, " + setting + ", wall / minimal program").constData(), wall, 1.5);
        Report(("start-up to the painted menu, " + setting + ", CPU / minimal program").constData(), cpu, 1.5);
    }
}

void Memory(const Setup& setup)
{
    for (const bool music : {false, true}) {
        std::vector<double> peaks;
        const Command game =
            setup.game->Game(QStringLiteral("moves=") + QString::number(kMoves), music, setup.pulseServer);
        const Command minimal = Minimal(setup, music, music ? QStringLiteral("played") : QStringLiteral("painted"));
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

// The context switches of one thread: each is a wake-up, or a preemption of a thread that had work.
long long ThreadSwitches(const QString& statusPath)
{
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    long long switches = 0;
    for (const QByteArray& entry : status.readAll().split('\n')) {
        if (entry.startsWith("voluntary_ctxt_switches:") || entry.startsWith("nonvoluntary_ctxt_switches:"))
            switches += entry.mid(entry.indexOf(':') + 1).trimmed().toLongLong();
    }
    return switches;
}

std::optional<Ticks> ReadTicks(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The fields after the command's name, which is in brackets and may hold spaces.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double hertz = static_cast<double>(sysconf(_SC_CLK_TCK));
    Ticks ticks;
    ticks.cpuSeconds = (fields.value(11).toDouble() + fields.value(12).toDouble()) / hertz;
    ticks.mainThreadSwitches = ThreadSwitches(QStringLiteral("/proc/%1/task/%1/status").arg(pid));
    return ticks;
}

// How often every thread of a process wakes over a watch, looked at every tenth of a second: the music player
// starts and ends threads with every track it opens. A thread counts from the first look, or from its start when it
// started since; one that ends between two looks loses only what it did after the last.
class ThreadWakeups {
public:
    static constexpr int kLookMs = 100;

    explicit ThreadWakeups(pid_t pid) : tasks_(QStringLiteral("/proc/%1/task").arg(pid)) { Look(true); }

    void Look() { Look(false); }

    long long Count() const
    {
        long long count = 0;
        for (const auto& [thread, seen] : threads_)
            count += seen.last - seen.first;
        return count;
    }

private:
    struct Seen {
        long long first = 0;
        long long last = 0;
    };

    void Look(bool first)
    {
        for (const QString& thread : QDir(tasks_).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const long long switches = ThreadSwitches(tasks_ + QLatin1Char('/') + thread + QStringLiteral("/status"));
            const auto [seen, isNew] = threads_.try_emplace(thread, Seen{first ? switches : 0, switches});
            if (!isNew)
                seen->second.last = std::max(seen->second.last, switches);
        }
    }

    QString tasks_;
    std::map<QString, Seen> threads_;
};

// What the sound server played while it was listened to: the loudest sample of its one sink, 0 to 32767.
class Listening {
public:
    static constexpr int kRate = 8000;  // samples a second, one channel of 16 bits
    // The recorder asks for a delay of its own, a little longer than a track's player asks for, so that it changes
    // nothing while a track plays. One that asks for none leaves the sink, whenever no stream plays on it (from the
    // end of a track to the start of the next), rendering up to two seconds of silence at a time, and the next track
    // is heard only after them: the first second of every track is lost, whoever plays it.
    static constexpr int kLatencyMs = 100;

    explicit Listening(const QString& pulseServer)
    {
        if (!recording_.open())
            return;
        const Command recorder{{QStringLiteral("/usr/bin/parec"), QStringLiteral("--device=heard.monitor"),
                                QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                QStringLiteral("--channels=1"), QStringLiteral("--rate=") + QString::number(kRate),
                                QStringLiteral("--latency-msec=") + QString::number(kLatencyMs)},
                               {QStringLiteral("PULSE_SERVER=") + pulseServer},
                               {}};
        started_ = std::chrono::steady_clock::now();
        pid_ = Start(recorder, recording_.handle());
    }

    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() { Stop(); }

    // The loudest sample of the quietest stretch of `stretchSeconds` heard (a trailing part stretch left out): a
    // track that falls silent for a whole stretch gives 0.
    int LoudestSampleOfTheQuietestStretch(double stretchSeconds)
    {
        Stop();
        recording_.seek(0);
        const QByteArray samples = recording_.readAll();
        const auto stretchBytes = static_cast<qsizetype>(stretchSeconds * kRate) * 2;
        int quietest = samples.size() < stretchBytes ? 0 : std::numeric_limits<int>::max();
        for (qsizetype stretch = 0; stretch + stretchBytes <= samples.size(); stretch += stretchBytes) {
            int loudest = 0;
            for (qsizetype at = stretch; at + 1 < stretch + stretchBytes; at += 2) {
                const auto sample = static_cast<int16_t>(static_cast<uint8_t>(samples[at]) |
                                                         static_cast<uint8_t>(samples[at + 1]) << 8);
                loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
            }
            quietest = std::min(quietest, loudest);
        }
        return quietest;
    }

private:
    void Stop()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        Wait(pid_, started_);
        pid_ = -1;
    }

    QTemporaryFile recording_;
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point started_;
};

// Louder than this the sound server has heard something: the demo tracks peak near 5000.
constexpr int kHeard = 500;
// A playing track is heard in every stretch this long: longer than the gap while a track is opened again, shorter
// than a track's first second, so a program that plays each track without its start, or falls silent midway, does
// not count as playing it.
constexpr double kHeardStretchSeconds = 1.0;

struct IdleFigures {
    double load = 0;            // % of a core, the whole process
    double wakeups = 0;         // of the interface thread, per second
    double processWakeups = 0;  // of every thread, per second
    bool heard = false;         // the sound server played something in every stretch of the watch
};

// Starts the command, waits for it to say "ready", lets it settle, watches it idle while the sound server is
// listened to, and ends it. Nothing when it never said it was ready.
std::optional<IdleFigures> WatchIdle(const Command& command, const QString& pulseServer)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = Start(command, pipeFds[1]);
    close(pipeFds[1]);
    char text[16] = {};
    const ssize_t got = read(pipeFds[0], text, sizeof text - 1);
    close(pipeFds[0]);
    std::optional<IdleFigures> figures;
    if (got > 0 && std::string(text).starts_with("ready")) {
        QThread::msleep(kIdleSettleMs);
        Listening listening(pulseServer);
        const std::optional<Ticks> before = ReadTicks(pid);
        ThreadWakeups wakeups(pid);
        const auto from = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - from < std::chrono::milliseconds(kIdleWatchMs)) {
            QThread::msleep(ThreadWakeups::kLookMs);
            wakeups.Look();
        }
        const std::optional<Ticks> after = ReadTicks(pid);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        if (before && after) {
            figures = IdleFigures{(after->cpuSeconds - before->cpuSeconds) / seconds * 100.0,
                                  static_cast<double>(after->mainThreadSwitches - before->mainThreadSwitches) / seconds,
                                  static_cast<double>(wakeups.Count()) / seconds,
                                  listening.LoudestSampleOfTheQuietestStretch(kHeardStretchSeconds) > kHeard};
        }
    }
    kill(pid, SIGTERM);
    Wait(pid, started);
    return figures;
}

// The game idle, once a sound has played, at the menu and at the first node of a new game (the crater, which has
// no track), with music off and on: its share of a core and how often its interface thread wakes, with how often
// all its threads wake beside it. With music on the menu's track plays on: the game is held against a plain program
// playing the same track, watched in turns, and a round counts only when the sound server heard the track whole
// (in every second of the watch) from both.
void Idle(const Setup& setup)
{
    const int rounds = std::max(3, setup.rounds / 5);
    for (const bool music : {false, true}) {
        for (const bool atTheMenu : {true, false}) {
            const QByteArray where =
                QByteArray("idle ") + (atTheMenu ? "at the menu" : "at a crater node") + ", " + MusicSetting(music);
            const Command game =
                setup.game->Game(atTheMenu ? QStringLiteral("sound") : QStringLiteral("node"), music, setup.pulseServer);
            const Command minimal = Minimal(setup, true, QStringLiteral("idle"));
            const bool againstTheTrack = music && atTheMenu;
            std::vector<IdleFigures> games;
            std::vector<IdleFigures> minimals;
            for (int round = 0; round < rounds; ++round) {
                const std::optional<IdleFigures> a = WatchIdle(game, setup.pulseServer);
                if (!againstTheTrack) {
                    if (a)
                        games.push_back(*a);
                    continue;
                }
                const std::optional<IdleFigures> b = WatchIdle(minimal, setup.pulseServer);
                if (!a || !b || !a->heard || !b->heard) {
                    std::fprintf(stderr, "warning: %s: the track was not heard whole from %s\n", where.constData(),
                                 !a || !a->heard ? "the game" : "the minimal program");
                    continue;
                }
                games.push_back(*a);
                minimals.push_back(*b);
            }
            auto each = [](const std::vector<IdleFigures>& watched, double IdleFigures::*figure) {
                std::vector<double> values;
                for (const IdleFigures& figures : watched)
                    values.push_back(figures.*figure);
                return values;
            };
            if (againstTheTrack) {
                std::vector<double> ratios;
                for (size_t round = 0; round < games.size(); ++round)
                    ratios.push_back(games[round].load / std::max(minimals[round].load, 0.01));
                Report((where + ", CPU / minimal program playing the track").constData(), ratios, 1.5);
                Note("the game's % of a core", each(games, &IdleFigures::load));
                Note("the minimal program's % of a core", each(minimals, &IdleFigures::load));
                Note("the minimal program's interface thread wake-ups per second",
                     each(minimals, &IdleFigures::wakeups));
                Note("the minimal program's wake-ups per second, all threads",
                     each(minimals, &IdleFigures::processWakeups));
            } else {
                Report((where + ", % of a core").constData(), each(games, &IdleFigures::load), 0.5);
            }
            Report((where + ", interface thread wake-ups per second").constData(), each(games, &IdleFigures::wakeups),
                   5.0);
            Note("the game's wake-ups per second, all threads", each(games, &IdleFigures::processWakeups));
        }
    }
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

// A walk: a new game and its moves, less the same game ended at its menu, timed in turns. What the moves cost in
// CPU is printed; the goal is on the page faults, against the pages of one picture of the window: a move that hands
// a freed picture back to the system and faults it in again at the next decode pays that many.
void Walk(const Setup& setup)
{
    constexpr double kPicturePages = 1024.0 * 768.0 * 4.0 / 4096.0;
    const Command walk = setup.game->Game(QStringLiteral("moves=") + QString::number(kMoves), false, setup.pulseServer);
    const Command menu = setup.game->Game(QStringLiteral("menu"), false, setup.pulseServer);
    Run(walk);  // a first run of each, unmeasured, fills the file cache
    Run(menu);
    std::vector<double> cpuMs;
    std::vector<double> faults;
    bool walked = true;
    for (int round = 0; round < setup.rounds; ++round) {
        const Finished a = Run(walk);
        const Finished b = Run(menu);
        // The driver ends the game with status 0 only once its moves are made.
        walked &= a.status == 0 && a.cpuSeconds > b.cpuSeconds;
        cpuMs.push_back((a.cpuSeconds - b.cpuSeconds) * 1e3 / kMoves);
        faults.push_back((a.minorFaults - b.minorFaults) / kMoves / kPicturePages);
    }
    if (!walked) {
        std::printf("walk of %d moves: the game did not make its moves FAIL\n", kMoves);
        goalMissed = true;
        return;
    }
    std::printf("walk of %d moves: %.1f ms CPU per move (p10 %.1f, p90 %.1f)\n", kMoves, Percentile(cpuMs, 0.5),
                Percentile(cpuMs, 0.1), Percentile(cpuMs, 0.9));
    Report("walk, page faults per move / pages of one window's picture", faults, 0.25);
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
    const Setup setup{QStringLiteral(TESSARINE_BENCH_MINIMAL), QStringLiteral(TESSARINE_BENCH_MINIMAL_MUSIC),
                      pulseServer, &game, rounds};
    const std::vector<std::pair<QString, std::function<void(const Setup&)>>> measures = {
        {QStringLiteral("startup"), StartUp},
        {QStringLiteral("memory"), Memory},
        {QStringLiteral("idle"), Idle},
        {QStringLiteral("rebuild"), Rebuild},
        {QStringLiteral("walk"), Walk},
    };
    for (const auto& [name, measure] : measures) {
        if (only.isEmpty() || only == name)
            measure(setup);
    }
    return goalMissed ? 1 : 0;
}
