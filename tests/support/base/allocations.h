#pragma once

#include <functional>

namespace tarnwick {

/// How often this thread called `operator new` during `action`. What C libraries, the graphics
/// driver among them, take with `malloc` does not count.
int CountAllocations(const std::function<void()>& action);

} // namespace tarnwick
