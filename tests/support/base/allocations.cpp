#include "support/base/allocations.h"

#include <dlfcn.h>

namespace {
thread_local unsigned allocations = 0;
}

// It hands on to the one that it hides, so that a sanitizer still sees every `new`.
void* operator new(std::size_t size) {
    static const auto next = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
    ++allocations;
    return next(size);
}

int tarnwick::CountAllocations(const std::function<void()>& action) {
    const unsigned before = allocations;
    action();
    return static_cast<int>(allocations - before);
}
