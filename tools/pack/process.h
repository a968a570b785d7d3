#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// A file without a name, for programs and libraries that want a descriptor.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes = {});
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile();

    int Descriptor() const { return descriptor; }
    std::string Bytes() const;

private:
    int descriptor;
};

/// Runs a program from the search path, with no shell in between, and gives its standard output.
/// Throws with its standard error when it fails.
std::string RunProgram(std::vector<std::string> command, std::string_view input = {});

} // namespace tarnwick
