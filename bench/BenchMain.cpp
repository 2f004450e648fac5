// Measures each performance goal against its yardstick and prints one line per goal with its verdict.
#include "bench/BenchSupport.h"

#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "platform/Allocator.h"
#include "platform/Fonts.h"
#include "platform/GamePaths.h"
#include "platform/PictureOpening.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/ProcessState.h"
#include "windows/WindowViews.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <utility>
#include <vector>

namespace bench {

namespace {

QTemporaryDir* gameFolder = nullptr;
QTemporaryDir* scratch = nullptr;

// CPU time of the calling thread, in seconds: what the interface thread spends, whatever else runs on the machine.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double TimedRun(const Side& side)
{
    if (side.prepare)
        side.prepare();
    const double start = ThreadSeconds();
    side.run();
    return ThreadSeconds() - start;
}

// The value below which `fraction` of the sorted values lie.
double Quantile(const std::vector<double>& sorted, double fraction)
{
    const auto index = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

}  // namespace

void FreshProcess()
{
    ResetProcessState();
    tst::Seams().media.Reset();
    tst::Seams().modal.Reset();
    vb::SetGameFolder(gameFolder->path());
    modGlobal.ApplyStartValues();
    modGlobal.SetDefaultSettings();
    modGlobal.blnPlaySounds = true;
    // A new game under way, as the player finds it: the main menu gone, the first node on the window.
    ResetForNewGame();
    modGlobal.StartTheGame();
    frmMain->HideMainMenu();
}

void PlaceAt(int16_t world, int16_t position, int16_t heading)
{
    modGlobal.LoadLocationFile(modGlobal.LocationFilePath(world));
    modGlobal.intWorld = world;
    modGlobal.intPosition = position;
    modGlobal.intFacing = heading;
}

QString RepairedPictureCopy(const QString& relativePath)
{
    QFile file(vb::ResolveGamePath(modGlobal.strAppPath + relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    for (size_t i = 0; i < kPictureOpening.size() && i < static_cast<size_t>(bytes.size()); ++i)
        bytes[static_cast<qsizetype>(i)] = static_cast<char>(kPictureOpening[i]);
    const QString copy = scratch->filePath(QFileInfo(file.fileName()).fileName());
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        return {};
    return copy;
}

QPixmap DecodePicture(const QString& path)
{
    QImageReader reader(path, QByteArrayLiteral("jpeg"));
    return QPixmap::fromImage(reader.read());
}

PictureWindow::PictureWindow()
{
    // Every pixel comes from the picture: no background is filled under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(frmMain->size());
}

void PictureWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

FormPaints::FormPaints(std::function<const QObject*()> window) : window_(std::move(window))
{
    qApp->installEventFilter(this);
}

FormPaints::~FormPaints()
{
    qApp->removeEventFilter(this);
}

bool FormPaints::WaitForMoreThan(int before)
{
    if (count_ == before) {
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        painted_ = [&loop] { loop.quit(); };
        loop.exec();
        painted_ = nullptr;
    }
    return count_ > before;
}

bool FormPaints::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == window_()) {
        ++count_;
        if (painted_)
            painted_();
    }
    return false;
}

bool Compare(const std::string& measure, double goal, int rounds, const Side& measured, const Side& yardstick)
{
    // The first rounds fill caches and load what loads once per process.
    constexpr int kWarmUpRounds = 5;
    for (int round = 0; round < kWarmUpRounds; ++round) {
        TimedRun(measured);
        TimedRun(yardstick);
    }
    // Fewer rounds for a run under a profiler.
    if (const int asked = qEnvironmentVariableIntValue("TESSARINE_BENCH_ROUNDS"); asked > 0)
        rounds = asked;
    std::vector<double> ratios;
    std::vector<double> tops;
    std::vector<double> bottoms;
    for (int round = 0; round < rounds; ++round) {
        const double top = TimedRun(measured);
        const double bottom = TimedRun(yardstick);
        tops.push_back(top);
        bottoms.push_back(bottom);
        if (bottom > 0)
            ratios.push_back(top / bottom);
    }
    if (qEnvironmentVariableIsSet("TESSARINE_BENCH_TIMES")) {
        // The medians behind the ratio, for a look at where a change went.
        std::sort(tops.begin(), tops.end());
        std::sort(bottoms.begin(), bottoms.end());
        std::fprintf(stderr, "  %s: %.3f ms against %.3f ms\n", measure.c_str(), Quantile(tops, 0.5) * 1e3,
                     Quantile(bottoms, 0.5) * 1e3);
    }
    if (ratios.empty()) {
        std::printf("%s: no measurement (goal <= %.2f) FAIL\n", measure.c_str(), goal);
        return false;
    }
    std::sort(ratios.begin(), ratios.end());
    const double median = Quantile(ratios, 0.5);
    const bool met = median <= goal;
    std::printf("%s: %.2f (p10 %.2f, p90 %.2f; goal <= %.2f) %s\n", measure.c_str(), median, Quantile(ratios, 0.1),
                Quantile(ratios, 0.9), goal, met ? "pass" : "FAIL");
    std::fflush(stdout);
    return met;
}

}  // namespace bench

int main(int argc, char** argv)
{
    // Memory the program frees stays with the process, as in the game. Otherwise a side that frees memory would
    // bill the faults of its return to the other.
    vb::SetProcessAllocatorThresholds();
    // Under a real display the windows really paint; with none set, the offscreen platform stands in.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The game folder the build made, with its full-size pictures; the benchmarks write settings into a copy.
    QTemporaryDir folder;
    QTemporaryDir scratch;
    std::error_code error;
    std::filesystem::copy(TESSARINE_BENCH_GAMEFOLDER, folder.path().toStdString(),
                          std::filesystem::copy_options::recursive, error);
    if (error || !QFile::exists(folder.filePath(QStringLiteral("location")))) {
        std::fprintf(stderr, "cannot copy the game folder %s: build the game first\n", TESSARINE_BENCH_GAMEFOLDER);
        return 1;
    }
    bench::gameFolder = &folder;
    bench::scratch = &scratch;

    // The outside world as the tests have it: a 1024 x 768 screen, no boxes, no sound.
    tst::InstallDoubles();
    InstallWindowViews();
    // The fonts as the game sets them up at its start.
    vb::InstallGameFonts(folder.filePath(QStringLiteral("fonts")));
    vb::SubstituteFreeFonts();

    // Every goal is measured, whatever the verdict of the one before; the verdicts are the output, and a goal
    // missed fails the run. A word on the command line (turn, step, console, saves) measures only the goals it
    // names, for a look at one of them.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto wanted = [&only](const char* name) { return only.isEmpty() || QLatin1String(name).contains(only); };
    bool met = true;
    if (wanted("turn"))
        met = bench::WholeTurn() && met;
    if (wanted("step"))
        met = bench::NodeStepWithRepaint() && met;
    if (wanted("console"))
        met = bench::ConsoleReopen() && met;
    if (wanted("saves"))
        met = bench::ManySavedGames() && met;

    ResetProcessState();
    return met ? 0 : 1;
}
