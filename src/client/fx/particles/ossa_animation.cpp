/*
 * Registers the component and hands each call, arguments unchanged, to the Skeleton that must sit
 * on the same object.
 */
#include "client/fx/particles/ossa_animation.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<OssaAnimation> registration;
}

void OssaAnimation::PlayAni(int index, std::string_view name, bool isLoop) {
    Owner().GetComponent<Skeleton>()->SetAnimation(index, name, isLoop);
}

} // namespace tarnwick
