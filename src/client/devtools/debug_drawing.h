#pragma once

#include <vector>

#include "base/color.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Camera;
class LineRenderer;
class Material;

/// Draws a line after the pointer while the left button is held, as far from the camera as its
/// object.
class DrawLine final : public Component {
public:
    void Declare(Fields& fields) override;

    Color c1{1, 0, 0};
    Color c2{0, 0, 1};

private:
    void OnStart() override;
    void OnUpdate() override;
    void Offer(Vector3 point);

    Ref<LineRenderer> lineRenderer;
    Vector3 scanPos;
    float depth = 0;
    Vector3 first_pos; ///< The last point that was added.
};

/// A rectangle that is dragged with the left button. The listed objects that the main camera sees
/// inside the last one are shown a little larger.
class DrawRect final : public Component, private Drawable {
public:
    void Declare(Fields& fields) override;

    Color rectColor{0, 1, 0};
    std::vector<Ref<Node>> objList;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { StopDrawing(); }
    void Submit(DrawList& list) override;

    Vector2 start;
    Vector2 end;
    Ref<Material> rectMat;
    bool drawRectangle = false;
    Ref<Camera> mCamera;
};

} // namespace tarnwick
