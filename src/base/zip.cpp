#include "base/zip.h"

#include <ctime>
#include <mutex>

#include <zip.h>

#include "base/error.h"
#include "base/scope_exit.h"

namespace tarnwick {

namespace {

constexpr std::size_t maxFileSize = 512u << 20;
constexpr std::size_t readStep = 64u << 10;

/// Takes over `source`.
zip_t* OpenSource(zip_source_t* source, int flags, const std::string& origin) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit release = [&] { zip_error_fini(&error); };
    if (zip_t* archive = zip_open_from_source(source, flags, &error)) return archive;
    zip_source_free(source);
    throw Error("{}: {}", origin, zip_error_strerror(&error));
}

/// libzip learns on its first open, with no guard, what a source must offer for writing. Threads
/// that open their first archives together can meanwhile take a writable buffer for a read-only
/// one, so the first open is made alone.
zip_t* Open(zip_source_t* source, int flags, const std::string& origin) {
    static std::once_flag learning;
    std::call_once(learning, [] {
        try {
            zip_discard(OpenSource(zip_source_buffer_create(nullptr, 0, 0, nullptr), ZIP_RDONLY,
                                   "an empty zip file"));
        } catch (const Error&) {
        }
    });
    return OpenSource(source, flags, origin);
}

/// Zip files hold local times, so this is the same text in every time zone.
std::time_t FixedFileTime() {
    // mktime reloads the time zone, under a lock of its own that ThreadSanitizer cannot see.
    static std::mutex zone;
    const std::lock_guard lock(zone);
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t facts;
    if (zip_source_stat(source, &facts) < 0 || zip_source_open(source) < 0) {
        throw Error("cannot make a zip file: {}", zip_error_strerror(zip_source_error(source)));
    }
    std::string bytes(facts.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

} // namespace

ZipArchive::ZipArchive(std::string fileBytes, std::string fileOrigin)
    : bytes(std::move(fileBytes)), origin(std::move(fileOrigin)), archive(nullptr, zip_discard) {
    // libzip would take no bytes at all for an archive without files.
    if (bytes.empty()) throw Error("{}: the file is empty", origin);
    archive.reset(Open(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr),
                       ZIP_RDONLY | ZIP_CHECKCONS, origin));
}

std::vector<std::string> ZipArchive::FileNames() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        const char* name = zip_get_name(archive.get(), i, ZIP_FL_ENC_RAW);
        if (name && !std::string_view(name).ends_with('/')) names.emplace_back(name);
    }
    return names;
}

std::string ZipArchive::Read(const std::string& fileName) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen(archive.get(), fileName.c_str(), ZIP_FL_ENC_RAW), zip_fclose);
    if (!file) throw Error("{}: {}: {}", origin, fileName, zip_strerror(archive.get()));

    // The size in the directory may lie, and only reading past the end checks the CRC.
    std::string content;
    char chunk[readStep];
    while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
        if (count < 0) throw Error("{}: {}: {}", origin, fileName, zip_file_strerror(file.get()));
        content.append(chunk, count);
        if (content.size() > maxFileSize) throw Error("{}: {} is too large", origin, fileName);
    }
    return content;
}

std::string MakeZip(const std::map<std::string, std::string>& files) {
    // libzip writes no archive without files; such an archive is its end record alone.
    if (files.empty()) return std::string("PK\5\6").append(18, '\0');

    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> output(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_source_keep(output.get());
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        Open(output.get(), ZIP_TRUNCATE, "a new zip file"), zip_discard);

    for (const auto& [name, bytes] : files) {
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, 0);
        if (index < 0) {
            zip_source_free(source);
            throw Error("cannot zip {}: {}", name, zip_strerror(archive.get()));
        }
        zip_file_set_mtime(archive.get(), index, FixedFileTime(), 0);
    }
    if (zip_close(archive.get()) < 0) {
        throw Error("cannot make a zip file: {}", zip_strerror(archive.get()));
    }
    archive.release();
    return ReadAll(output.get());
}

} // namespace tarnwick
