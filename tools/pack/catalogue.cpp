#include "pack/catalogue.h"

#include "base/codec/digest.h"
#include "base/error.h"

namespace tarnwick {

namespace {

using Level = PackedResource::Level;

std::string LineStart(const PackedResource& resource) {
    return fmt::format("{}\t{}\t{}\t{}", resource.id, resource.path.empty() ? "./" : resource.path,
                       resource.extension, static_cast<int>(resource.type));
}

std::string ShortLine(const PackedResource& resource, Level level) {
    return fmt::format("{}\t{}\n", LineStart(resource), static_cast<int>(level));
}

std::string FullLine(const PackedResource& resource, std::string_view hash, Level level) {
    return fmt::format("{}\t{}\t{}\t{}\n", LineStart(resource), resource.bytes.size(), hash,
                       static_cast<int>(level));
}

} // namespace

FileSet LayOutForPackage(const std::vector<PackedResource>& resources) {
    FileSet files = {{"Resource.txt", ""}, {"ResourceFull.txt", ""}};
    for (const PackedResource& resource : resources) {
        if (resource.level == Level::DownloadAtUse) continue;
        AddFile(files, resource.path + resource.id + resource.extension, resource.bytes,
                resource.id);
        files["Resource.txt"] += ShortLine(resource, Level::InPackage);
        files["ResourceFull.txt"] += FullLine(resource, Md5Hex(resource.bytes), Level::InPackage);
    }
    return files;
}

FileSet LayOutForServer(const std::vector<PackedResource>& resources) {
    FileSet files;
    std::string catalogue;
    for (const PackedResource& resource : resources) {
        const std::string hash = Md5Hex(resource.bytes);
        files[resource.path + resource.id + "_" + hash + resource.extension] = resource.bytes;
        catalogue += FullLine(resource, hash, resource.level);
    }
    const std::string hash = Md5Hex(catalogue);
    files["ResourceFull_" + hash + ".txt"] = catalogue;
    files.emplace(catalogueNameFile, hash);
    return files;
}

void CheckListable(std::string_view name, const std::filesystem::path& origin) {
    if (name.find_first_of(",;?#%\\\t\r\n") != name.npos) {
        throw Error("{}: \"{}\" may not hold a tab, a line break or any of , ; ? # % \\",
                    origin.native(), name);
    }
}

} // namespace tarnwick
