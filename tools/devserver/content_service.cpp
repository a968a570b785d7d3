#include "devserver/content_service.h"

#include "base/error.h"
#include "base/files.h"

namespace tarnwick {

HttpService MakeContentService(std::filesystem::path folder) {
    if (!is_directory(folder)) throw Error("{} is not a folder", folder.native());
    return [folder](const ServedRequest& request) -> ServedReply {
        const std::string name = request.path.substr(1);
        std::error_code unreachable;
        if (!StaysInsideFolder(name) || !is_regular_file(folder / name, unreachable)) {
            return {.status = 404};
        }
        return {.file = folder / name};
    };
}

} // namespace tarnwick
