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

} // namespace tarnwick
