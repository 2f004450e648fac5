#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

// What the benchmarks share: a copy of the game folder as the build made it (full-size pictures), the doubles for
// the outside world, and the ratios each benchmark prints against its yardstick.
namespace bench {

// The program as it stands after its start-up, in the copied game folder, with no window up.
void FreshProcess();

// Puts the player at a node with its area's location file read.
void PlaceAt(int16_t world, int16_t position, int16_t heading);

// The bytes of a node picture as the game decodes them: read from the copied folder and repaired in memory.
QByteArray RepairedPictureBytes(const QString& relativePath);

// The highest resident memory of the process since the last reset, in MiB, and that reset.
double PeakMemoryMiB();
void ResetPeakMemory();

// A ratio printed after the runs: the median time (or counter) of `numerator` over that of `denominator`.
// A denominator of a fixed number of microseconds is a budget.
void AddRatio(std::string label, std::string numerator, std::string denominator);
void AddBudget(std::string label, std::string numerator, double budgetMicroseconds);
void AddCounterRatio(std::string label, std::string counter, std::string numerator, std::string denominator);

}  // namespace bench
