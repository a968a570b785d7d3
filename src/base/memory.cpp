#include "base/memory.h"

#include <cstdlib> // which names the C library for the guard below

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tarnwick {

void GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void KeepFrameMemory() {
#ifdef __GLIBC__
    constexpr int largestFromTheHeap = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, largestFromTheHeap);
    mallopt(M_TRIM_THRESHOLD, 2 * largestFromTheHeap);
#endif
}

} // namespace tarnwick
