// A turn with the slide on: the click loads both pictures and starts the slide; every 40 ms tick composes one
// frame from memory. The click against one decode, the tick against one decode and against its 40 ms budget.
#include "bench/BenchSupport.h"

#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "mainwindow/FrmMain.h"

#include <benchmark/benchmark.h>

namespace {

// In the lab every heading has its picture and a diagonal is a heading of its own, so each click is one turn.
void InTheLab()
{
    bench::FreshProcess();
    modGlobal.blnUseTransitions = true;
    bench::PlaceAt(7, 5, 1);
    modTransition.intTransition = 0;
    modTransition.LoadImage();
}

void EndTheSlide()
{
    frmMain->tmrSlide->SetEnabled(false);
    modTransition.intTransition = 0;
    modTransition.intSlideOffset = 0;
}

void BM_Turn_Click(benchmark::State& state)
{
    InTheLab();
    for (auto _ : state) {
        frmMain->imgRight_Click();
        state.PauseTiming();
        EndTheSlide();
        state.ResumeTiming();
    }
}

void BM_Turn_SlideTick(benchmark::State& state)
{
    InTheLab();
    frmMain->imgRight_Click();
    for (auto _ : state) {
        // A frame half way through the slide, drawn again and again.
        modTransition.intSlideOffset = 384;
        frmMain->tmrSlide_Timer();
    }
    EndTheSlide();
}

const bool kRatios = [] {
    bench::AddRatio("turn: click / bare decode", "BM_Turn_Click", "BM_NodeStep_BareDecode");
    bench::AddRatio("turn: slide tick / bare decode", "BM_Turn_SlideTick", "BM_NodeStep_BareDecode");
    bench::AddBudget("turn: slide tick / 40 ms tick", "BM_Turn_SlideTick", 40000.0);
    return true;
}();

}  // namespace

BENCHMARK(BM_Turn_Click)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Turn_SlideTick)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
