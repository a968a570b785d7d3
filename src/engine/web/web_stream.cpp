/*
 * Runs one HTTP transfer to its end on the calling thread, with a pool made for that call alone.
 * Both entry points hand their transfer to the same loop, which advances the pool, returns once
 * the transfer is done, and otherwise sleeps in the pool.
 */
#include "engine/web/web_stream.h"

#include "base/error.h"
#include "engine/web/transfer.h"

namespace tarnwick {

namespace {

void RunToEnd(TransferPool& pool, const Transfer& transfer, std::stop_token stop) {
    // A stop request may come while the loop sleeps, so it has to wake the pool.
    const std::stop_callback wake(stop, [&] { pool.Wake(); });
    while (!stop.stop_requested()) {
        pool.Advance();
        if (transfer.IsDone()) return;
        pool.Wait();
    }
    throw Error("the transfer was stopped");
}

} // namespace

void StreamFromWeb(const std::string& url, std::stop_token stop,
                   const std::function<void(std::string_view)>& receiver) {
    TransferPool pool;
    Transfer transfer(pool, {url}, receiver);
    RunToEnd(pool, transfer, stop);
    if (!transfer.ErrorText().empty()) throw Error(transfer.ErrorText());
}

std::optional<std::int64_t> AskWebForLength(const std::string& url, WebTimeLimits limits) {
    TransferPool pool;
    Transfer transfer(pool, {url}, [](std::string_view) {});
    transfer.AskForHeadersOnly();
    transfer.SetTimeLimits(limits.total, limits.silence);
    // An empty token can never be stopped, so this loop ends only with the transfer.
    RunToEnd(pool, transfer, {});
    return transfer.ErrorText().empty() ? transfer.Length() : std::nullopt;
}

} // namespace tarnwick
