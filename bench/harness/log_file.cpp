/*
 * Sends the client's log to a file and prints part of it again on request. A caller notes the
 * offset from End before a piece of work and passes it to PrintSince afterwards.
 */
#include "harness/log_file.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>
#include <unistd.h>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace tarnwick::Bench {

namespace {

/// Enough to show what led to the failure; the rest is in the file.
constexpr std::ptrdiff_t linesShown = 40;

} // namespace

LogFile::LogFile(std::filesystem::path path) : path(std::move(path)) {
    // `this->` matters: the parameter of the same name has been moved from.
    file = std::fopen(this->path.c_str(), "w");
    if (!file)
        throw Error("cannot write the log to {}: {}", this->path.string(), std::strerror(errno));
    // A run that crashes still leaves its last entries.
    std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
    Log::SetOutput(file);
}

LogFile::~LogFile() {
    // The log must leave the file before it is closed, or a later entry would be written to a
    // closed stream.
    Log::SetOutput(nullptr);
    std::fclose(file);
}

std::filesystem::path LogFile::DefaultPath() {
    return std::filesystem::temp_directory_path() / fmt::format("tarnwick-bench-{}.log", getpid());
}

long LogFile::End() {
    // Flushed so that the file holds all that the offset counts.
    std::fflush(file);
    return std::ftell(file);
}

void LogFile::PrintSince(long start) {
    const std::string whole = ReadWholeFile(path);
    const std::string_view before = std::string_view(whole).substr(0, start);
    const std::vector<std::string_view> lines = SplitLines(std::string_view(whole).substr(start));
    // With 100 lines, 60 are skipped; with 40 or fewer, none are and no heading is printed. The
    // line number in the heading is where the whole part begins, not the lines shown.
    const std::ptrdiff_t skipped = std::max(std::ssize(lines) - linesShown, std::ptrdiff_t{0});
    if (skipped > 0) {
        fmt::print("    the last {} of its {} lines of log; all of them are in {} from line {}:\n",
                   linesShown, lines.size(), path.string(), std::ranges::count(before, '\n') + 1);
    }
    for (std::string_view line : std::span(lines).subspan(skipped)) fmt::print("    {}\n", line);
    std::fflush(stdout);
}

} // namespace tarnwick::Bench
