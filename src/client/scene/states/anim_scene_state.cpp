/*
 * Switches to the "Anim" scene and, once it has loaded, starts the logic component on its "Main"
 * object; teardown looks the component up again and disposes of it. If the object or component is
 * absent, both steps do nothing.
 */
#include "client/scene/states/anim_scene_state.h"

#include "client/core/utils/log.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

const Registration<AnimSecneLogic> registration;

Ref<AnimSecneLogic> FindLogic() {
    const Ref<SceneObject> main = World::Instance().Find("Main");
    return main ? main->GetComponent<AnimSecneLogic>() : nullptr;
}

} // namespace

void AnimSecneLogic::Init() {
    animControl.emplace(GetNode());
    startAnimUI.emplace();
}

void AnimSecneLogic::Dispose() {
    // Resetting an empty optional does nothing, so teardown and OnDestroy may both come here.
    animControl.reset();
    startAnimUI.reset();
}

void AnimSceneState::OnEnter() {
    GameUtils::Log("enter Anim");
    ChangeScene(eChangeAnim::Mask);
}

void AnimSceneState::Exit() {
    GameUtils::Log("exit Anim");
    GameState::Exit();
}

void AnimSceneState::LoadSceneComplete() {
    if (const Ref<AnimSecneLogic> logic = FindLogic()) logic->Init();
}

void AnimSceneState::TearDown() {
    if (const Ref<AnimSecneLogic> logic = FindLogic()) logic->Dispose();
}

} // namespace tarnwick
