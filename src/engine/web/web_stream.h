#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace tarnwick {

// HTTP for worker threads, under the rules of `WebCall`. These calls block.

/// Hands the reply to `receiver` as it arrives. Throws when the transfer fails, when `receiver`
/// throws, and as soon as a stop is requested, however silent the server is.
void StreamFromWeb(const std::string& url, std::stop_token stop,
                   const std::function<void(std::string_view bytes)>& receiver);

/// How long a blocking call may take, in seconds; 0 sets no limit.
struct WebTimeLimits {
    double total = 0;   ///< For the whole exchange, connecting included.
    double silence = 0; ///< Once connected, without a byte moving. Rounded up to whole seconds.
};

/// The length that the server gives in reply to a HEAD request. Nothing after any failure, the
/// end of a time limit included.
std::optional<std::int64_t> AskWebForLength(const std::string& url, WebTimeLimits limits);

} // namespace tarnwick
