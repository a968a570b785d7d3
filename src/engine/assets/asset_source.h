#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/fields.h"

namespace tarnwick {

/// Files that become assets on demand: the built-in resources, or one bundle. An asset is named by
/// its file's path up to the first dot, and is made once for as long as it lives.
class AssetSource final : public ReadContext {
public:
    using FileReader = std::function<std::string(const std::string& fileName)>;

    AssetSource(std::string id, const std::vector<std::string>& fileNames, FileReader read);

    const std::string& Id() const { return id; }

    /// Empty when there is no such asset of that class. A faulty file is logged, and counts as
    /// none. Of files that share a name, the JSON one is tried first.
    template <class T = Object>
    Ref<T> Load(std::string_view name) {
        return Load(name, WantedType::Of<T>()).template As<T>();
    }

    /// In order of name.
    template <class T = Object>
    std::vector<Ref<T>> LoadAll() {
        std::vector<Ref<T>> found;
        for (const std::string& name : AssetNames()) {
            if (Ref<T> asset = Load<T>(name)) found.push_back(std::move(asset));
        }
        return found;
    }

    Ref<Object> Load(std::string_view name, const WantedType& wanted);
    std::vector<std::string> AssetNames() const;

    /// "Name" is looked for here and then among the built-in resources, "Bundle:Name" in that
    /// bundle. Where a component is wanted, it names a template that carries one.
    Ref<Object> Resolve(const JsonValue& name, const WantedType& wanted) override;

    /// Lets go of the files. What has been loaded lives on, and can still be referred to.
    void Close() { read = nullptr; }
    bool IsOpen() const { return read != nullptr; }

    void DestroyLoadedAssets();

    /// Gives up the assets that only this source has a handle to. False when it then has none left.
    bool ForgetUnusedAssets();

private:
    struct File {
        std::string name;
        Ref<Object> asset;
        bool isImporting = false;
    };

    Ref<Object> Find(std::string_view name, const WantedType& wanted);
    Ref<Object> Import(File& file);

    std::string id;
    FileReader read;
    std::multimap<std::string, File, std::less<>> filesByAssetName;
};

} // namespace tarnwick
