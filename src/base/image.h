#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace tarnwick {

/// Pixels in memory. Like the screen, an image starts at its bottom left.
struct Image {
    /// Pictures come from outside too, and a few bytes of header can ask for gigabytes.
    static constexpr int maxSide = 8192;

    Image() = default;
    Image(int width, int height, Color32 fill = {});

    /// Reads PNG or JPEG. Throws for other bytes, and for a side longer than `maxSide`.
    static Image Decode(std::string_view bytes);
    std::string EncodePng() const;

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Copies `source` with its corner at (x, y). What falls outside is left out.
    void Paste(const Image& source, int x, int y);

    bool operator==(const Image&) const = default;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

} // namespace tarnwick
