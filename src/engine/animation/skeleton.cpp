/*
 * Plays skeletal animations and draws the pictures that hang on the bones. Each late update
 * advances the tracks, then Pose rebuilds `bones` and `slots` from the rest pose and the channels.
 * Drawing, bounds and BonePosition read that result, so they show the last pose made. Both vectors
 * run parallel to those in `data`.
 */
#include "engine/animation/skeleton.h"

#include "base/clock.h"
#include "base/error.h"
#include "engine/object/fields.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {

const Registration<Skeleton> registration;

} // namespace

template <class Visit>
void Skeleton::ForEachPicture(Visit visit) const {
    for (std::size_t i = 0; data && i < slots.size(); ++i) {
        const SkeletonData::Slot& slot = data->slots[i];
        const auto& [color, index] = slots[i];
        // An index outside the slot's pictures hides the slot, so an animation can key -1 to show
        // nothing.
        if (index < 0 || index >= std::ssize(slot.pictures) || !slot.pictures[index]) continue;

        Texture& picture = *slot.pictures[index];
        const Matrix4 toWorld = GetNode().LocalToWorld() * bones[slot.boneIndex].toSkeleton;
        Vector3 corners[4];
        for (int k = 0; k < 4; ++k) {
            // The pivot becomes the origin of the bone: with a pivot of 0.5, 0.5 and a picture of
            // 100 by 40, a corner at 0, 0 lies at -50, -20.
            corners[k] =
                MultiplyPoint(toWorld, {(quadCorners[k] - slot.pivot) * picture.Size(), 0});
        }
        visit(picture, color, corners);
    }
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    const auto& animations = data->animations;
    const auto found = std::ranges::find(animations, name, &SkeletonData::Animation::name);
    if (found == animations.end()) throw Error("{} has no animation \"{}\"", data->Name(), name);
    // Replaces the whole track, so its time is 0 again even if the same animation was playing. The
    // search throws before this, which leaves the track as it was for an unknown name.
    tracks.insert_or_assign(track,
                            Track{static_cast<std::size_t>(found - animations.begin()), loop});
}

std::vector<std::string> Skeleton::AnimationNames() const {
    std::vector<std::string> names;
    for (const SkeletonData::Animation& animation : data->animations)
        names.push_back(animation.name);
    return names;
}

Vector3 Skeleton::BonePosition(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Column 3 of the matrix is the bone's origin in the skeleton.
        if (data->bones[i].name == name) return GetNode().TransformPoint(bones[i].toSkeleton[3]);
    }
    throw Error("{} has no bone \"{}\"", Name(), name);
}

Bounds Skeleton::GetBounds() const {
    // The node's own position is included even when no slot shows a picture.
    Bounds bounds{GetNode().Position(), GetNode().Position()};
    ForEachPicture([&](Texture&, Color, std::span<const Vector3> corners) {
        for (const Vector3& corner : corners) bounds.Include(corner);
    });
    return bounds;
}

void Skeleton::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields("data", data);
    fields("idleAnimation", idleAnimation);
}

void Skeleton::OnCreate() {
    EnsureMaterial();
    // An animation that was set before creation takes the place of the idle one.
    if (!idleAnimation.empty() && tracks.empty()) SetAnimation(0, idleAnimation, true);
    Pose();
}

void Skeleton::OnLateUpdate() {
    for (auto& [number, track] : tracks) track.time += Clock::Instance().DeltaTime();
    Pose();
}

void Skeleton::Pose() {
    if (!data) return;
    // Starting from the rest pose each time lets whatever no channel drives fall back to it.
    bones.assign(data->bones.size(), {});
    slots.assign(data->slots.size(), {});
    // The map goes through the tracks by rising number, so the greatest writes last and holds.
    for (auto& [number, track] : tracks) {
        const SkeletonData::Animation& animation = data->animations[track.animation];
        // The remainder of a division by 0 is not a number, so an animation of no length is left
        // alone. At a length of 2, a time of 2.5 becomes 0.5.
        if (const float length = animation.Length(); track.loop && length > 0)
            track.time = std::fmod(track.time, length);
        for (const SkeletonData::Channel& channel : animation.channels) Apply(channel, track.time);
    }

    // Parents come before their children in the data, so a parent's matrix is complete when a
    // child multiplies by it.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const SkeletonData::Bone& rest = data->bones[i];
        BonePose& bone = bones[i];
        bone.toSkeleton = Compose({rest.position + bone.offset, 0},
                                  FromEuler({0, 0, rest.rotation + bone.turn}), {bone.scale, 1});
        if (rest.parentIndex >= 0)
            bone.toSkeleton = bones[rest.parentIndex].toSkeleton * bone.toSkeleton;
    }
}

void Skeleton::Apply(const SkeletonData::Channel& channel, float time) {
    using enum SkeletonData::Property;
    // Picture indices must not be blended: on the way from 2 to 5 the slot would flash 3 and 4.
    const Vector4 value =
        channel.keys.Evaluate(time, channel.property == Picture ? Curve::Ease::Step : channel.ease);
    switch (const int i = channel.targetIndex; channel.property) {
        case Position: bones[i].offset = value; break;
        case Rotation: bones[i].turn = value.x; break;
        case Scale: bones[i].scale = value; break;
        case Color: slots[i].color = Color::FromVector(value); break;
        case Picture: slots[i].picture = RoundToInt(value.x); break;
    }
}

void Skeleton::Draw(DrawList& list) {
    // With one centre for all, the order of the slots is what tells them apart.
    DrawItem item = MakeItem(GetNode().Position());
    ForEachPicture([&](Texture& picture, Color color, std::span<const Vector3> corners) {
        item.texture = &picture;
        const std::span<Vertex> quad = list.AddQuads(item, 1);
        for (int k = 0; k < 4; ++k) quad[k] = {corners[k], quadCorners[k], color.ToBytes()};
    });
}

} // namespace tarnwick
