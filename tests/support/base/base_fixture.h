#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "base/maths.h"

namespace tarnwick {

/// A frozen clock, a seeded random source, a folder of the test's own and the log. A test fails if
/// it leaves a logged error or exception that it did not take with `TakeErrors`.
class BaseFixture : public testing::Test {
protected:
    BaseFixture();
    ~BaseFixture() override;

    /// Writes below `folder`, and gives the whole path.
    std::filesystem::path WriteFile(const std::filesystem::path& relative, std::string_view bytes);

    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();

    /// How many entries of any type have contained `text`.
    int CountLogged(std::string_view text) const;

    /// The error `text` has been logged once since the log was last cleared, with the scripts'
    /// traceback.
    void ExpectLoggedOnceWithTraceback(std::string_view text) const;

    std::filesystem::path folder;
    std::vector<LogEntry> log;

private:
    std::vector<std::string> errors;
    Subscription logWatch;
};

/// Matches an action that throws an exception whose message contains `text`.
inline auto ThrowsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return distance(arg, expected) <= tolerance;
}

} // namespace tarnwick

namespace glm {

template <length_t size>
void PrintTo(const vec<size, float>& vector, std::ostream* out) {
    *out << fmt::format("({})", fmt::join(&vector.x, &vector.x + size, ", "));
}

} // namespace glm
