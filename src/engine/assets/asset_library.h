#pragma once

#include <list>
#include <memory>
#include <vector>

#include "base/signal.h"
#include "base/single.h"
#include "engine/assets/asset_source.h"

namespace tarnwick {

class Asset;

/// Owns every asset, and knows where they come from.
class AssetLibrary : public Single<AssetLibrary> {
public:
    AssetLibrary();
    ~AssetLibrary();

    /// A resource of the package's folder "Builtin", by its path without extension
    /// ("Prefabs/UI/MainView"), or one that the engine provides. Empty when there is none.
    template <class T = Object>
    Ref<T> LoadBuiltin(std::string_view path) {
        return LoadBuiltin(path, WantedType::Of<T>()).template As<T>();
    }

    Ref<Object> LoadBuiltin(std::string_view path, const WantedType& wanted);

    /// From the newest bundle of that id that can give it. An empty id stands for every bundle.
    Ref<Object> LoadFromBundle(std::string_view id, std::string_view name,
                               const WantedType& wanted);

    /// Destroys every asset and template that nothing has a handle to, when this frame ends.
    void UnloadUnused();

    void DestroyAll();

    int AssetCount() const { return static_cast<int>(assets.size()); }

private:
    friend class Asset;
    friend class Bundle;

    bool DestroyUnused();

    std::list<std::unique_ptr<Asset>> assets;
    std::vector<std::shared_ptr<AssetSource>> bundles;
    std::unique_ptr<AssetSource> builtin;
    std::map<std::string_view, Ref<Asset>> provided;
    Subscription pendingUnload;
};

/// Registers, when the program starts, a built-in resource that is made in code, such as the
/// engine's own shaders and meshes. A file of the same path in the package takes its place.
class ProvidedAsset {
public:
    using Maker = Ref<Asset> (*)();

    ProvidedAsset(std::string_view path, Maker make);
};

} // namespace tarnwick
