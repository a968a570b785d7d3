/*
 * Opens a zip archive on a worker thread and presents its files as assets. A request holds the
 * future archive; Take waits for it and makes the Bundle, whose constructor also lists its source
 * with the asset library. That source's reader holds the archive, so closing the source lets go of
 * it.
 */
#include "engine/assets/bundle.h"

#include "base/files.h"
#include "base/log.h"
#include "base/zip.h"
#include "engine/assets/asset_library.h"

namespace tarnwick {

Bundle::Bundle(const std::string& id, std::shared_ptr<const ZipArchive> archive)
    : source(std::make_shared<AssetSource>(
          id, archive->FileNames(), [archive](const auto& name) { return archive->Read(name); })) {
    SetName(id);
    AssetLibrary::Instance().bundles.push_back(source);
}

void Bundle::Unload(bool withLoadedAssets) {
    if (withLoadedAssets) source->DestroyLoadedAssets();
    DestroyNow();
}

void Bundle::DestroyNow() {
    // The library's list may keep the source alive after the bundle, so the reader is dropped here
    // rather than left to a destructor.
    source->Close();
    Asset::DestroyNow();
}

BundleRequest BundleRequest::FromFile(std::string id, std::filesystem::path path) {
    const auto open = [path = std::move(path)] {
        return std::make_shared<const ZipArchive>(ReadWholeFile(path), path.string());
    };
    return {std::move(id), std::async(std::launch::async, open)};
}

BundleRequest BundleRequest::FromMemory(std::string id, std::string bytes, std::string origin) {
    // Mutable, because the captures are moved into the archive; the function can therefore run
    // only once.
    auto open = [bytes = std::move(bytes), origin = std::move(origin)]() mutable {
        return std::make_shared<const ZipArchive>(std::move(bytes), std::move(origin));
    };
    return {std::move(id), std::async(std::launch::async, std::move(open))};
}

bool BundleRequest::IsDone() const {
    // A wait of zero seconds just polls. Ask before Take, whose get() leaves the future without a
    // result.
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Ref<Bundle> BundleRequest::Take() {
    try {
        // An exception from the worker is thrown again by get(), so faults in reading and
        // unpacking end up in this handler.
        return Asset::Create<Bundle>(id, result.get());
    } catch (const std::exception& exception) {
        Log::Error("not a bundle: {}", exception.what());
        return nullptr;
    }
}

} // namespace tarnwick
