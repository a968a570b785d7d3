/*
 * Turns a module name into Lua source, either from the registered bundles or from loose files, and
 * gives nothing when no place has it. The first match wins in both modes.
 */
#include "client/scripting/module_reader.h"

#include "binding/modules/modules.h"
#include "client/resources/files/file_utils.h"
#include "engine/assets/bundle.h"
#include "fmt/core.h"

namespace tarnwick {

void ModuleReader::AddSearchPath(const std::string& folder) {
    if (std::ranges::count(searchPaths, folder) == 0) searchPaths.push_back(folder);
}

std::optional<std::string> ModuleReader::Read(std::string_view path) const {
    if (!isBundleMode) return ReadLooseFile(path);

    // "ui/Hero.lua" becomes "Hero". Without a slash `rfind` gives `npos`, and adding 1 wraps to 0,
    // which keeps the whole name. Dots do not count as folders.
    const std::string name = ReplaceAll(path.substr(path.rfind('/') + 1), ".lua", "");
    for (const char* id : {Modules::baseBundle, "GameLua", "ProtoLua"}) {
        const auto found = searchBundles.find(std::string_view(id));
        if (found == searchBundles.end() || !found->second) continue;
        if (std::optional<std::string> source = TakeText(*found->second, name)) return source;
    }
    return std::nullopt;
}

std::optional<std::string> ModuleReader::TakeText(Bundle& bundle, std::string_view name) {
    const Ref<TextAsset> asset = bundle.Load<TextAsset>(name);
    if (!asset) return std::nullopt;
    // The text is copied out before the asset is destroyed.
    std::string text = asset->Text();
    asset->DestroyNow();
    return text;
}

std::optional<std::string> ModuleReader::ReadLooseFile(std::string_view path) const {
    for (const std::string& folder : searchPaths) {
        // Here the folders in the name count: "ui/Hero" is sought as "ui/Hero.lua" under each
        // search path.
        const std::string file =
            fmt::format("{}/{}{}", folder, path, path.ends_with(".lua") ? "" : ".lua");
        if (auto source = FileUtils::ReadStringFileBytesRemoveBOM(file)) return source;
    }
    return std::nullopt;
}

} // namespace tarnwick
