/*
 * Decodes pictures, draws SVG files and encodes textures as PNG. LoadPicture gives plain pixels,
 * and EncodeTexture gives invisible pixels the colour of a neighbour before encoding; ConvertSvg
 * is one after the other. Drawing and encoding go through the cache, keyed by the bytes they start
 * from.
 */
#include "pack/convert/picture.h"

#include "base/error.h"
#include "base/files.h"
#include "pack/convert/converters.h"
#include "pack/process.h"

namespace tarnwick {

namespace {

Color32 MostOpaqueAround(const Image& picture, int x, int y) {
    Color32 best;
    for (int v = std::max(y - 1, 0); v <= std::min(y + 1, picture.height - 1); ++v) {
        for (int u = std::max(x - 1, 0); u <= std::min(x + 1, picture.width - 1); ++u) {
            // Being strict, the comparison lets the first of equally opaque pixels win and never
            // picks an invisible one.
            if (picture.At(u, v).a > best.a) best = picture.At(u, v);
        }
    }
    return best;
}

/// Filtering mixes in the colour of invisible pixels too. Left black, they would outline each
/// shape.
Image WithColorsBled(Image picture) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a > 0) continue;
            const Color32 near = MostOpaqueAround(picture, x, y);
            // The alpha stays 0, so a pixel filled here is not a source for the next, and colour
            // spreads by one pixel only although the picture is changed in place.
            picture.At(x, y) = {near.r, near.g, near.b, 0};
        }
    }
    return picture;
}

} // namespace

Image LoadPicture(const std::filesystem::path& file, PackCache& cache) {
    const std::string bytes = ReadWholeFile(file);
    try {
        if (file.extension() != ".svg") return Image::Decode(bytes);
        // Fed through its input, the drawing cannot refer to files that the cache knows nothing of.
        return Image::Decode(
            cache.Get("svg", bytes, [&] { return RunProgram({"rsvg-convert"}, bytes); }));
    } catch (const Error& failure) {
        throw Error("{}: {}", file.native(), failure.what());
    }
}

std::string EncodeTexture(const Image& picture, PackCache& cache) {
    const std::string_view pixels(reinterpret_cast<const char*>(picture.pixels.data()),
                                  picture.pixels.size() * sizeof(Color32));
    // The width is part of the key because the pixels alone do not tell the shape: the same 16
    // pixels could be 2x8 or 4x4. The height follows from the two.
    return cache.Get(fmt::format("png{}", picture.width), pixels,
                     [&] { return WithColorsBled(picture).EncodePng(); });
}

FileSet ConvertSvg(const std::filesystem::path& source, PackCache& cache) {
    return {{source.filename().replace_extension(".png"),
             EncodeTexture(LoadPicture(source, cache), cache)}};
}

} // namespace tarnwick
