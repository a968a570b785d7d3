#pragma once

#include "devserver/http.h"

namespace tarnwick {

/// Serves the files below `folder` as they are at each request, so a new packing shows at once.
HttpService MakeContentService(std::filesystem::path folder);

} // namespace tarnwick
