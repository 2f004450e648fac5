// A step ahead shows the next node: LoadImage repairs the picture file, decodes it, shows it and damages the file
// again. Against a bare decode of the same bytes in memory, the ratio is what the game adds to the decode.
#include "bench/BenchSupport.h"

#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "mainwindow/FrmMain.h"

#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

// The hall, position 5 facing north, plant and lights off.
constexpr const char* kNodePicture = "hallo\\firsto5a.CRJ";

void BM_NodeStep_LoadImage(benchmark::State& state)
{
    bench::FreshProcess();
    bench::PlaceAt(3, 5, 1);
    modTransition.intTransition = 3;
    frmMain.Get();
    for (auto _ : state) {
        const bool shown = modTransition.LoadImage();
        benchmark::DoNotOptimize(shown);
    }
}

void BM_NodeStep_BareDecode(benchmark::State& state)
{
    bench::FreshProcess();
    const QByteArray bytes = bench::RepairedPictureBytes(QString::fromLatin1(kNodePicture));
    for (auto _ : state) {
        QPixmap picture;
        picture.loadFromData(bytes);
        benchmark::DoNotOptimize(picture);
    }
}

const bool kRatios = [] {
    bench::AddRatio("node step: LoadImage / bare decode", "BM_NodeStep_LoadImage", "BM_NodeStep_BareDecode");
    return true;
}();

}  // namespace

BENCHMARK(BM_NodeStep_LoadImage)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_NodeStep_BareDecode)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
