#include "client/ui/widgets/follow_position.h"

#include "client/core/global.h"
#include "client/ui/helper/ui_geometry.h"
#include "engine/object/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {
const Registration<UIFollowPosition> cutSceneRegistration;
const Registration<FollowPosition> followRegistration;
const Registration<CopyFollow> copyRegistration;
} // namespace

void UIFollowPosition::SetPosition() {
    const Ref<Camera> sceneCamera = Camera::Main();
    const Ref<SceneObject> uiRootCamera = World::Instance().Find("UI Root/Camera");
    const Ref<Camera> uiCamera = uiRootCamera ? uiRootCamera->GetComponent<Camera>() : nullptr;
    if (!target || !sceneCamera || !uiCamera) return;
    const Vector3 screen = sceneCamera->WorldToScreenPoint(target->Position() + offset);
    GetNode().SetPosition({Vector2(uiCamera->ScreenToWorldPoint(screen)), 0});
}

void UIFollowPosition::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("target", target);
    fields("offset", offset);
}

void FollowPosition::SetPosition() {
    // Between two scenes there is no camera.
    if (!Global::Instance().MainCamera()) return;
    GetNode().SetPosition(
        GameUtils::World2UIPosition(target ? target->Position() + offset : position));
}

void FollowPosition::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("position", position);
    fields("target", target);
    fields("offset", offset);
}

void CopyFollow::OnLateUpdate() {
    if (const FollowDelegate follow = followDelegate) follow();
}

} // namespace tarnwick
