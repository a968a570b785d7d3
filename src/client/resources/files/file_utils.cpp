/*
 * Builds the client's paths and does its file work, turning exceptions into log lines and plain
 * results. Reading, writing, copying and deleting run inside Attempt, so a caller sees false or an
 * empty value instead of a throw. The readers are layered: text comes from the bytes with the mark
 * removed, and the bytes are read once the file is known to exist. Folder walks share one sorted
 * listing, from which the script search folders are also built.
 */
#include "client/resources/files/file_utils.h"

#include <fstream>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "client/core/text/dates.h"
#include "client/core/utils/log.h"
#include "client/scripting/lua_manager.h"
#include "engine/loop/application.h"

namespace tarnwick::FileUtils {

namespace {

namespace fs = std::filesystem;

struct ContentServer : Single<ContentServer> {
    std::string root;
};

template <class Action>
bool Attempt(Action action) {
    // Catches what derives from std::exception. Whatever the action did before it threw stays
    // done: List, for one, returns the entries gathered so far.
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        GameUtils::LogError(failure.what());
        return false;
    }
}

/// In order of name, so that every machine lists alike.
std::vector<fs::path> List(const fs::path& folder, fs::file_type type) {
    std::vector<fs::path> paths;
    Attempt([&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.status().type() == type) paths.push_back(entry.path());
        }
    });
    std::ranges::sort(paths);
    return paths;
}

} // namespace

std::string& WebPath() {
    return ContentServer::Instance().root;
}

std::string GetWebPath(std::string_view fileName) {
    return WebPath() + std::string(fileName);
}

std::string GetWebPathWithTime(std::string_view fileName) {
    return GetWebPath(fileName) + "?t=" + GameUtils::GetDateString();
}

std::string StreamingAssetsPath(std::string_view fileName, bool) {
    return fmt::format("{}/{}", Application::Instance().PackageFolder().string(), fileName);
}

std::string PersistentDataPath(std::string_view fileName, bool isWWW) {
    return fmt::format("{}{}/{}", isWWW ? "file://" : "",
                       Application::Instance().DataFolder().string(), fileName);
}

bool Exists(const std::string& path) {
    // The overload with an error code does not throw; a failed query gives false and logs nothing.
    // A folder gives false too.
    std::error_code isUnknown;
    return fs::is_regular_file(path, isUnknown);
}

void CheckDirectory(const std::string& path) {
    Attempt([&] { fs::create_directories(fs::absolute(path).parent_path()); });
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    return Attempt([&] { WriteWholeFile(path, bytes); });
}

bool WriteStringFile(const std::string& path, std::string_view text) {
    return Attempt([&] {
        fs::create_directories(fs::absolute(path).parent_path());
        std::ofstream file(path, std::ios::app | std::ios::binary);
        // The stream buffers, so without the flush a failed write could show up only on closing,
        // after this test.
        if (!(file << text << std::flush)) throw Error("cannot append to {}", path);
    });
}

std::string ReadFile(const std::string& path) {
    return ReadStringFileBytesRemoveBOM(path).value_or("");
}

void ReadFile(const std::string& path, std::vector<std::string>& lines) {
    // The order matters: with single carriage returns replaced first, a CR LF pair would become
    // two line ends and add a blank line.
    const std::string text = ReplaceAll(ReplaceAll(ReadFile(path), "\r\n", "\n"), "\r", "\n");
    std::vector<std::string_view> pieces = Split(text, '\n');
    // A closing line end leaves an empty last piece, which is not a line. The rest is appended to
    // what the caller's list already holds.
    if (pieces.back().empty()) pieces.pop_back();
    for (std::string_view line : pieces) lines.emplace_back(line);
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::optional<std::string> bytes;
    if (Exists(path)) Attempt([&] { bytes = ReadWholeFile(path); });
    return bytes;
}

std::optional<std::string> ReadStringFileBytesRemoveBOM(const std::string& path) {
    std::optional<std::string> bytes = ReadFileBytes(path);
    // The mark's length is the difference in size: if 7 of 10 bytes remain, the first 3 are
    // erased.
    if (bytes) bytes->erase(0, bytes->size() - WithoutByteOrderMark(*bytes).size());
    return bytes;
}

bool CopyFile(const std::string& source, const std::string& dest) {
    // A missing source counts as success and leaves the destination as it was.
    return !Exists(source) || Attempt([&] { WriteWholeFile(dest, ReadWholeFile(source)); });
}

std::int64_t GetFileSize(const std::string& path) {
    std::int64_t size = 0;
    if (Exists(path)) Attempt([&] { size = fs::file_size(path); });
    return size;
}

void DeleteFile(const std::string& path) {
    if (Exists(path)) Attempt([&] { fs::remove(path); });
}

void DeleteDirectory(const std::string& path) {
    Attempt([&] {
        if (fs::is_directory(path)) fs::remove_all(path);
    });
}

std::vector<std::string> GetFiles(const std::string& folder, std::string_view include,
                                  std::string_view exclude) {
    std::vector<std::string> files;
    // A stack in place of recursion. Subfolders go in by name and come off the end, so of a and b,
    // b is searched first.
    for (std::vector<fs::path> folders{folder}; !folders.empty();) {
        const fs::path current = folders.back();
        folders.pop_back();
        std::ranges::copy(List(current, fs::file_type::directory), std::back_inserter(folders));
        for (const fs::path& file : List(current, fs::file_type::regular)) {
            const std::string extension = ToLowerAscii(file.extension().string());
            const auto occursIn = [&](std::string_view text) {
                // The filter is one text, not a list: .lua.txt matches both .lua and .txt. It is
                // not lowered here, so it must come in lower case.
                return !text.empty() && text.find(extension) != text.npos;
            };
            if ((include.empty() || occursIn(include)) && !occursIn(exclude)) files.push_back(file);
        }
    }
    return files;
}

void AddPath(std::vector<std::string>& list, const std::string& path) {
    for (const fs::path& folder : List(path, fs::file_type::directory)) {
        list.push_back(ReplaceAll(folder.string(), "\\", "/"));
        AddPath(list, folder);
    }
}

void AddLuaSearchFile(LuaManager& manager) {
    const std::string game = StreamingAssetsPath("Scripts/Lua/");
    const std::string base = StreamingAssetsPath("Scripts/BaseLua");
    std::vector<std::string> folders{game, StreamingAssetsPath("Scripts/LuaPB")};
    AddPath(folders, game);
    folders.push_back(base);
    // Listing a missing folder would log an error, hence the test. This folder adds its direct
    // subfolders only, while AddPath above went down through all levels.
    if (fs::is_directory(base)) {
        std::ranges::copy(List(base, fs::file_type::directory), std::back_inserter(folders));
    }
    for (const std::string& folder : folders) manager.Modules().AddSearchPath(folder);
}

} // namespace tarnwick::FileUtils
