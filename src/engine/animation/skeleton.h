#pragma once

#include <map>

#include "engine/animation/skeleton_data.h"
#include "engine/render/renderers/renderer.h"

namespace tarnwick {

/// Draws a `SkeletonData` in its node's x and y, a unit to the pixel, and plays its animations.
/// Each track plays one; where two drive the same thing, the track with the greater number holds.
class Skeleton final : public Renderer {
public:
    /// From its start. One that does not loop keeps its last pose. Throws for an unknown name.
    void SetAnimation(int track, std::string_view name, bool loop);

    std::vector<std::string> AnimationNames() const;

    /// In the world, as last posed. Throws for an unknown name.
    Vector3 BonePosition(std::string_view name) const;

    Bounds GetBounds() const override;
    void Declare(Fields& fields) override;

private:
    struct Track {
        std::size_t animation;
        bool loop;
        float time = 0;
    };

    struct BonePose {
        Vector2 offset;
        float turn = 0;
        Vector2 scale{1};
        Matrix4 toSkeleton;
    };

    struct SlotPose {
        Color color = Color::white;
        int picture = 0;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void Draw(DrawList& list) override;

    void Pose();
    void Apply(const SkeletonData::Channel& channel, float time);

    /// Calls `visit(picture, color, corners)` for each slot that shows one.
    template <class Visit>
    void ForEachPicture(Visit visit) const;

    Ref<SkeletonData> data;
    std::string idleAnimation; ///< Loops on track 0 from the start.
    std::map<int, Track> tracks;
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
};

} // namespace tarnwick
