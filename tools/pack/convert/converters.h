#pragma once

#include <optional>

#include "pack/cache.h"
#include "pack/file_set.h"

namespace tarnwick {

/// The files at any depth below `folder`. A folder that is converted whole counts as one.
std::vector<std::filesystem::path> ListSources(const std::filesystem::path& folder);

/// Turns what authors write into what the engine reads; what no converter claims is copied. With a
/// `root` the results keep their folders below it, and otherwise lie side by side.
FileSet ConvertSources(const std::vector<std::filesystem::path>& sources, PackCache& cache,
                       const std::optional<std::filesystem::path>& root = {});

// A converter gives its results by bare file name, and may run on any thread. converters.cpp has
// the table of which one takes which extension.
using Converter = FileSet(const std::filesystem::path& source, PackCache& cache);

Converter ConvertAtlas;
Converter ConvertFont;
Converter ConvertModel;
Converter ConvertProto;
Converter ConvertSheet;
Converter ConvertSound;
Converter ConvertSvg;

/// Copies a Lua script once LuaJIT has compiled it, so that no script that cannot load ships.
Converter CopyCheckedScript;

} // namespace tarnwick
