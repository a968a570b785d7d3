#pragma once

#include <string_view>

#include "base/image.h"

namespace tarnwick {

// The readers behind `Image::Decode`, on libraries made for bytes from outside. Each throws "not a
// PNG or JPEG picture" when the header cannot be read, the error of `Image` for a side longer than
// `Image::maxSide` before it takes any pixel memory, and "the picture is damaged" when the pixels
// cannot be read whole.

Image ReadPng(std::string_view bytes);

/// Greyscale and CMYK pictures come out as RGBA too.
Image ReadJpeg(std::string_view bytes);

namespace PictureErrors {
inline constexpr const char* noPicture = "not a PNG or JPEG picture";
inline constexpr const char* damaged = "the picture is damaged";
} // namespace PictureErrors

} // namespace tarnwick
