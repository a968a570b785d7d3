#include "pack/cache.h"

#include <fmt/core.h>

#include "base/codec/digest.h"
#include "base/files.h"
#include "pack/file_set.h"

namespace tarnwick {

std::string PackCache::Get(std::string_view step, std::string_view input,
                           const std::function<std::string()>& make) {
    const auto file = folder / fmt::format("{}-{}", step, HexDigest(DigestKind::Sha1, input));
    {
        const std::lock_guard lock(mutex);
        used.insert(file);
    }
    if (exists(file)) return ReadWholeFile(file);
    std::string bytes = make();
    WriteWholeFile(file, bytes);
    return bytes;
}

void PackCache::DropUnused() {
    const std::lock_guard lock(mutex);
    for (const auto& file : ListFolder(folder)) {
        if (!used.contains(file)) remove(file);
    }
}

} // namespace tarnwick
