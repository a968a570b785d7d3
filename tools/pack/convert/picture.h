#pragma once

#include <filesystem>

#include "base/image.h"
#include "pack/cache.h"

namespace tarnwick {

/// Reads a PNG or JPEG file, or draws an SVG file at the size it states.
Image LoadPicture(const std::filesystem::path& file, PackCache& cache);

/// The PNG of a picture that is going to be filtered when it is drawn.
std::string EncodeTexture(const Image& picture, PackCache& cache);

} // namespace tarnwick
