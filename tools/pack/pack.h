#pragma once

#include <filesystem>

namespace tarnwick {

struct PackReport {
    int written = 0;
    int removed = 0;
};

/// Makes `out`/package/ and `out`/cdn/and/ hold what `content` describes and nothing else, as
/// docs/content.md tells. Files that are already right are left untouched. A fault in the content
/// throws an `Error` that names its file, before either folder has changed.
PackReport Pack(const std::filesystem::path& content, const std::filesystem::path& out);

} // namespace tarnwick
