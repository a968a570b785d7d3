#include "base/memory.h"

#include <malloc.h>

namespace tarnwick {

void GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace tarnwick
