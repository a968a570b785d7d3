/*
 * Loads a folder of pictures and packs them into one image, keeping the place of each.
 * LoadPictures decodes the files in parallel and keys them by asset name; the Collage constructor
 * first finds a size that holds them and only then pastes. Both of its loops walk the same sorted
 * map, which is what ties each rectangle to its picture.
 */
#include "pack/convert/collage.h"

#include <stb_rect_pack.h>

#include "base/error.h"
#include "pack/convert/picture.h"
#include "pack/file_set.h"
#include "pack/parallel.h"

namespace tarnwick {

namespace {

/// Each picture's edge is repeated this far outward, so that filtering never reaches a neighbour.
constexpr int margin = 2;
constexpr int maxSide = 4096;

// With as many nodes as the target is wide, stb_rect_pack need not round widths up. It hands the
// rectangles back in the order given, and reports success only if all were placed.
bool TryToPlace(std::vector<stbrp_rect>& places, glm::ivec2 size) {
    std::vector<stbrp_node> nodes(size.x);
    stbrp_context context;
    stbrp_init_target(&context, size.x, size.y, nodes.data(), size.x);
    return stbrp_pack_rects(&context, places.data(), places.size());
}

void PasteWithMargin(Image& target, const Image& picture, glm::ivec2 corner) {
    for (int y = -margin; y < picture.height + margin; ++y) {
        for (int x = -margin; x < picture.width + margin; ++x) {
            target.At(corner.x + x, corner.y + y) =
                picture.At(Clamp(x, 0, picture.width - 1), Clamp(y, 0, picture.height - 1));
        }
    }
}

} // namespace

Pictures LoadPictures(const std::filesystem::path& folder, PackCache& cache) {
    // ListFiles gives an empty list for a missing folder, which would otherwise pass for one
    // without pictures.
    if (!is_directory(folder)) throw Error("{}: expected a folder of pictures", folder.native());
    auto files = ListFiles(folder);
    std::erase_if(files, [](const auto& file) { return file.extension() == ".json"; });
    auto images = MapInParallel(files, [&](const auto& file) { return LoadPicture(file, cache); });

    Pictures pictures;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!pictures.emplace(AssetNameOf(files[i]), std::move(images[i])).second) {
            throw Error("{}: there is already a picture of this name", files[i].native());
        }
    }
    return pictures;
}

Collage::Collage(const Pictures& pictures, const std::filesystem::path& origin) {
    std::vector<stbrp_rect> places;
    for (const auto& [name, picture] : pictures) {
        places.push_back({.w = picture.width + 2 * margin, .h = picture.height + 2 * margin});
    }
    glm::ivec2 size(16, 16);
    while (!TryToPlace(places, size)) {
        (size.x > size.y ? size.y : size.x) *= 2;
        // The sides double in turn: 16x16, 32x16, 32x32, 64x32. The width is never the smaller
        // one, so testing it bounds both.
        if (size.x > maxSide) {
            throw Error("{0}: the pictures do not fit into {1} x {1}", origin.native(), maxSide);
        }
    }

    image = Image(size.x, size.y);
    auto place = places.begin();
    for (const auto& [name, picture] : pictures) {
        // The rectangle includes the margin: one placed at (0, 0) has its picture at (2, 2).
        corners[name] = glm::ivec2(place->x, place->y) + margin;
        PasteWithMargin(image, picture, corners[name]);
        ++place;
    }
}

} // namespace tarnwick
