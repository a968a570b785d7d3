#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarnwick {

/// The bytes of files, by their path below some folder.
using FileSet = std::map<std::string, std::string>;

/// Throws when the name is taken, and blames `origin`.
void AddFile(FileSet& files, const std::string& name, std::string bytes,
             const std::filesystem::path& origin);

/// What lies directly in `folder`, by name, less hidden files and editors' backups. A folder that
/// does not exist is empty.
std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);

/// The same for the files at any depth.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

FileSet ReadFolder(const std::filesystem::path& folder);

/// The file's name up to the first dot.
std::string AssetNameOf(const std::filesystem::path& file);

} // namespace tarnwick
