#pragma once

#include "pack/cache.h"
#include "pack/catalogue.h"

namespace tarnwick {

struct PackedBundle {
    PackedResource resource;
    std::string manifestEntry; ///< The bundle's id and its assets' names, between commas.
    bool holdsViews = false;
};

/// Converts and zips the folder of one bundle, as its "bundle.json" says.
PackedBundle PackBundle(const std::filesystem::path& folder, PackCache& cache);

} // namespace tarnwick
