/*
 * Finds assets in the built-in folder, among those made in code and in bundles, and destroys those
 * out of use. Sources and the `provided` map hold handles to what they gave out, so unloading
 * first makes the sources let go, then looks for assets without handles.
 */
#include "engine/assets/asset_library.h"

#include "base/files.h"
#include "engine/assets/asset.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

constexpr const char* builtinFolder = "Builtin";

/// Filled before `main` and constant from then on.
std::map<std::string_view, ProvidedAsset::Maker>& Makers() {
    // Local to the function, so it exists whenever the first ProvidedAsset registers, whatever the
    // order in which static objects are set up.
    static std::map<std::string_view, ProvidedAsset::Maker> makers;
    return makers;
}

std::unique_ptr<AssetSource> OpenBuiltin() {
    const fs::path folder = Application::Instance().PackageFolder() / builtinFolder;
    std::vector<std::string> fileNames;
    std::error_code isMissing;
    // A missing folder sets the error code and gives no entries, so the source is merely empty.
    for (const auto& entry : fs::recursive_directory_iterator(folder, isMissing)) {
        if (entry.is_regular_file()) fileNames.push_back(entry.path().lexically_relative(folder));
    }
    // Directories are listed in no set order; sorting keeps the choice between namesakes the same
    // everywhere.
    std::ranges::sort(fileNames);
    return std::make_unique<AssetSource>(
        builtinFolder, fileNames,
        [folder](const std::string& name) { return ReadWholeFile(folder / name); });
}

} // namespace

ProvidedAsset::ProvidedAsset(std::string_view path, Maker make) {
    Makers()[path] = make;
}

AssetLibrary::AssetLibrary() = default;

AssetLibrary::~AssetLibrary() = default;

Ref<Object> AssetLibrary::LoadBuiltin(std::string_view path, const WantedType& wanted) {
    if (!builtin) builtin = OpenBuiltin();
    if (Ref<Object> asset = builtin->Load(path, wanted)) return asset;

    const auto maker = Makers().find(path);
    if (maker == Makers().end()) return nullptr;
    // The key is the registered path, as the caller's text may not outlast this call.
    Ref<Asset>& asset = provided[maker->first];
    if (!asset) {
        asset = maker->second();
        asset->SetName(std::string(path));
    }
    return wanted.matches(*asset) ? asset : nullptr;
}

Ref<Object> AssetLibrary::LoadFromBundle(std::string_view id, std::string_view name,
                                         const WantedType& wanted) {
    for (auto bundle = bundles.rbegin(); bundle != bundles.rend(); ++bundle) {
        if (!id.empty() && (*bundle)->Id() != id) continue;
        if (Ref<Object> asset = (*bundle)->Load(name, wanted)) return asset;
    }
    return nullptr;
}

void AssetLibrary::UnloadUnused() {
    // A destroyed object holds its handles until its memory is released, so each round needs the
    // graveyard emptied, and that is only safe when no object's code is running.
    pendingUnload = FrameLoop::Instance().On(FramePhase::Present, [this] {
        // Ends the subscription, so the unloading runs once per request.
        pendingUnload = {};
        // A destroyed asset may have held the last handle to another, which only the next round
        // can find once the first is released.
        do {
            CollectDestroyedObjects();
        } while (DestroyUnused());
    });
}

bool AssetLibrary::DestroyUnused() {
    if (builtin) builtin->ForgetUnusedAssets();
    std::erase_if(bundles, [](const auto& bundle) {
        return !bundle->ForgetUnusedAssets() && !bundle->IsOpen();
    });

    // Gathered first, because DestroyNow erases from the list that is being walked.
    std::vector<Asset*> unused;
    for (const auto& asset : assets) {
        if (!asset->HasHandles()) unused.push_back(asset.get());
    }
    for (Asset* asset : unused) asset->DestroyNow();
    // The templates stand on the left so that they are handled even when assets were destroyed.
    return World::Instance().DestroyUnusedTemplates() || !unused.empty();
}

void AssetLibrary::DestroyAll() {
    while (!assets.empty()) assets.back()->DestroyNow();
}

} // namespace tarnwick
