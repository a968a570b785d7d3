#include "pack/bundle.h"

#include <set>

#include <fmt/format.h>

#include "base/codec/digest.h"
#include "base/error.h"
#include "base/files.h"
#include "base/zip.h"
#include "pack/convert/converters.h"
#include "pack/settings.h"

namespace tarnwick {

namespace {

constexpr std::string_view settingsFile = "bundle.json";

std::string ReadPath(const JsonValue& value) {
    const std::string& path = value.AsString();
    if (!StaysInsideFolder(path) || !(path.empty() || path.ends_with('/')) ||
        std::filesystem::path(path).lexically_normal().native() != path) {
        value.Fail("expected a folder inside the package, such as \"GameRes/\"");
    }
    return path;
}

void ApplySettings(const JsonValue& settings, PackedBundle& bundle) {
    AllowOnlyKeys(settings, {"type", "level", "views", "path"});
    PackedResource& resource = bundle.resource;
    if (const auto type = settings.Find("type")) {
        resource.type =
            PackedResource::Type(ReadChoice(*type, {"Object", "AssetBundle", "SpriteAtlas"}));
    }
    if (const auto level = settings.Find("level")) {
        resource.level = PackedResource::Level(
            ReadChoice(*level, {"InPackage", "DownloadAtLoading", "DownloadAtUse"}));
    }
    if (const auto views = settings.Find("views")) bundle.holdsViews = views->AsBool();

    const auto path = settings.Find("path");
    resource.path = path ? ReadPath(*path) : bundle.holdsViews ? "GameRes/UI/" : "GameRes/";
}

std::string ManifestEntry(const std::filesystem::path& folder, const FileSet& files) {
    std::set<std::string> names;
    for (const auto& [file, bytes] : files) names.insert(AssetNameOf(file));
    std::string entry = folder.filename();
    for (const std::string& name : names) {
        CheckListable(name, folder);
        entry += "," + name;
    }
    return entry;
}

std::string Zip(const FileSet& files, PackCache& cache) {
    std::string listing;
    for (const auto& [name, bytes] : files) listing += Md5Hex(bytes) + name + '/';
    return cache.Get("zip", listing, [&] { return MakeZip(files); });
}

} // namespace

PackedBundle PackBundle(const std::filesystem::path& folder, PackCache& cache) {
    if (!is_directory(folder)) throw Error("{}: a bundle is a folder", folder.native());
    auto sources = ListSources(folder);
    std::erase(sources, folder / settingsFile);
    const FileSet files = ConvertSources(sources, cache);

    const bool holdsSheet = std::ranges::any_of(
        sources, [](const auto& source) { return source.extension() == ".sheet"; });
    using enum PackedResource::Type;
    PackedBundle bundle;
    bundle.resource = {.id = folder.filename(),
                       .extension = ".ab",
                       .bytes = Zip(files, cache),
                       .type = holdsSheet ? SpriteAtlas : AssetBundle};
    bundle.manifestEntry = ManifestEntry(folder, files);
    ApplySettings(ReadOptionalJsonFile(folder / settingsFile), bundle);
    return bundle;
}

} // namespace tarnwick
