#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/object/ref.h"

namespace tarnwick {

class AssetSource;

/// One file on its way to becoming an asset.
struct AssetFile {
    std::string name;   ///< The file's name up to its first dot, without folders.
    std::string origin; ///< How errors name the file.
    std::string bytes;
    AssetSource& source;
};

/// Registers, when the program starts, how the files of some extensions become assets. The function
/// throws for a file that it cannot read; the asset's name is set for it.
class Importer {
public:
    using Function = Ref<Object> (*)(AssetFile&);

    Importer(std::initializer_list<std::string_view> extensions, Function function);

    /// Null for an extension that nothing reads.
    static Function Find(std::string_view extension);
};

} // namespace tarnwick
