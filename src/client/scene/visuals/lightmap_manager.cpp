/*
 * Swaps the whole list of lightmaps, pairing colour and direction textures by index.
 */
#include "client/scene/visuals/lightmap_manager.h"

#include "client/core/utils/log.h"
#include "engine/render/lightmaps.h"

namespace tarnwick::LightmapManager {

void SetLightmap(std::span<const Ref<Texture>> farList) {
    // Empty references of the same number pass the length check and leave each entry without a
    // direction texture.
    SetLightmap(farList, std::vector<Ref<Texture>>(farList.size()));
}

void SetLightmap(std::span<const Ref<Texture>> farList, std::span<const Ref<Texture>> nearList) {
    // Checked before the clearing, so a mismatch keeps the old entries.
    if (farList.size() != nearList.size()) return GameUtils::LogError("灯光贴图数量不对.");
    std::vector<Lightmap>& entries = Lightmaps::Instance().entries;
    entries.clear();
    for (std::size_t i = 0; i < farList.size(); ++i) entries.push_back({farList[i], nearList[i]});
}

} // namespace tarnwick::LightmapManager
