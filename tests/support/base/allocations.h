#pragma once

#include <functional>

namespace tarnwick {

/// How often this thread called `operator new` during `action`. What C libraries, the graphics
/// driver among them, take with `malloc` does not count.
int CountAllocations(const std::function<void()>& action);

/// How far the peak of the process's resident memory rose above its size during `action`, in MiB.
/// Memory that is taken and given back before the end counts too.
double PeakGrowth(const std::function<void()>& action);

} // namespace tarnwick
