/*
 * Shows one animation of a sheet on a sprite renderer and leaves the frame timing to the base
 * class. Each play first stores its request; StartClock then turns the stored action and direction
 * into frames and a running clock. Because the request is stored, LoadComplete can start it later
 * from the same fields. FrameSprite puts the clock's current frame on the renderer.
 */
#include "client/fx/sprites/simple_animation.h"

#include "base/random.h"
#include "client/fx/sprites/animation_manager.h"
#include "client/resources/catalogue/sprite_atlas.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

void SimpleAnimation::Play(std::string sheet, ActionType newAction, int newDirection,
                           bool isFlipped, int playCount, FrameType startRule, int frameToCall) {
    id = std::move(sheet);
    animationCache = AnimationManager::Instance().GetAnimationCache(id);
    Play(newAction, newDirection, isFlipped, playCount, startRule, frameToCall);
}

void SimpleAnimation::Play(ActionType newAction, int newDirection, bool isFlipped, int playCount,
                           FrameType startRule, int frameToCall) {
    action = newAction;
    direction = newDirection;
    flipX = isFlipped;
    totalPlayCount = playCount;
    frameType = startRule;
    callFrame = frameToCall;
    state = true;
    // If this fails, the renderer is emptied, or the previous animation's sprite would stay on
    // view while the object is made active below.
    if (!StartClock()) {
        isPlay = false;
        frames = nullptr;
        renderer->sprite = nullptr;
    }
    node->Owner().SetActive(true);
}

void SimpleAnimation::Update(float time) {
    if (state && isPlay) BaseAnimation::Update(time);
}

void SimpleAnimation::Dispose() {
    // Reset switches the object off through its renderer, so it has to run before the object is
    // destroyed.
    Reset();
    if (node) node->Owner().DestroyNow();
    BaseAnimation::Dispose();
}

// Setting the same action again does not restart it. A new one is stored even if the sheet lacks
// it; the former frames then run on.
void SimpleAnimation::SetAction(ActionType value) {
    if (std::exchange(action, value) != value) StartClock();
}

// The direction is stored before the cache is checked, so a sheet that arrives later starts with
// it. If the sheet has no frames for it, the old ones stay.
void SimpleAnimation::SetDirection(int value) {
    if (std::exchange(direction, value) == value || !animationCache) return;
    if (auto turned = animationCache->GetSpriteDatas(action, direction)) frames = std::move(turned);
}

void SimpleAnimation::SetATransform(Node& value) {
    node = value;
    renderer = value.Owner().GetComponent<SpriteRenderer>();
}

void SimpleAnimation::SetCameraTransform(const Node& camera) {
    node->SetRotation(LookRotation(camera.Forward()));
}

void SimpleAnimation::SetLayer(int layer) {
    node->Owner().SetLayer(layer);
}

void SimpleAnimation::SetLayerName(std::string_view name) {
    SetLayer(Layers::FromName(name));
}

void SimpleAnimation::SetSpriteLayer(std::string_view sortingLayer) {
    renderer->SetSortingLayerName(sortingLayer);
}

void SimpleAnimation::SetSpriteOrder(int order) {
    renderer->sortingOrder = order;
}

void SimpleAnimation::SetSpriteColor(Color color) {
    renderer->color = color;
}

void SimpleAnimation::SetMaterial(Ref<Material> material) {
    renderer->SetSharedMaterial(std::move(material));
}

void SimpleAnimation::FrameSprite() {
    const int frame = CurrentFrame();
    // Frames count from 1: of 8 frames, 1 shows element 0 and 8 shows element 7, while 0 and 9
    // leave the renderer as it is.
    if (!renderer || !frames || frame < 1 || frame > std::ssize(*frames)) return;
    const Ref<Sprite>& sprite = (*frames)[frame - 1];
    if (!sprite) return;
    if (renderer->sprite != sprite) renderer->sprite = sprite;
    renderer->flipX = flipX;
}

bool SimpleAnimation::StartClock() {
    const AnimationData* data =
        animationCache ? animationCache->GetAnimationData(action, direction) : nullptr;
    if (!data) return false;
    frames = animationCache->GetSpriteDatas(action, direction);
    // At 10 frames a second each frame lasts 0.1 seconds. StartFrame is worked out before the
    // base's Play is entered, so `Current` reads the frame that the old clock had reached.
    Play(1.0f / data->frameRate, data->totalFrame, totalPlayCount, StartFrame(data->totalFrame),
         callFrame);
    return true;
}

int SimpleAnimation::StartFrame(int totalFrame) const {
    switch (frameType) {
        case FrameType::Current: return CurrentFrame();
        // The upper bound is held at 1 or more, so a single frame gives the range 1 to 1 and not 1
        // to 0.
        case FrameType::Random: return Random::Instance().Integer(1, std::max(totalFrame - 1, 1));
        default: return 1;
    }
}

void SimpleAnimation::LoadComplete() {
    animationCache = AnimationManager::Instance().GetAnimationCache(id);
    StartClock();
}

void SimpleAnimation::Reset() {
    isPlay = flipX = false;
    id.clear();
    animationCache = nullptr;
    frames = nullptr;
    // Both callbacks are dropped, or the next use from the pool would call those of the former
    // user.
    playComplete = nullptr;
    playToFrame = nullptr;
    if (!renderer) return;
    renderer->sprite = nullptr;
    renderer->flipX = false;
    renderer->color = Color::white;
    renderer->Owner().SetActive(false);
}

} // namespace tarnwick
