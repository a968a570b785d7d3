/*
 * Reads files whole and writes them by way of a staged neighbour. `StagedFile` opens the
 * neighbour, `Write` fills it, and `Commit` closes it and renames it over the final name. Until
 * the rename succeeds, the destructor deletes the staged file, so an exception on the way leaves
 * the old file as it was.
 */
#include "base/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <utility>

#include <unistd.h>

#include "base/error.h"
#include "base/text.h"

namespace tarnwick {

namespace {

// The default is evaluated at the call, so `errno` is taken before building the message can change
// it.
[[noreturn]] void Fail(std::string_view verb, const std::filesystem::path& path, int code = errno) {
    throw Error("cannot {} {}: {}", verb, path.string(), std::generic_category().message(code));
}

} // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::error_code failure;
    const std::uintmax_t size = file_size(path, failure);
    if (failure) Fail("read", path, failure.value());
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"),
                                                               std::fclose);
    if (!file) Fail("read", path);

    std::string bytes(size, '\0');
    // The file may have shrunk since its size was asked, so the text is cut to what was read.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) Fail("read", path);
    return bytes;
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    StagedFile file(path);
    file.Write(bytes);
    file.Commit();
}

bool StaysInsideFolder(std::string_view relative) {
    if (relative.starts_with('/')) return false;
    // The length is given because the literal holds a NUL, which would otherwise end it. A NUL in
    // a name would cut the path short in C calls.
    if (relative.find_first_of(std::string_view("\\\0", 2)) != relative.npos) return false;
    // Only a whole part counts: "a/../b" is refused, "a..b" is not.
    return std::ranges::count(Split(relative, '/'), "..") == 0;
}

void StagedFile::RemoveLeftovers(const std::filesystem::path& finalPath) {
    const std::string start = finalPath.filename().string() + ".";
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(finalPath.parent_path(), ignored)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(start) && name.ends_with(suffix)) remove(entry.path(), ignored);
    }
}

StagedFile::StagedFile(std::filesystem::path path) : finalPath(std::move(path)) {
    // Two writers of one file must not share a staged name: a cancelled one would delete the
    // other's.
    static std::atomic<unsigned> serial;
    // For example "save.dat.812-3.part": the process number separates processes, the serial the
    // writers within one.
    stagedPath = fmt::format("{}.{}-{}{}", finalPath.string(), getpid(), ++serial, suffix);

    std::error_code failure;
    if (finalPath.has_parent_path()) create_directories(finalPath.parent_path(), failure);
    if (failure) Fail("write", finalPath, failure.value());
    file = std::fopen(stagedPath.c_str(), "wbe");
    if (!file) Fail("write", finalPath);
}

StagedFile::~StagedFile() {
    if (file) std::fclose(file);
    // Empty after a successful `Commit`, when there is nothing left to delete.
    if (!stagedPath.empty()) std::remove(stagedPath.c_str());
}

// Must not follow `Commit`, which leaves `file` null.
void StagedFile::Write(std::string_view bytes) {
    if (bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) Fail("write", finalPath);
}

void StagedFile::Commit() {
    // `file` is cleared first, since a stream may not be closed twice even when closing fails.
    // Closing flushes the buffer, so a full disk shows up before the old file is replaced.
    if (std::fclose(std::exchange(file, nullptr)) != 0) Fail("write", finalPath);
    if (std::rename(stagedPath.c_str(), finalPath.c_str()) != 0) Fail("replace", finalPath);
    stagedPath.clear();
}

} // namespace tarnwick
