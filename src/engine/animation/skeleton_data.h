#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "engine/animation/curve.h"
#include "engine/assets/asset.h"

namespace tarnwick {

class Texture;

/// A flat figure: a tree of bones, pictures that hang on them, and named animations of both. It is
/// measured in its pictures' pixels.
class SkeletonData final : public Asset {
public:
    struct Bone {
        void Declare(Fields& fields);

        std::string name;
        std::string parent; ///< An earlier bone, or none.
        Vector2 position;
        float rotation = 0;
        int parentIndex = -1;
    };

    /// Shows one of its pictures on a bone. Later slots lie on top.
    struct Slot {
        void Declare(Fields& fields);

        std::string name;
        std::string bone;
        std::vector<Ref<Texture>> pictures;
        Vector2 pivot{0.5f}; ///< The point of the picture that is at the bone.
        int boneIndex = -1;
    };

    /// Position and rotation are added to a bone's own. `Picture` is an index into a slot's
    /// pictures.
    enum class Property { Position, Rotation, Scale, Color, Picture };

    struct Channel {
        void Declare(Fields& fields);

        std::string target; ///< A bone or a slot, as the property has it.
        Property property = Property::Position;
        Curve::Ease ease = Curve::Ease::Smooth;
        Curve keys;
        int targetIndex = -1;
    };

    struct Animation {
        void Declare(Fields& fields);
        float Length() const;

        std::string name;
        std::vector<Channel> channels;
    };

    void Declare(Fields& fields) override;
    void OnLoaded() override;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

} // namespace tarnwick
