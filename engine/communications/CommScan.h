#pragma once

#include <QString>

#include <cstdint>

class ModCamera;

// The scan of the extended log: a short "Loading" run that either confirms the destination lock or, while the
// planet has not been found, dumps the core and reports the search of one quadrant of space per completed run.
namespace comm {

// What one step does to the scan's text box.
struct ScanOutput {
    enum class Write { None, Replace, Append };
    Write write = Write::None;
    QString text;        // line breaks are CR LF
    bool toTop = false;  // the box goes back to the top of its text
    bool stop = false;   // the scan (or a scan that should not run) is over: the timer stops
};

// One step of the scan over the shared state: the step counter moves on and, at the end of a scan without the
// planet, the quadrant counter.
ScanOutput ScanStep(ModCamera& state);

// The line that ends a scan without the planet, by the number of scans completed before it.
QString QuadrantLine(int16_t quadrant);

// The core dump's pieces, in the order the scan shows them.
inline constexpr int kCoreDumpPieces = 27;
const char* CoreDumpPiece(int index);

}  // namespace comm
