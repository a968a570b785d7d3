/*
 * Creates walking soldier sprites under one container node and turns them together. Each army is
 * made by the shared AnimationManager and then registered with it, while aniList keeps a second
 * handle for turning and removing it. Clear removes just the armies in that list, so a new way of
 * adding one has to put it there too.
 */
#include "client/devtools/map_army.h"

#include "client/core/geometry/directions.h"
#include "client/core/global.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

constexpr int facings = 8;

/// Stands for no target.
const Vector3 animRotateEndPoint{0, -1, 0};

} // namespace

MapArmyForLua::MapArmyForLua(SceneObject& containerObject)
    : container(containerObject.GetNode()), cameraTf(Global::Instance().MainCameraTF()) {}

void MapArmyForLua::SetData(Vector3 startPoint, Vector3 endPoint) {
    // The sign says whether to mirror the sprite and the size which facing to show: -3 plays
    // facing 3 flipped.
    const int direction = GameUtils::GetDirection(startPoint, endPoint, facings, true);
    AddOneArmy("MarchArmyType1", 1, {}, std::abs(direction), direction < 0);
}

AnimationManager::Animation MapArmyForLua::AddOneArmy(const std::string& marchRes,
                                                      float spriteScale, Vector3 localPos,
                                                      int direction, bool flipX) {
    const AnimationManager::Animation army = AnimationManager::Instance().Create(true);
    army->SetLayerName("Army");
    army->SetSpriteLayer(marchRes);
    army->SetSpriteColor(Color::white);
    army->SetCameraTransform(*cameraTf);

    Node& node = *army->ATransform();
    node.SetParent(container);
    // Scale and position are set after the parent, so that both are measured from the container.
    node.SetLocalScale(Vector3(spriteScale));
    node.SetLocalPosition(localPos);

    army->Play(marchRes, ActionType::Walk, direction, flipX, SimpleAnimation::endless,
               FrameType::Random, 0);
    AnimationManager::Instance().Add(army);
    return aniList.emplace_back(army);
}

void MapArmyForLua::UpdateAnimDir(Vector3 targetPosAtWorld) {
    // Without a target the armies keep the way they face.
    if (targetPosAtWorld == animRotateEndPoint) return;
    // One direction, taken from the container, serves them all, whatever their own local
    // positions.
    const int direction =
        GameUtils::GetDirection(container->Position(), targetPosAtWorld, facings, true);
    for (const AnimationManager::Animation& army : aniList) {
        army->SetDirection(std::abs(direction));
        army->flipX = direction < 0;
    }
}

void MapArmyForLua::Clear() {
    // The list is emptied before the removals begin, so a second Clear finds nothing to do.
    for (const AnimationManager::Animation& army : std::exchange(aniList, {}))
        AnimationManager::Instance().Remove(army);
}

} // namespace tarnwick
