/*
 * Applies two mallopt thresholds: 32 MB for mmap and 1 GB for trim.
 */
#include "platform/Allocator.h"

#include <malloc.h>

namespace vb {

void SetProcessAllocatorThresholds()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

}  // namespace vb
