#pragma once

#include <cstdio>
#include <filesystem>

namespace tarnwick::Bench {

/// The client's log, kept off the table in a file of the run's own. A benchmark that fails shows
/// its own part of it.
class LogFile {
public:
    /// Sends the log there until this is gone.
    explicit LogFile(std::filesystem::path path);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    /// A name in the temporary folder that no other run at the same time has.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path; }

    /// Where the next entry begins.
    long End();

    /// What was written since `start`, indented below a row; only its end when it is long.
    void PrintSince(long start);

private:
    std::filesystem::path path;
    std::FILE* file;
};

} // namespace tarnwick::Bench
