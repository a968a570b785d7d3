/*
 * Prints each log entry at once on the thread that writes it, and announces it to subscribers
 * separately. Entries of the main thread are announced straight away; those of other threads wait
 * in a locked queue until `DeliverPending` takes them. The signals and the announcing flag have no
 * lock, so subscribing and delivering belong on the main thread.
 */
#include "base/log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "base/error.h"
#include "base/text.h"

namespace tarnwick {

namespace {

// Indexed by the value of `LogType`, so both must keep the same order.
constexpr const char* typeLabels[] = {"info", "warning", "error", "exception"};

const std::thread::id mainThread = std::this_thread::get_id();
const auto processStart = std::chrono::steady_clock::now();

Signal<const LogEntry&> written;
Signal<const LogEntry&> writtenByMainThread;
bool isAnnouncing = false;
std::atomic<std::FILE*> output = nullptr;

std::mutex pendingMutex;
std::vector<LogEntry> pending;

void Print(const LogEntry& entry) {
    const std::chrono::duration<double> age = std::chrono::steady_clock::now() - processStart;
    std::string text = fmt::format("{:8.3f} {}: {}\n", age.count(),
                                   typeLabels[static_cast<int>(entry.type)], entry.condition);
    for (std::string_view call : SplitLines(entry.trace)) {
        text += fmt::format("{:13}{}\n", "", Trim(call));
    }
    // Read once, so that the null test and the write see the same file even if another thread
    // changes the output in between.
    std::FILE* file = output;
    std::fwrite(text.data(), 1, text.size(), file ? file : stderr);
}

void Announce(const LogEntry& entry, bool isByMainThread) {
    // A handler that logs gets back here through `Write`; stopping then prevents endless
    // recursion. The guard below is made only after this test, so the nested call leaves the flag
    // set for the outer one.
    if (std::exchange(isAnnouncing, true)) return;
    const ScopeExit end = [] { isAnnouncing = false; };
    written.EmitThrough(Guarded, entry);
    if (isByMainThread) writtenByMainThread.EmitThrough(Guarded, entry);
}

} // namespace

void Log::SetOutput(std::FILE* file) {
    output = file;
}

void Log::Write(LogEntry entry) {
    Print(entry);
    if (std::this_thread::get_id() == mainThread) return Announce(entry, true);
    const std::scoped_lock lock(pendingMutex);
    pending.push_back(std::move(entry));
}

void Log::Info(std::string_view message) {
    Write({.condition = std::string(message), .type = LogType::Info});
}

void Log::Warning(std::string_view message) {
    Write({.condition = std::string(message), .type = LogType::Warning});
}

void Log::Error(std::string_view message) {
    Write({.condition = std::string(message), .type = LogType::Error});
}

void Log::Exception(const std::exception& exception) {
    const auto* error = dynamic_cast<const tarnwick::Error*>(&exception);
    Write({exception.what(), error ? error->Trace() : "", LogType::Exception});
}

Subscription Log::OnWritten(std::function<void(const LogEntry&)> handler) {
    return written.Connect(std::move(handler));
}

Subscription Log::OnWrittenByMainThread(std::function<void(const LogEntry&)> handler) {
    return writtenByMainThread.Connect(std::move(handler));
}

void Log::DeliverPending() {
    std::vector<LogEntry> entries;
    {
        // The lock covers only the swap, so other threads can go on writing while the handlers
        // run.
        const std::scoped_lock lock(pendingMutex);
        entries.swap(pending);
    }
    for (const LogEntry& entry : entries) Announce(entry, false);
}

} // namespace tarnwick
