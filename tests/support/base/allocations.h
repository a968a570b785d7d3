#pragma once

#include <functional>
#include <string_view>

#include <sys/types.h>

namespace tarnwick {

/// How often this thread called `operator new` during `action`. What C libraries, the graphics
/// driver among them, take with `malloc` does not count.
int CountAllocations(const std::function<void()>& action);

/// A size from the kernel's status of a process, such as "VmRSS", in MiB; this one unless told
/// otherwise.
double Mebibytes(std::string_view field, pid_t process = 0);

/// How far the peak of the process's resident memory rose above its size during `action`, in MiB.
/// Memory that is taken and given back before the end counts too.
double PeakGrowth(const std::function<void()>& action);

} // namespace tarnwick
