#pragma once

#include <string>
#include <vector>

#include "pack/file_set.h"

namespace tarnwick {

/// One file that the client loads by id.
struct PackedResource {
    /// What a bundle becomes when it is loaded. The numbers are those of the catalogue.
    enum class Type { Object, AssetBundle, SpriteAtlas };
    enum class Level { InPackage, DownloadAtLoading, DownloadAtUse };

    std::string id;
    std::string path; ///< Empty, or ends with "/".
    std::string extension;
    std::string bytes;
    Type type = Type::Object;

    /// As the server lists it. Only what is fetched at use stays out of the package.
    Level level = Level::DownloadAtLoading;
};

/// Names the server's current catalogue, and so makes a new version visible.
inline constexpr std::string_view catalogueNameFile = "ResourceMd5.txt";

/// The shipped resources under their plain names, with "Resource.txt" and "ResourceFull.txt".
FileSet LayOutForPackage(const std::vector<PackedResource>& resources);

/// All resources and their catalogue with the MD5 in their names, and `catalogueNameFile`.
FileSet LayOutForServer(const std::vector<PackedResource>& resources);

/// Throws, blaming `origin`, for a name that would break a catalogue or a manifest.
void CheckListable(std::string_view name, const std::filesystem::path& origin);

} // namespace tarnwick
