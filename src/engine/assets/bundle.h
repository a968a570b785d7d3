#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/assets/asset_source.h"

namespace tarnwick {

class ZipArchive;

/// An open zip file of assets. Destroying it closes the file and leaves the loaded assets alive.
class Bundle final : public Asset {
public:
    /// Other files refer to its assets as "ID:Name".
    Bundle(const std::string& id, std::shared_ptr<const ZipArchive> archive);

    /// See `AssetSource::Load`.
    template <class T = Object>
    Ref<T> Load(std::string_view name) {
        return source->Load<T>(name);
    }

    template <class T = Object>
    std::vector<Ref<T>> LoadAll() {
        return source->LoadAll<T>();
    }

    Ref<Object> Load(std::string_view name, const WantedType& wanted) {
        return source->Load(name, wanted);
    }

    std::vector<std::string> AssetNames() const { return source->AssetNames(); }

    void Unload(bool withLoadedAssets);
    void DestroyNow() override;

private:
    std::shared_ptr<AssetSource> source;
};

/// A bundle that a worker thread is reading and checking. Dropping the request gives it up.
class BundleRequest {
public:
    static BundleRequest FromFile(std::string id, std::filesystem::path path);

    /// `origin` is how an error names the bytes.
    static BundleRequest FromMemory(std::string id, std::string bytes, std::string origin);

    bool IsDone() const;

    /// Call once; waits if the worker is not done. Logs an error and gives an empty handle when the
    /// bytes are not a bundle.
    Ref<Bundle> Take();

private:
    using Result = std::future<std::shared_ptr<const ZipArchive>>;

    BundleRequest(std::string id, Result result) : id(std::move(id)), result(std::move(result)) {}

    std::string id;
    Result result;
};

} // namespace tarnwick
