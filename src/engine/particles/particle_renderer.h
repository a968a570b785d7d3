#pragma once

#include "engine/render/renderers/renderer.h"

namespace tarnwick {

class ParticleSystem;

/// Draws the particles of the system beside it as quads that face the camera, in one call. Without
/// a material of its own they are soft dots.
class ParticleRenderer final : public Renderer {
public:
    Bounds GetBounds() const override;
    void Declare(Fields& fields) override;

    /// A stretched particle lies along its way, with the top of its texture ahead. Its length is
    /// its size times `lengthScale`, plus its speed times `velocityScale`.
    bool isStretched = false;
    float lengthScale = 2;
    float velocityScale = 0;

private:
    void OnCreate() override;
    void Draw(DrawList& list) override;

    Ref<ParticleSystem> system;
};

} // namespace tarnwick
