#pragma once

#include "client/fx/sprites/animation_cache.h"
#include "client/fx/sprites/base_animation.h"

namespace tarnwick {

class Material;
class Node;
class SpriteRenderer;

/// The frame that a play starts on. `Random` is never the last.
enum class FrameType : std::uint8_t { First, Current, Random };

/// Shows a sheet's frames on one object's sprite renderer. `AnimationManager` makes and ticks it.
class SimpleAnimation final : public BaseAnimation {
public:
    static constexpr int endless = std::numeric_limits<int>::max();

    explicit SimpleAnimation(Node& node) { SetATransform(node); }

    using BaseAnimation::Play;

    /// Shows nothing while the sheet `id` is not loaded, or if it lacks the animation.
    void Play(std::string id, ActionType action, int direction, bool flipX, int totalPlayCount,
              FrameType frameType, int callFrame);

    /// From the same sheet.
    void Play(ActionType action, int direction, bool flipX, int totalPlayCount, FrameType frameType,
              int callFrame);

    /// Only while it is alive and playing, so it completes once.
    void Update(float time) override;

    /// Destroys its object.
    void Dispose() override;

    const std::string& ID() const { return id; }

    ActionType Action() const { return action; }

    /// Starts anew if the sheet has that action.
    void SetAction(ActionType value);

    int Direction() const { return direction; }

    /// Exchanges the frames and keeps the clock.
    void SetDirection(int value);

    /// Empty once its object is destroyed.
    const Ref<Node>& ATransform() const { return node; }
    void SetATransform(Node& value);

    /// Turns it to face as that node does.
    void SetCameraTransform(const Node& camera);
    void SetLayer(int layer);
    void SetLayerName(std::string_view name);
    void SetSpriteLayer(std::string_view sortingLayer);
    void SetSpriteOrder(int order);
    void SetSpriteColor(Color color);
    void SetMaterial(Ref<Material> material);

    bool flipX = false; ///< From the next tick on.

private:
    friend class AnimationManager;

    void FrameSprite() override;

    /// Starts the stored action, if the sheet has it.
    bool StartClock();
    int StartFrame(int totalFrame) const;
    void LoadComplete();

    /// Makes it fit for the pool.
    void Reset();

    Ref<Node> node;
    Ref<SpriteRenderer> renderer;
    AnimationCache::Frames frames;
    std::shared_ptr<AnimationCache> animationCache;
    std::string id;
    ActionType action{};
    int direction = 0;
    int totalPlayCount = 0;
    FrameType frameType = FrameType::First;
    int callFrame = 0;
    bool isListed = false;  ///< Among the manager's live animations.
    bool isWaiting = false; ///< For its sheet.
};

} // namespace tarnwick
