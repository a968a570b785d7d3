#pragma once

#include "base/error.h"

namespace tarnwick {

/// An error that a script raised, or that its text holds.
class ScriptError : public Error {
public:
    ScriptError(const std::string& message, std::string traceback)
        : Error(message), traceback(std::move(traceback)) {}

    /// The Lua traceback.
    std::string Trace() const override { return traceback; }

private:
    std::string traceback;
};

} // namespace tarnwick
