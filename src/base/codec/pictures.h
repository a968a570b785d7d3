#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/image.h"

namespace tarnwick {

// The readers behind `Image::Decode`, on libraries made for bytes from outside. Each throws the
// error of `Image` for a side longer than `Image::maxSide` before it takes any pixel memory. The
// PNG reader throws "not a PNG or JPEG picture" for a file without the PNG signature, and "damaged
// PNG picture: " with libpng's reason for any fault after it. The JPEG reader, given a file that
// begins as a JPEG does, throws "damaged JPEG picture: " with libjpeg's reason for any fault.

Image ReadPng(std::string_view bytes);

/// Greyscale and CMYK pictures come out as RGBA too.
Image ReadJpeg(std::string_view bytes);

/// Where each row of a file goes in `image`: a file's rows run from the top, an image's from the
/// bottom.
inline std::vector<std::uint8_t*> RowsFromTheTop(Image& image) {
    std::vector<std::uint8_t*> rows(image.height);
    for (int row = 0; row < image.height; ++row) rows[row] = &image.At(0, image.height - 1 - row).r;
    return rows;
}

namespace PictureErrors {
inline constexpr const char* noPicture = "not a PNG or JPEG picture";
inline constexpr const char* damagedPng = "damaged PNG picture";
inline constexpr const char* damagedJpeg = "damaged JPEG picture";
} // namespace PictureErrors

} // namespace tarnwick
