#pragma once

#include "base/color.h"
#include "engine/object/ref.h"

namespace tarnwick {
class Material;
class SceneObject;
} // namespace tarnwick

namespace tarnwick::GameUtils {

/// Gives the material, if there is one, the newest shader of the name that its own has. That is how
/// a shader in a newer bundle reaches materials that were loaded before it.
void ResetMaterialShader(const Ref<Material>& material);

/// The same for the materials of every renderer under `object`, active or not.
void ResetShader(SceneObject& object);

/// The same for its trails alone.
void ResetTrailShader(SceneObject& object);

/// Draws all under `object` in one flat colour, on the layer "Army".
void SetArmyPlaceHolderShow(SceneObject& object, Color color);

/// How far the materials under `root` that have a second lightmap have turned to it, from 0 to 1.
void SetDayNightLightWight(SceneObject& root, float value);

} // namespace tarnwick::GameUtils
