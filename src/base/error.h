#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace tarnwick {

/// The exception of this code base. It remembers where it was thrown.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

    /// The calls that led to the throw, one a line, innermost first.
    virtual std::string Trace() const;

private:
    std::vector<void*> returnAddresses;
};

} // namespace tarnwick
