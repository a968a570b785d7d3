#include <nlohmann/json.hpp>

#include "pack/convert/collage.h"
#include "pack/convert/converters.h"
#include "pack/convert/picture.h"
#include "pack/settings.h"

namespace tarnwick {

namespace {

using Json = nlohmann::ordered_json;

/// Left, bottom, right, top.
using Border = std::array<int, 4>;

Border ReadBorder(const JsonValue& value, const Image& picture) {
    const std::vector<JsonValue> sides = value.Items();
    Border border{};
    if (sides.size() != border.size()) value.Fail("expected [left, bottom, right, top]");
    for (std::size_t i = 0; i < sides.size(); ++i) {
        border[i] = ReadNumber(sides[i], 0, Image::maxSide);
    }
    if (border[0] + border[2] > picture.width || border[1] + border[3] > picture.height) {
        value.Fail("the borders overlap");
    }
    return border;
}

std::map<std::string, Border> ReadBorders(const JsonValue& settings, const Pictures& pictures) {
    AllowOnlyKeys(settings, {"borders"});
    std::map<std::string, Border> borders;
    if (const auto listed = settings.Find("borders")) {
        for (const auto& [name, value] : listed->Members()) {
            if (!pictures.contains(name)) value.Fail("there is no picture of this name");
            borders[name] = ReadBorder(value, pictures.at(name));
        }
    }
    return borders;
}

} // namespace

FileSet ConvertAtlas(const std::filesystem::path& source, PackCache& cache) {
    const Pictures pictures = LoadPictures(source, cache);
    auto borders = ReadBorders(ReadOptionalJsonFile(source / "atlas.json"), pictures);
    const Collage collage(pictures, source);

    Json sprites = Json::array();
    for (const auto& [name, picture] : pictures) {
        sprites.push_back({{"name", name},
                           {"x", collage.corners.at(name).x},
                           {"y", collage.corners.at(name).y},
                           {"width", picture.width},
                           {"height", picture.height},
                           {"border", borders[name]}});
    }
    const std::string name = AssetNameOf(source);
    Json atlas = {{"type", "Template"}};
    atlas["components"]["Atlas"] = {{"texture", name}, {"sprites", sprites}};
    return {{name + ".png", EncodeTexture(collage.image, cache)}, {name + ".json", atlas.dump()}};
}

} // namespace tarnwick
