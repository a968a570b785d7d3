/*
 * Builds pixel images, decodes them from PNG or JPEG bytes, encodes them as PNG and copies one
 * into another. Decoding chooses a reader by the leading bytes alone. Rows are stored bottom first
 * while PNG starts at the top, so encoding has to flip them.
 */
#include "base/image.h"

#include <stb_image_write.h>

#include "base/codec/pictures.h"
#include "base/error.h"

namespace tarnwick {

namespace {
constexpr int channels = 4;
}

Image::Image(int width, int height, Color32 fill) : width(width), height(height) {
    if (width < 0 || height < 0 || width > maxSide || height > maxSide) {
        throw Error("a picture cannot be {} x {} pixels", width, height);
    }
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return ReadPng(bytes);
    if (bytes.starts_with("\xFF\xD8\xFF")) return ReadJpeg(bytes);
    throw Error(PictureErrors::noPicture);
}

std::string Image::EncodePng() const {
    if (pixels.empty()) throw Error("a picture without pixels cannot be encoded");
    const auto append = [](void* png, void* data, int size) {
        static_cast<std::string*>(png)->append(static_cast<const char*>(data), size);
    };
    std::string png;
    // The last stored row is the top one, and the negative stride walks down from it: a 3 x 2
    // picture starts at pixel 3 and steps -12 bytes per row.
    const Color32* topRow = &pixels[pixels.size() - width];
    if (!stbi_write_png_to_func(append, &png, width, height, channels, topRow, -width * channels)) {
        throw Error("the picture cannot be encoded");
    }
    return png;
}

void Image::Paste(const Image& source, int x, int y) {
    // A source 4 wide pasted at x = -1 gives left 0 and right 3, so each row copies three pixels
    // from source column 1.
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        const std::size_t from = static_cast<std::size_t>(row - y) * source.width + (left - x);
        std::copy_n(&source.pixels[from], right - left, &At(left, row));
    }
}

} // namespace tarnwick
