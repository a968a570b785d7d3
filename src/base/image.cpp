#include "base/image.h"

#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "base/error.h"

namespace tarnwick {

namespace {

constexpr int channels = 4;

/// stb reads many more formats, and is least hardened in the ones that nobody sends us.
bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF");
}

} // namespace

Image::Image(int width, int height, Color32 fill) : width(width), height(height) {
    if (width < 0 || height < 0 || width > maxSide || height > maxSide) {
        throw Error("a picture cannot be {} x {} pixels", width, height);
    }
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = TruncateToInt(bytes.size());
    int width = 0;
    int height = 0;
    if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(data, size, &width, &height, nullptr)) {
        throw Error("not a PNG or JPEG picture");
    }
    Image image(width, height);

    const std::unique_ptr<stbi_uc, void (*)(void*)> topDown(
        stbi_load_from_memory(data, size, &width, &height, nullptr, channels), stbi_image_free);
    if (!topDown || width != image.width || height != image.height) {
        throw Error("the picture is damaged");
    }
    const std::size_t rowSize = static_cast<std::size_t>(width) * channels;
    for (int y = 0; y < height; ++y) {
        std::memcpy(&image.At(0, y).r, topDown.get() + (height - 1 - y) * rowSize, rowSize);
    }
    return image;
}

std::string Image::EncodePng() const {
    if (pixels.empty()) throw Error("a picture without pixels cannot be encoded");
    const auto append = [](void* png, void* data, int size) {
        static_cast<std::string*>(png)->append(static_cast<const char*>(data), size);
    };
    std::string png;
    const Color32* topRow = &pixels[pixels.size() - width];
    if (!stbi_write_png_to_func(append, &png, width, height, channels, topRow, -width * channels)) {
        throw Error("the picture cannot be encoded");
    }
    return png;
}

void Image::Paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        const std::size_t from = static_cast<std::size_t>(row - y) * source.width + (left - x);
        std::copy_n(&source.pixels[from], right - left, &At(left, row));
    }
}

} // namespace tarnwick
