#pragma once

#include <memory>

#include "base/signal.h"
#include "engine/web/web_call.h"

namespace tarnwick {

class Transfer;
class TransferPool;

/// A request that the frame loop carries on, for its owner to poll. Dropping it cancels it. It
/// never ends in the call that starts it, and has no time limit: its owner watches `Progress`.
///
/// "file://" followed by a path, taken as it stands, reads that file.
class WebRequest {
public:
    explicit WebRequest(const WebCall& call);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool IsDone() const;

    /// From 0 to 1. It rises with the bytes received, also when their total is not known.
    float Progress() const;

    /// Empty unless the request has failed.
    const std::string& ErrorText() const;

    /// The reply, once the request is done without an error.
    const std::string& Bytes() const { return bytes; }
    std::string TakeBytes() { return std::move(bytes); }

private:
    void ReadFile(const std::string& path);

    std::string bytes;

    std::shared_ptr<TransferPool> pool;
    std::unique_ptr<Transfer> transfer;

    Subscription pendingRead;
    std::string readError;
};

} // namespace tarnwick
