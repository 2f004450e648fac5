#pragma once

#include "platform/Seam.h"

namespace vb {

// Thrown by a test double in place of ending the process, so the code after `End` never runs.
// Deliberately not a std::exception: only the handler barrier and tests catch it.
struct ProcessEnded {
    int exitCode = 0;
};

class ProcessService {
public:
    static constexpr const char* kSeamName = "ending the process";
    virtual ~ProcessService() = default;
    // Ends the process at once; a double throws ProcessEnded instead. Never returns normally.
    virtual void EndProcess(int exitCode) = 0;
};

using Process = Seam<ProcessService>;

// The game's End statement: stops everything, with no further event handling.
[[noreturn]] void End(int exitCode = 0);

class RealProcess final : public ProcessService {
public:
    void EndProcess(int exitCode) override;
};

}  // namespace vb
