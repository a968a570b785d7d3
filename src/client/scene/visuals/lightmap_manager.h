#pragma once

#include <span>

#include "engine/object/ref.h"

namespace tarnwick {
class Texture;
}

namespace tarnwick::LightmapManager {

/// Replaces the scene's lightmaps with one for each colour texture.
void SetLightmap(std::span<const Ref<Texture>> farList);

/// `nearList` has their direction textures. Lists of two lengths are logged and change nothing.
void SetLightmap(std::span<const Ref<Texture>> farList, std::span<const Ref<Texture>> nearList);

} // namespace tarnwick::LightmapManager
