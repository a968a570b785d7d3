#pragma once

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Says how far the ground of its object reaches, from its node's origin along x and z.
class Terrain final : public Component {
public:
    void Declare(Fields& fields) override;

    Vector3 size{100, 0, 100};
};

} // namespace tarnwick
