/*
 * Describes a skeleton's data to the field reader and then turns the names in it into indices.
 * OnLoaded fills `parentIndex`, `boneIndex` and `targetIndex`, with which Skeleton reaches into
 * its arrays. An unknown name throws, which refuses the asset.
 */
#include "engine/animation/skeleton_data.h"

#include "base/error.h"
#include "engine/object/fields.h"
#include "engine/render/assets/texture.h"

namespace tarnwick {

namespace {

const Registration<SkeletonData> registration;

template <class Named>
int IndexOf(std::span<Named> items, const std::string& name, std::string_view kind) {
    // Of several items with one name, the first is found.
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end()) throw Error("there is no {} \"{}\"", kind, name);
    return static_cast<int>(found - items.begin());
}

} // namespace

void SkeletonData::Bone::Declare(Fields& fields) {
    fields("name", name);
    fields("parent", parent);
    fields("position", position);
    fields("rotation", rotation);
}

void SkeletonData::Slot::Declare(Fields& fields) {
    fields("name", name);
    fields("bone", bone);
    fields("pictures", pictures);
    fields("pivot", pivot);
}

void SkeletonData::Channel::Declare(Fields& fields) {
    fields("target", target);
    fields("property", property);
    fields("ease", ease);
    fields("keys", keys);
}

void SkeletonData::Animation::Declare(Fields& fields) {
    fields("name", name);
    fields("channels", channels);
}

float SkeletonData::Animation::Length() const {
    float length = 0;
    // The channel that ends last sets the length: ends at 0.5 and 2 give 2, and the shorter
    // channel holds its last key meanwhile.
    for (const Channel& channel : channels) length = std::max(length, channel.keys.EndTime());
    return length;
}

void SkeletonData::Declare(Fields& fields) {
    fields("bones", bones);
    fields("slots", slots);
    fields("animations", animations);
}

void SkeletonData::OnLoaded() {
    for (Bone& bone : bones) {
        if (bone.parent.empty()) continue;
        // Searches only the bones before this one, so the third bone can hang on the first or
        // second. This rules out cycles and lets Skeleton pose all bones in one pass.
        bone.parentIndex = IndexOf(std::span(bones.data(), &bone), bone.parent, "earlier bone");
    }
    for (Slot& slot : slots) slot.boneIndex = IndexOf(std::span(bones), slot.bone, "bone");
    for (Animation& animation : animations) {
        for (Channel& channel : animation.channels) {
            // Relies on the order of Property: those before Color drive bones, the rest slots.
            // Skeleton::Apply must make the same split.
            channel.targetIndex = channel.property < Property::Color
                                      ? IndexOf(std::span(bones), channel.target, "bone")
                                      : IndexOf(std::span(slots), channel.target, "slot");
        }
    }
}

} // namespace tarnwick
