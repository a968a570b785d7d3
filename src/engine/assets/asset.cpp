/*
 * Puts assets into the library's list and takes them out again, and imports plain text files.
 */
#include "engine/assets/asset.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/importer.h"

namespace tarnwick {

namespace {

const Importer textImporter({".txt", ".lua", ".bytes"}, [](AssetFile& file) -> Ref<Object> {
    return Asset::Create<TextAsset>(std::move(file.bytes));
});

} // namespace

Asset& Asset::Adopt(std::unique_ptr<Asset> asset) {
    auto& assets = AssetLibrary::Instance().assets;
    const auto place = assets.insert(assets.end(), std::move(asset));
    (*place)->placeInLibrary = place;
    return **place;
}

void Asset::DestroyNow() {
    if (IsDestroyed()) return;
    // The library's pointer moves to the graveyard first, so the object outlives the erasing of
    // its now empty entry.
    Bury(std::move(*placeInLibrary));
    AssetLibrary::Instance().assets.erase(placeInLibrary);
}

} // namespace tarnwick
