// The start-up to the main menu with the teaser off, and the peak memory through a new game and 30 moves, each
// against a minimal Qt window that shows one 1024 x 768 picture.
#include "bench/BenchSupport.h"

#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "mainwindow/FrmMain.h"
#include "platform/Fonts.h"
#include "platform/Controls.h"
#include "platform/GamePaths.h"
#include "tests/support/TestSeams.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The menu's backdrop is a 1024 x 768 picture like every node's.
constexpr const char* kPicture = "backdrop.CRJ";

// settings.ini with every setting on but the teaser and the new-game dialog.
void SettingsWithoutTeaser()
{
    QFile file(vb::ResolveGamePath(modGlobal.strAppPath + QStringLiteral("settings.ini")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n");
}

void ShowMinimalWindow()
{
    const QByteArray bytes = bench::RepairedPictureBytes(QString::fromLatin1(kPicture));
    auto window = std::make_unique<QLabel>();
    QPixmap picture;
    picture.loadFromData(bytes);
    window->setPixmap(picture);
    window->resize(1024, 768);
    window->show();
    QApplication::processEvents();
}

// The program's start to its main menu; false when it did not get there (a message box, a missing file).
bool StartUp()
{
    FrmMain& main = *frmMain;
    main.StartUp();
    main.show();
    QApplication::processEvents();
    return vb::IsVisible(*main.lblMenu(0)) && tst::Seams().boxes.Shown().empty();
}

// A start of the program each iteration, from the process state it begins with; `afterStart` runs on within
// the iteration and `reset` before it, untimed.
template <class Reset, class AfterStart>
void StartEachIteration(benchmark::State& state, Reset reset, AfterStart afterStart)
{
    bench::FreshProcess();
    vb::InstallGameFonts(QDir(vb::GameFolder()).filePath(QStringLiteral("fonts")));
    SettingsWithoutTeaser();
    for (auto _ : state) {
        state.PauseTiming();
        ResetProcessState();
        reset();
        state.ResumeTiming();
        if (!StartUp()) {
            state.SkipWithError("the start-up did not reach the main menu");
            break;
        }
        afterStart();
    }
    vb::RemoveGameFonts();
}

void BM_StartUp_ToTheMenu(benchmark::State& state)
{
    StartEachIteration(state, [] {}, [] {});
}

void BM_StartUp_MinimalWindow(benchmark::State& state)
{
    bench::FreshProcess();
    for (auto _ : state)
        ShowMinimalWindow();
}

void BM_Memory_NewGameAndThirtyMoves(benchmark::State& state)
{
    StartEachIteration(state, [] { bench::ResetPeakMemory(); }, [&] {
        frmMain->lblMenu_Click(0);
        // Thirty moves round the crater and the canyon: turns and steps, as a player walks.
        for (int move = 0; move < 30; ++move) {
            if (move % 3 == 2)
                frmMain->imgAhead_Click();
            else
                frmMain->imgRight_Click();
            frmMain->tmrSlide->SetEnabled(false);
            modTransition.intTransition = 0;
            if (frmMain->tmrTurn->Enabled())
                frmMain->tmrTurn_Timer();
        }
        state.counters["peak_MiB"] = bench::PeakMemoryMiB();
    });
}

void BM_Memory_MinimalWindow(benchmark::State& state)
{
    bench::FreshProcess();
    for (auto _ : state) {
        state.PauseTiming();
        bench::ResetPeakMemory();
        state.ResumeTiming();
        ShowMinimalWindow();
        state.counters["peak_MiB"] = bench::PeakMemoryMiB();
    }
}

const bool kRatios = [] {
    bench::AddRatio("start-up to the menu / minimal window", "BM_StartUp_ToTheMenu", "BM_StartUp_MinimalWindow");
    bench::AddCounterRatio("peak memory, new game and 30 moves / minimal window", "peak_MiB",
                           "BM_Memory_NewGameAndThirtyMoves", "BM_Memory_MinimalWindow");
    return true;
}();

}  // namespace

// Each start and each game is a whole run of its own: a few iterations, repeated for the median.
BENCHMARK(BM_StartUp_ToTheMenu)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(BM_StartUp_MinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(BM_Memory_MinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(BM_Memory_NewGameAndThirtyMoves)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
