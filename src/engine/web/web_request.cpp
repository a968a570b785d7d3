#include "engine/web/web_request.h"

#include "base/error.h"
#include "base/files.h"
#include "engine/loop/frame_loop.h"
#include "engine/web/transfer.h"

namespace tarnwick {

namespace {

constexpr std::string_view fileScheme = "file://";

/// Of a reply of unknown length, this much is always taken to be still to come.
constexpr double guessedRest = 64 << 10;

struct FramePool : Single<FramePool> {
    /// Shared, since the owner of a request may be torn down later than this.
    std::shared_ptr<TransferPool> pool = std::make_shared<TransferPool>();
    Subscription polling = FrameLoop::Instance().On(FramePhase::Input, [this] { pool->Advance(); });
};

} // namespace

WebRequest::WebRequest(const WebCall& call) {
    if (call.url.starts_with(fileScheme)) {
        pendingRead = FrameLoop::Instance().On(
            FramePhase::Input,
            [this, path = call.url.substr(fileScheme.size())] { ReadFile(path); });
        return;
    }
    pool = FramePool::Instance().pool;
    transfer =
        std::make_unique<Transfer>(*pool, call, [this](std::string_view piece) { bytes += piece; });
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const {
    return transfer ? transfer->IsDone() : !pendingRead;
}

float WebRequest::Progress() const {
    if (IsDone()) return 1;
    if (bytes.empty()) return 0;
    const double received = bytes.size();
    return received / transfer->Length().value_or(received + guessedRest);
}

const std::string& WebRequest::ErrorText() const {
    return transfer ? transfer->ErrorText() : readError;
}

void WebRequest::ReadFile(const std::string& path) {
    pendingRead = {};
    try {
        bytes = ReadWholeFile(path);
    } catch (const Error& failure) {
        readError = failure.what();
    }
}

} // namespace tarnwick
