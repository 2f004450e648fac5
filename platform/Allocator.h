#pragma once

namespace vb {

// Sets the allocator's thresholds for the whole process so that the memory it frees stays with it: blocks up to
// 32 MB come from the heap rather than from mappings of their own, and the heap is never trimmed back to the
// system. A node picture is a few megabytes; handed back to the system when it is freed, its buffer would be
// faulted in again page by page at the next decode, at every move. Called once at the start of the program,
// before anything is allocated.
void SetProcessAllocatorThresholds();

}  // namespace vb
