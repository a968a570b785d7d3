#include "devserver/dev_server.h"

#include "devserver/content_service.h"

namespace tarnwick {

DevServer::DevServer(const DevServerOptions& options) : http(options.httpPort) {
    http.Serve("/", MakeContentService(options.cdnFolder));
}

} // namespace tarnwick
