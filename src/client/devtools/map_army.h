#pragma once

#include "client/fx/sprites/animation_manager.h"

namespace tarnwick {

class SceneObject;

/// Marching soldiers under one object of the world map, who all face the same way.
class MapArmyForLua {
public:
    explicit MapArmyForLua(SceneObject& containerObject);

    /// Adds one army that marches from the one point to the other.
    void SetData(Vector3 startPoint, Vector3 endPoint);

    AnimationManager::Animation AddOneArmy(const std::string& marchRes, float spriteScale,
                                           Vector3 localPos, int direction, bool flipX);

    /// Turns them all towards a point.
    void UpdateAnimDir(Vector3 targetPosAtWorld);
    void Clear();

private:
    Ref<Node> container;
    Ref<Node> cameraTf;
    std::vector<AnimationManager::Animation> aniList;
};

} // namespace tarnwick
