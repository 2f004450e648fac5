// Runs every benchmark with repetitions and prints, after Google Benchmark's own table, each benchmark's ratio
// to its yardstick from the medians.
#include "bench/BenchSupport.h"

#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/GamePaths.h"
#include "platform/PictureOpening.h"
#include "platform/TextFiles.h"
#include "tests/support/TestSeams.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

namespace bench {

namespace {

QTemporaryDir* gameFolder = nullptr;

struct Ratio {
    std::string label;
    std::string counter;  // empty: times
    std::string numerator;
    std::string denominator;
    double budgetMicroseconds = 0;
};

std::vector<Ratio>& Ratios()
{
    static std::vector<Ratio> ratios;
    return ratios;
}

// Keeps the median of every benchmark: its real time in microseconds and its counters.
class MedianReporter final : public benchmark::ConsoleReporter {
public:
    struct Median {
        double microseconds = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Median> medians;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            Median& median = medians[run.run_name.function_name];
            median.microseconds = run.GetAdjustedRealTime() * Multiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters)
                median.counters[name] = counter.value;
        }
    }

private:
    static double Multiplier(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-3;
        case benchmark::kMicrosecond: return 1.0;
        case benchmark::kMillisecond: return 1e3;
        case benchmark::kSecond: return 1e6;
        }
        return 1.0;
    }
};

// A benchmark's median time, or its counter of that name.
double Value(const MedianReporter::Median& median, const std::string& counter)
{
    if (counter.empty())
        return median.microseconds;
    const auto found = median.counters.find(counter);
    return found == median.counters.end() ? 0 : found->second;
}

void PrintRatios(const MedianReporter& reporter)
{
    std::printf("\nRatios (medians of the repetitions):\n");
    for (const Ratio& ratio : Ratios()) {
        const auto numerator = reporter.medians.find(ratio.numerator);
        if (numerator == reporter.medians.end())
            continue;
        double top = Value(numerator->second, ratio.counter);
        double bottom = ratio.budgetMicroseconds;
        if (!ratio.denominator.empty()) {
            const auto denominator = reporter.medians.find(ratio.denominator);
            if (denominator == reporter.medians.end())
                continue;
            bottom = Value(denominator->second, ratio.counter);
        }
        if (bottom > 0)
            std::printf("  %-62s %10.4f\n", ratio.label.c_str(), top / bottom);
    }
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
}

void PlaceAt(int16_t world, int16_t position, int16_t heading)
{
    modGlobal.LoadLocationFile(modGlobal.LocationFilePath(world));
    modGlobal.intWorld = world;
    modGlobal.intPosition = position;
    modGlobal.intFacing = heading;
}

QByteArray RepairedPictureBytes(const QString& relativePath)
{
    QFile file(vb::ResolveGamePath(modGlobal.strAppPath + relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    for (size_t i = 0; i < kPictureOpening.size() && i < static_cast<size_t>(bytes.size()); ++i)
        bytes[static_cast<qsizetype>(i)] = static_cast<char>(kPictureOpening[i]);
    return bytes;
}

double PeakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void ResetPeakMemory()
{
    // Linux: "5" puts the peak resident size back to the current one.
    std::ofstream("/proc/self/clear_refs") << "5";
}

void AddRatio(std::string label, std::string numerator, std::string denominator)
{
    Ratios().push_back({std::move(label), {}, std::move(numerator), std::move(denominator)});
}

void AddBudget(std::string label, std::string numerator, double budgetMicroseconds)
{
    Ratios().push_back({std::move(label), {}, std::move(numerator), {}, budgetMicroseconds});
}

void AddCounterRatio(std::string label, std::string counter, std::string numerator, std::string denominator)
{
    Ratios().push_back({std::move(label), std::move(counter), std::move(numerator), std::move(denominator)});
}

}  // namespace bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The game folder the build made, with its full-size pictures; the benchmarks write settings into a copy.
    QTemporaryDir folder;
    std::error_code error;
    std::filesystem::copy(TESSARINE_BENCH_GAMEFOLDER, folder.path().toStdString(),
                          std::filesystem::copy_options::recursive, error);
    if (error || !QFile::exists(folder.filePath(QStringLiteral("location")))) {
        std::fprintf(stderr, "cannot copy the game folder %s: build the game first\n", TESSARINE_BENCH_GAMEFOLDER);
        return 1;
    }
    bench::gameFolder = &folder;

    // The outside world as the tests have it: a 1024 x 768 screen, no boxes, no sound.
    tst::InstallDoubles();

    benchmark::Initialize(&argc, argv);
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatios(reporter);
    benchmark::Shutdown();
    ResetProcessState();
    return 0;
}
