#pragma once

#include "engine/render/renderers/renderer.h"

namespace tarnwick {

/// A ribbon through some points that faces the camera. Width, colour and the texture's u go evenly
/// along its length. Its material starts as the default one for sprites.
class LineRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    void Declare(Fields& fields) override;

    std::vector<Vector3> points;
    bool isInWorldSpace = true; ///< Otherwise the points move with its node.
    float startWidth = 1;       ///< In world units.
    float endWidth = 1;
    Color startColor = Color::white;
    Color endColor = Color::white;

protected:
    void OnCreate() override { EnsureMaterial(); }
    void Draw(DrawList& list) override;

private:
    Vector3 WorldPoint(std::size_t index) const;
};

} // namespace tarnwick
