#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/text.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Bundle;
class SpriteAtlas;

/// What a loaded ".ab" file becomes.
enum class ResourceType : std::uint8_t { Object, AssetBundle, SpriteAtlas };

/// When a file may be fetched.
enum class ResourceSaveLevel : std::uint8_t { InPackage, DownloadAtLoading, DownloadAtUse };

/// Where the next load reads a file from.
enum class LoadPathType : std::uint8_t {
    StreamingAssetsPath,
    PersistentDataPath,
    Web,
    WebDownload
};

/// The assets of a bundle that has been unpacked, by name.
using AssetMap = StringMap<Ref<Object>>;

using ResourceData =
    std::variant<std::monostate, std::string, Ref<Bundle>, AssetMap, Ref<SpriteAtlas>>;

/// One entry of the catalogue: a file, and its content while that is loaded.
struct ResourceConfig {
    std::string FullId() const { return id + extension; }

    /// Its name in the package.
    std::string ResPath() const { return path + FullId(); }

    /// Its name on the content server and in the data folder. A changed file never overwrites the
    /// old.
    std::string ResPathWithMd5() const { return path + id + "_" + hash + extension; }

    bool IsLoaded() const { return data.index() != 0; }

    /// Whether that many bytes, with that MD5, are this file.
    bool Matches(std::int64_t byteCount, std::string_view md5) const;

    // The lines that build tools write.
    std::string FullDataToString() const;
    std::string DataToString() const;
    std::string DataToEditMode() const;

    std::string id;
    std::string path; ///< Ends in "/", or is empty.
    std::string extension;
    ResourceType resType = ResourceType::Object;
    int priority = 0;
    std::int64_t size = 0; ///< Negative while the file is not on the device.
    std::string hash;
    ResourceSaveLevel resourceSaveLevel = ResourceSaveLevel::InPackage;
    bool isRemove = false;
    LoadPathType pathType = LoadPathType::StreamingAssetsPath;
    bool isSave = false; ///< The loader stores what it fetches.
    int errorNum = 0;    ///< Failed tries in this run.
    ResourceData data;
};

using ResourceEntry = std::shared_ptr<ResourceConfig>;

/// The entries of a catalogue text in the order of its lines, up to the first line of fewer than
/// four fields. A line is logged and skipped when it repeats an id, has a field that is not the
/// number it should be, or would name a file outside the content's folder.
std::vector<ResourceEntry> ParseCatalogue(std::string_view text);

} // namespace tarnwick
