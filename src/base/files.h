#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick {

// Bytes travel as `std::string`, as they do in Lua and protobuf. A failure here throws an `Error`
// that names the file.

std::string ReadWholeFile(const std::filesystem::path& path);

/// Makes the folder if need be, and replaces the file whole or not at all.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether `relative`, joined to any folder, names something inside that folder.
bool StaysInsideFolder(std::string_view relative);

/// A file that is written beside its final name and takes that name only on `Commit`. Dropped
/// before then, it leaves nothing behind.
class StagedFile {
public:
    /// Ends the name of a file in the making. Only a killed process leaves one.
    static constexpr std::string_view suffix = ".part";

    /// Deletes what killed writers of that file have left. No writer of it may be at work.
    static void RemoveLeftovers(const std::filesystem::path& finalPath);

    explicit StagedFile(std::filesystem::path finalPath);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    void Write(std::string_view bytes);
    void Commit();

private:
    std::filesystem::path finalPath;
    std::string stagedPath;
    std::FILE* file = nullptr;
};

} // namespace tarnwick
