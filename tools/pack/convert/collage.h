#pragma once

#include <filesystem>
#include <map>

#include "base/image.h"
#include "pack/cache.h"

namespace tarnwick {

using Pictures = std::map<std::string, Image>;

/// The pictures at any depth below `folder`, by asset name. JSON files are passed over.
Pictures LoadPictures(const std::filesystem::path& folder, PackCache& cache);

/// Many pictures in one, whose sides are powers of two.
struct Collage {
    /// Throws, blaming `origin`, when they do not fit into the largest texture.
    Collage(const Pictures& pictures, const std::filesystem::path& origin);

    Image image;
    std::map<std::string, glm::ivec2> corners; ///< The bottom left of each picture.
};

} // namespace tarnwick
