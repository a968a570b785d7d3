/*
 * Builds paths from two macros that have to be string literals, since they are joined to literals
 * here.
 */
#include "support/base/build_paths.h"

namespace tarnwick::BuildPaths {

std::filesystem::path Content() {
    return TARNWICK_SOURCE_DIR "/content";
}

std::filesystem::path Sample() {
    return TARNWICK_BINARY_DIR "/sample";
}

std::filesystem::path Program(std::string_view name) {
    return std::filesystem::path(TARNWICK_BINARY_DIR "/bin") / name;
}

} // namespace tarnwick::BuildPaths
