#pragma once

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "base/signal.h"

namespace tarnwick {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    std::string condition;
    std::string trace; ///< Only exceptions have one.
    LogType type = LogType::Info;
};

/// The log, on standard error. Any thread may write to it.
namespace Log {

/// Sends what is written from now on to `file`, or back to standard error for null. The file must
/// stay open for as long as another thread may still be writing.
void SetOutput(std::FILE* file);

void Write(LogEntry entry);

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& exception);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first,
          const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
           const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

/// Handlers run on the main thread only: at once for its own entries, in `DeliverPending` for those
/// of other threads. What a handler logs is written but not announced.
Subscription OnWritten(std::function<void(const LogEntry&)> handler);

/// Like `OnWritten`, but only for what the main thread itself writes: the entries of other threads
/// never reach these handlers.
Subscription OnWrittenByMainThread(std::function<void(const LogEntry&)> handler);

void DeliverPending();

} // namespace Log

/// Calls `action`. An exception that leaves it is logged and goes no further.
inline constexpr auto Guarded = [](auto&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
};

} // namespace tarnwick
