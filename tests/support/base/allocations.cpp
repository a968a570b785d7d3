#include "support/base/allocations.h"

#include <fstream>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <fmt/format.h>

#include "base/error.h"

namespace {

thread_local unsigned allocations = 0;

} // namespace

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

double tarnwick::Mebibytes(std::string_view field, pid_t process) {
    std::ifstream status(process ? fmt::format("/proc/{}/status", process) : "/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == fmt::format("{}:", field) && status >> kibibytes)
            return kibibytes / 1024;
    }
    throw Error("the kernel does not report {}", field);
}

double tarnwick::PeakGrowth(const std::function<void()>& action) {
    // Without this the peak would be that of the whole process so far, which could hide the action.
    if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush))
        throw Error("the peak of resident memory cannot be started again");
    const double before = Mebibytes("VmRSS");
    action();
    return Mebibytes("VmHWM") - before;
}
