/*
 * Turns a folder of pictures, with an optional sheet.json, into one texture and a config.json that
 * describes it. ReadAnimations comes first, since cutting strips changes the set of pictures. What
 * is left is trimmed to its visible part, packed by Collage and listed as sprites. The maps of
 * pictures, areas and corners share their names as keys, and these names are also what the
 * animations refer to.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "pack/convert/collage.h"
#include "pack/convert/converters.h"
#include "pack/convert/picture.h"
#include "pack/settings.h"

namespace tarnwick {

namespace {

using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

// `corner` is the lowest x and y that belong to the area.
struct Area {
    glm::ivec2 corner;
    glm::ivec2 size;
};

Image Crop(const Image& picture, Area area) {
    Image part(area.size.x, area.size.y);
    // Pasting at the negated corner brings that corner to (0, 0) of the part.
    part.Paste(picture, -area.corner.x, -area.corner.y);
    return part;
}

/// An empty picture keeps one pixel, since pivots are fractions of the size.
Area VisibleArea(const Image& picture) {
    // Starting beyond opposite ends lets the first visible pixel set both. If none is found, `max`
    // stays at -1, which the return statement tests.
    glm::ivec2 min(picture.width, picture.height);
    glm::ivec2 max(-1, -1);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    // `max` is itself visible, hence the 1: columns 3 to 5 are 3 wide.
    return max.x < 0 ? Area{{0, 0}, {1, 1}} : Area{min, max - min + 1};
}

/// Replaces the picture `name` by its frames, "name_0" and on.
Names CutStrip(const std::string& name, const JsonValue& frameCount, Pictures& pictures) {
    // Taking the strip out keeps it from being packed beside its own frames. `entry` owns the
    // image from here on, so it must outlive `strip`.
    const auto entry = pictures.extract(name);
    if (!entry) frameCount.Fail(fmt::format("there is no picture named {}", name));
    const Image& strip = entry.mapped();
    // At most one frame for each pixel of width, so that no frame is empty. A strip 96 wide with 4
    // frames is cut at 0, 24, 48 and 72.
    const int count = ReadNumber(frameCount, 1, strip.width);
    if (strip.width % count != 0) {
        frameCount.Fail(fmt::format("{} pixels do not make {} equal frames", strip.width, count));
    }

    const glm::ivec2 size(strip.width / count, strip.height);
    Names frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(fmt::format("{}_{}", name, i));
        if (!pictures.emplace(frames.back(), Crop(strip, {{i * size.x, 0}, size})).second) {
            frameCount.Fail(fmt::format("there is already a picture named {}", frames.back()));
        }
    }
    return frames;
}

Names ReadFrames(const JsonValue& list, const Pictures& pictures) {
    Names frames;
    for (const JsonValue& frame : list.Items()) {
        if (!pictures.contains(frame.AsString())) frame.Fail("there is no picture of this name");
        frames.push_back(frame.AsString());
    }
    if (frames.empty()) list.Fail("expected at least one frame");
    return frames;
}

Json ReadAnimations(const JsonValue& settings, Pictures& pictures) {
    AllowOnlyKeys(settings, {"animations"});
    Json animations = Json::array();
    const auto listed = settings.Find("animations");
    if (!listed) return animations;

    for (const auto& [name, animation] : listed->Members()) {
        AllowOnlyKeys(animation, {"frameRate", "strip", "frames"});
        const auto strip = animation.Find("strip");
        // The strip is cut before "frames" is read, so that the list can name the new pictures. A
        // strip "walk" of 3 with the frames walk_0, walk_1, walk_2, walk_1 plays 4 frames; without
        // a list, the cuts play once in order.
        Names frames = strip ? CutStrip(name, *strip, pictures) : Names();
        if (!strip || animation.Find("frames"))
            frames = ReadFrames(animation.At("frames"), pictures);
        animations.push_back({{"name", name},
                              {"totalFrame", frames.size()},
                              {"frameRate", int(ReadNumber(animation.At("frameRate"), 1, 1000))},
                              {"frames", frames}});
    }
    return animations;
}

} // namespace

FileSet ConvertSheet(const std::filesystem::path& source, PackCache& cache) {
    Pictures pictures = LoadPictures(source, cache);
    const Json animations = ReadAnimations(ReadOptionalJsonFile(source / "sheet.json"), pictures);

    std::map<std::string, Area> areas;
    // Kept apart from `pictures`, whose full sizes are still needed for the sprites.
    Pictures trimmed;
    for (const auto& [name, picture] : pictures) {
        areas[name] = VisibleArea(picture);
        trimmed[name] = Crop(picture, areas[name]);
    }
    const Collage collage(trimmed, source);

    Json sprites = Json::array();
    for (const auto& [name, area] : areas) {
        // A 64x64 picture visible from (10, 4) to (29, 33) gets w 20 and h 30, ox 10 and oy 4, sw
        // and sh 64. Here x and y are its corner in the collage, margin left out.
        sprites.push_back({{"name", name},
                           {"x", collage.corners.at(name).x},
                           {"y", collage.corners.at(name).y},
                           {"w", area.size.x},
                           {"h", area.size.y},
                           {"ox", area.corner.x},
                           {"oy", area.corner.y},
                           {"sw", pictures[name].width},
                           {"sh", pictures[name].height}});
    }
    const std::string name = AssetNameOf(source);
    const Json config = {{"type", "SpriteAtlas"},
                         {"name", name},
                         {"texture", name},
                         {"datas", sprites},
                         {"animations", animations}};
    // The second name is the same for each sheet, so AddFile refuses two sheets whose results land
    // in one folder.
    return {{name + ".png", EncodeTexture(collage.image, cache)}, {"config.json", config.dump()}};
}

} // namespace tarnwick
