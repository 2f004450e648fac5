#include "platform/ProcessEnd.h"

#include <cstdio>
#include <cstdlib>

namespace vb {

void End(int exitCode)
{
    Process::Get().EndProcess(exitCode);
    // A double that returns must not let the code after End run.
    throw ProcessEnded{exitCode};
}

void RealProcess::EndProcess(int exitCode)
{
    // Static destructors would tear down forms after the application object; the game's End
    // stops at once, so leave without them.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace vb
