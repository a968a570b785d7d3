#include "devserver/dev_server.h"

#include "devserver/account_services.h"
#include "devserver/content_service.h"
#include "devserver/game_service.h"
#include "devserver/picture_services.h"
#include "devserver/report_service.h"

namespace tarnwick {

DevServer::DevServer(const DevServerOptions& options)
    : game(options.gamePort), http(options.httpPort) {
    ServeGame(game);
    http.Serve("/", MakeContentService(options.cdnFolder));
    http.Serve("/report", MakeReportService());

    http.Serve("/translate", MakeTranslateService());
    http.Serve("/picture", MakePictureService());
    http.Serve("/avatar", MakeAvatarService());

    // Without its scheme, which the client puts in front.
    const std::string avatarUrl = fmt::format("127.0.0.1:{}/avatar", http.Port());
    http.Serve("/signUp", MakeSignUpService(game.Port(), avatarUrl));
    http.Serve("/queryRole", MakeRoleQueryService(game.Port(), avatarUrl));
}

} // namespace tarnwick
