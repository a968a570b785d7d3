#pragma once

#include "devserver/frame_server.h"
#include "devserver/http_server.h"

namespace tarnwick {

/// Port 0 takes a free one.
struct DevServerOptions {
    std::filesystem::path cdnFolder; ///< The packer's OUT/cdn/.
    int httpPort = 0;
    int gamePort = 0;
};

/// Stands in for the game's servers, on the loopback address, for as long as it lives. Each service
/// has a file of its own, and the constructor joins them in.
class DevServer {
public:
    explicit DevServer(const DevServerOptions& options);

    HttpServer& Http() { return http; }
    FrameServer& Game() { return game; }

private:
    FrameServer game;

    /// Last, so that its threads have ended before anything that the services use is destroyed.
    HttpServer http;
};

} // namespace tarnwick
