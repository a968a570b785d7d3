/*
 * Plays a flipbook by handing the object's sprite widget one name after another. `position`
 * advances in frames, and `ShowFrame` wraps or stops it and picks the name from `frames`. That
 * list is remade when `SetNamePrefix` changes the prefix or the widget turns out to have another
 * atlas.
 */
#include "widgets/sprites/atlas_animation.h"

#include "base/clock.h"
#include "engine/scene/scene_object.h"
#include "widgets/sprites/sprite_widget.h"

namespace tarnwick {

namespace {
const Registration<AtlasAnimation> registration;
}

void AtlasAnimation::SetNamePrefix(std::string value) {
    if (std::exchange(namePrefix, value) == value) return;
    ListFrames();
    ResetToBeginning();
}

void AtlasAnimation::ResetToBeginning() {
    position = 0;
    isPlaying = true;
    ShowFrame();
}

void AtlasAnimation::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("namePrefix", namePrefix);
    fields("framesPerSecond", framesPerSecond);
    fields("loops", loops);
}

void AtlasAnimation::OnUpdate() {
    if (!isPlaying) return;
    // A negative rate counts as 0, so `position` cannot run below the first frame.
    position += std::max(framesPerSecond, 0) * Clock::Instance().UnscaledDeltaTime();
    ShowFrame();
}

void AtlasAnimation::ShowFrame() {
    const Ref<SpriteWidget> sprite = Owner().GetComponent<SpriteWidget>();
    if (!sprite) return;
    // Comes before the test for empty frames, because the first listing happens here.
    if (std::exchange(listedAtlas, sprite->GetAtlas()) != sprite->GetAtlas()) ListFrames();
    if (frames.empty()) return;

    const auto count = static_cast<float>(frames.size());
    if (position >= count) {
        // With 12 frames, 12.5 wraps to 0.5 when looping. Otherwise it rests on 11, the last
        // index, and playing ends.
        position = loops ? std::fmod(position, count) : count - 1;
        isPlaying = loops;
    }
    const std::string& frame = frames[FloorToInt(position)];
    if (frame != sprite->SpriteName()) sprite->SetSpriteName(frame);
}

void AtlasAnimation::ListFrames() {
    frames.clear();
    if (!listedAtlas) return;
    for (const AtlasSprite& sprite : listedAtlas->Sprites()) {
        if (sprite.name.starts_with(namePrefix)) frames.push_back(sprite.name);
    }
    std::ranges::sort(frames, {}, [](const std::string& name) {
        return std::pair(name.size(), std::string_view(name));
    });
}

} // namespace tarnwick
