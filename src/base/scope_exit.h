#pragma once

#include <utility>

namespace tarnwick {

/// Runs an action when its scope is left, also by an exception.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action(); }

private:
    Action action;
};

} // namespace tarnwick
