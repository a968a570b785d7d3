#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Bundle;

/// Finds the source of a Lua module. In a bundle only the last part of a module's name counts.
class ModuleReader {
public:
    /// Replaces the bundle of that name.
    void AddSearchBundle(const std::string& name, const Ref<Bundle>& bundle) {
        searchBundles[name] = bundle;
    }
    void AddSearchPath(const std::string& folder);

    /// Looks among the base scripts, then in "GameLua", then in "ProtoLua".
    std::optional<std::string> Read(std::string_view path) const;

    /// The text of an asset, which is unloaded so that the source does not stay in memory.
    static std::optional<std::string> TakeText(Bundle& bundle, std::string_view name);

    bool isBundleMode = true; ///< Otherwise it reads loose files from the search paths.

private:
    std::optional<std::string> ReadLooseFile(std::string_view path) const;

    StringMap<Ref<Bundle>> searchBundles;
    std::vector<std::string> searchPaths;
};

} // namespace tarnwick
