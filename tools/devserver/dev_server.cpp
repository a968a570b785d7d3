#include "devserver/dev_server.h"

#include "devserver/account_services.h"
#include "devserver/content_service.h"
#include "devserver/game_service.h"
#include "devserver/report_service.h"

namespace tarnwick {

DevServer::DevServer(const DevServerOptions& options)
    : game(options.gamePort), http(options.httpPort) {
    ServeGame(game);
    http.Serve("/", MakeContentService(options.cdnFolder));
    http.Serve("/report", MakeReportService());

    const std::string avatarUrl = http.Url() + "avatar";
    http.Serve("/signUp", MakeSignUpService(game.Port(), avatarUrl));
    http.Serve("/queryRole", MakeRoleQueryService(game.Port(), avatarUrl));
}

} // namespace tarnwick
