/*
 * Lists and reads folders and gathers files by name, for the converters and their callers.
 * ListFiles and ReadFolder build on ListFolder, so its order and the names it leaves out hold for
 * them as well.
 */
#include "pack/file_set.h"

#include <algorithm>

#include "base/error.h"
#include "base/files.h"

namespace tarnwick {

namespace fs = std::filesystem;

// The first file of a name stays, and a second one throws, blaming `origin`.
void AddFile(FileSet& files, const std::string& name, std::string bytes, const fs::path& origin) {
    if (!files.emplace(name, std::move(bytes)).second) {
        throw Error("{}: there is already a file named {}", origin.native(), name);
    }
}

std::vector<fs::path> ListFolder(const fs::path& folder) {
    std::vector<fs::path> paths;
    // A missing folder counts as empty; callers that need it to exist must check for themselves.
    if (!exists(folder)) return paths;
    for (const fs::path& path : fs::directory_iterator(folder)) {
        const std::string name = path.filename();
        // Leaves out hidden entries and editor backups. A folder named so is passed over with all
        // it holds.
        if (!name.starts_with('.') && !name.ends_with('~')) paths.push_back(path);
    }
    // The iterator's order is unspecified; sorting makes results repeatable.
    std::ranges::sort(paths);
    return paths;
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::path& path : ListFolder(folder)) {
        std::ranges::copy(is_directory(path) ? ListFiles(path) : std::vector{path},
                          std::back_inserter(files));
    }
    return files;
}

FileSet ReadFolder(const fs::path& folder) {
    FileSet files;
    for (const fs::path& file : ListFiles(folder)) {
        // The key is the path below `folder`, subfolders included.
        files[file.lexically_relative(folder)] = ReadWholeFile(file);
    }
    return files;
}

std::string AssetNameOf(const fs::path& file) {
    const std::string name = file.filename();
    // Cuts at the first dot: "hero.sheet" gives "hero", and "a.b.png" gives "a". Without a dot the
    // whole name is kept.
    return name.substr(0, name.find('.'));
}

} // namespace tarnwick
