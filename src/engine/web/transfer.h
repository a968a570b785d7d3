#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/web/web_call.h"

struct curl_mime;

namespace tarnwick {

// libcurl, for this folder alone. A pool and its transfers belong to one thread.

/// Transfers that share connections and the loaded certificates.
class TransferPool {
public:
    TransferPool();

    /// Does whatever can be done without waiting.
    void Advance();

    /// Returns when there may be more to do, or when any thread has called `Wake`.
    void Wait();
    void Wake();

private:
    friend class Transfer;

    std::unique_ptr<void, void (*)(void*)> multi;
};

/// One exchange with a server. Dropping it ends it at once.
class Transfer {
public:
    using Receiver = std::function<void(std::string_view bytes)>;

    /// An exception from `receiver` ends the transfer, and its message becomes the error.
    Transfer(TransferPool& pool, const WebCall& call, Receiver receiver);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    // Only before the pool first advances.
    void AskForHeadersOnly();
    /// In seconds, 0 for none. `silence` counts once connected, in whole seconds.
    void SetTimeLimits(double total, double silence);

    bool IsDone() const { return isDone; }
    const std::string& ErrorText() const { return errorText; }

    /// The length that the server announced for its reply.
    std::optional<std::int64_t> Length() const;

private:
    friend class TransferPool;

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);
    void Attach(const WebForm& fields);
    void Finish(int result);

    TransferPool& pool;
    Receiver receiver;
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> form;
    std::unique_ptr<void, void (*)(void*)> easy;
    bool isDone = false;
    std::string errorText;
};

} // namespace tarnwick
