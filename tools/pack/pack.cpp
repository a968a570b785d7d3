/*
 * Builds the full package and server file sets in memory, then brings the two output folders into
 * line with them. Bundles and texts become one list of resources, which each set lays out in its
 * own way and joins with files read straight from the content folder. Publish then writes what
 * differs and deletes what a set lacks. The content is read and checked before the first Publish,
 * so a fault found there cannot leave an output folder half changed.
 */
#include "pack/pack.h"

#include <set>

#include "base/error.h"
#include "base/files.h"
#include "pack/bundle.h"
#include "pack/convert/converters.h"
#include "pack/parallel.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

// Links and ".." are resolved first, as far as the path exists, so `out` may still be missing. For
// /g/out against /g/content the relative path is ../out, which leads outside.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    return StaysInsideFolder(weakly_canonical(absolute(inner))
                                 .lexically_relative(weakly_canonical(absolute(outer)))
                                 .native());
}

/// Packing deletes what it does not know, and must never reach the sources with that.
void CheckFolders(const fs::path& content, const fs::path& out) {
    if (!is_directory(content)) throw Error("{} is not a folder", content.native());
    // Content may lie in `out` itself, beside the folders written: with `out` as /g, content in
    // /g/src passes, but /g/cdn/src is refused.
    if (IsWithin(out, content) || IsWithin(content, out / "package") ||
        IsWithin(content, out / "cdn")) {
        throw Error("packing into {} would overwrite {}", out.native(), content.native());
    }
}

PackedResource Text(std::string id, std::string path, std::string text) {
    return {std::move(id), std::move(path), ".txt", std::move(text)};
}

// Joins the entries of one kind in the order of the bundles: for a, b and c, where only b holds
// views, this gives "a;c" without views and "b" with them.
std::string Manifest(const std::vector<PackedBundle>& bundles, bool ofViews) {
    std::string text;
    for (const PackedBundle& bundle : bundles) {
        if (bundle.holdsViews == ofViews) text += (text.empty() ? "" : ";") + bundle.manifestEntry;
    }
    return text;
}

std::vector<PackedResource> PackResources(const fs::path& content, PackCache& cache) {
    // PackBundle runs on several threads that share the one cache. The results keep ListFolder's
    // order, so the manifests do not depend on which bundle is done first.
    auto bundles = MapInParallel(ListFolder(content / "bundles"),
                                 [&](const fs::path& folder) { return PackBundle(folder, cache); });
    std::vector<PackedResource> resources = {
        Text("ResGroup", "", ReadWholeFile(content / "package/ResGroup.txt")),
        Text("Manifest", "", Manifest(bundles, false)),
        Text("UIManifest", "", Manifest(bundles, true))};
    for (const fs::path& file : ListFiles(content / "texts")) {
        // The subfolder is not kept: texts/a/Hero.txt and texts/b/Hero.json both get the id Hero,
        // and the check below refuses the second.
        resources.push_back(Text(AssetNameOf(file), "GameRes/", ReadWholeFile(file)));
    }
    for (PackedBundle& bundle : bundles) resources.push_back(std::move(bundle.resource));

    // The client makes entries of its own for these while it starts.
    std::set<std::string> ids = {"GameConfig", "Version", "Resource", "ResourceFull"};
    for (const PackedResource& resource : resources) {
        CheckListable(resource.path + resource.id, content);
        // Ids are compared without their path, so a text and a bundle cannot share one either.
        if (!ids.insert(resource.id).second) {
            throw Error("{}: the id {} is taken", content.native(), resource.id);
        }
    }
    return resources;
}

FileSet PackageFiles(const fs::path& content, const std::vector<PackedResource>& resources,
                     PackCache& cache) {
    FileSet files = LayOutForPackage(resources);
    for (auto& [name, bytes] : ReadFolder(content / "package")) {
        // ResGroup.txt already travels as a resource, made in PackResources.
        if (name != "ResGroup.txt") AddFile(files, name, std::move(bytes), content / "package");
    }
    const fs::path builtin = content / "builtin";
    for (auto& [name, bytes] : ConvertSources(ListSources(builtin), cache, builtin)) {
        AddFile(files, "Builtin/" + name, std::move(bytes), builtin);
    }
    return files;
}

FileSet ServerFiles(const fs::path& content, const std::vector<PackedResource>& resources) {
    FileSet files = LayOutForServer(resources);
    for (auto& [name, bytes] : ReadFolder(content / "server")) {
        AddFile(files, name, std::move(bytes), content / "server");
    }
    files.emplace("Version.txt", ReadWholeFile(content / "package/Version.txt"));
    return files;
}

void RemoveStale(const fs::path& root, const fs::path& folder, const FileSet& files,
                 PackReport& report) {
    for (const fs::path& path : ListFolder(folder)) {
        // symlink_status does not follow links, so a link to a folder counts as a file here and
        // nothing behind it is deleted.
        if (is_directory(symlink_status(path))) {
            RemoveStale(root, path, files, report);
            // ListFolder passes over hidden files, so a folder that still holds one is not empty
            // and stays.
            if (fs::is_empty(path)) remove(path);
        } else if (!files.contains(path.lexically_relative(root))) {
            // The set's names start below `root`, not `folder`: out/package/Builtin/x.png is
            // looked up as Builtin/x.png.
            report.removed += remove(path);
        }
    }
}

void Publish(const FileSet& files, const fs::path& folder, PackReport& report) {
    const auto write = [&](const std::string& name, const std::string& bytes) {
        // Equal files are not rewritten and do not count, so a second run on the same content can
        // report 0 written.
        if (exists(folder / name) && ReadWholeFile(folder / name) == bytes) return;
        WriteWholeFile(folder / name, bytes);
        ++report.written;
    };
    // A running server must not name a catalogue before all of its files are there.
    for (const bool isLast : {false, true}) {
        for (const auto& [name, bytes] : files) {
            if ((name == catalogueNameFile) == isLast) write(name, bytes);
        }
    }
    // Stale files go last, so those the old catalogue names stay until the new one is in place.
    RemoveStale(folder, folder, files, report);
}

} // namespace

PackReport Pack(const fs::path& content, const fs::path& out) {
    CheckFolders(content, out);
    // The cache lies beside package/ and cdn/, out of RemoveStale's reach.
    PackCache cache(out / ".pack-cache");
    const std::vector<PackedResource> resources = PackResources(content, cache);
    const FileSet package = PackageFiles(content, resources, cache);
    const FileSet server = ServerFiles(content, resources);

    PackReport report;
    Publish(package, out / "package", report);
    Publish(server, out / "cdn/and", report);
    // This has to follow both users of the cache, PackResources and PackageFiles. A run that
    // throws never gets here and drops nothing.
    cache.DropUnused();
    return report;
}

} // namespace tarnwick
