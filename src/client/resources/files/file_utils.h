#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {
class LuaManager;
}

namespace tarnwick::FileUtils {

// The client's paths and files. A failure is logged as an error and gives false, nothing or "".

/// The root of the content server, ending in "/". Empty until the version file has been read.
std::string& WebPath();
std::string GetWebPath(std::string_view fileName);

/// With the time as a query, so that no cache answers.
std::string GetWebPathWithTime(std::string_view fileName);

/// In the package folder, which is a plain folder whatever `isWWW` says.
std::string StreamingAssetsPath(std::string_view fileName, bool isWWW = false);

/// In the data folder; with `isWWW` as an address for a web request.
std::string PersistentDataPath(std::string_view fileName, bool isWWW = false);

bool Exists(const std::string& path);

/// Makes the folder that `path` lies in.
void CheckDirectory(const std::string& path);

/// Replaces the file whole or not at all.
bool WriteFile(const std::string& path, std::string_view bytes);

/// Appends.
bool WriteStringFile(const std::string& path, std::string_view text);

// A missing file is no failure.
std::string ReadFile(const std::string& path);
void ReadFile(const std::string& path, std::vector<std::string>& lines);
std::optional<std::string> ReadFileBytes(const std::string& path);
std::optional<std::string> ReadStringFileBytesRemoveBOM(const std::string& path);
bool CopyFile(const std::string& source, const std::string& dest);
std::int64_t GetFileSize(const std::string& path);
void DeleteFile(const std::string& path);
void DeleteDirectory(const std::string& path);

/// Every file below `folder` whose extension, in lower case, occurs in the text `include` (or that
/// is empty) and not in `exclude`.
std::vector<std::string> GetFiles(const std::string& folder, std::string_view include,
                                  std::string_view exclude);

/// Appends every folder below `path`.
void AddPath(std::vector<std::string>& list, const std::string& path);

/// Gives the host the folders of loose script files, for working on the scripts without packing.
void AddLuaSearchFile(LuaManager& manager);

} // namespace tarnwick::FileUtils
