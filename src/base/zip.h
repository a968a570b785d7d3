#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace tarnwick {

/// A zip file held in memory. A failure throws an `Error` that begins with `origin`.
class ZipArchive {
public:
    ZipArchive(std::string bytes, std::string origin);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    std::vector<std::string> FileNames() const;
    std::string Read(const std::string& fileName) const;

private:
    std::string bytes;
    std::string origin;
    std::unique_ptr<zip, void (*)(zip*)> archive;
};

/// The bytes of a zip file that holds `files`, by name. The same files always give the same bytes.
std::string MakeZip(const std::map<std::string, std::string>& files);

} // namespace tarnwick
