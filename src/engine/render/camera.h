#pragma once

#include <span>

#include "engine/object/fields.h"
#include "engine/render/assets/render_target.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace tarnwick {

/// Draws what lies along its node's z axis, once a frame while it runs. Its node's scale counts for
/// nothing.
///
/// Screen points are in pixels and viewport points from 0 to 1, both from the bottom left. Their z
/// is the distance in front of the camera, in units.
class Camera final : public Component {
public:
    enum class Clear { Color, Depth, Nothing }; ///< `Color` clears the depth too.

    /// The first running camera whose object has the tag "MainCamera", or an empty handle.
    static Ref<Camera> Main();

    /// The running cameras, lowest depth first. Good until a camera starts, stops or draws.
    static std::span<Camera* const> All();

    /// Draws now, whether it runs or not.
    void Render();

    /// Of its target.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4 WorldToView() const;
    Matrix4 Projection() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    /// From the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    void Declare(Fields& fields) override;

    /// What a template may set, and a script read and write too.
    static constexpr auto StoredFields() {
        return std::tuple{StoredField<&Camera::isOrthographic>{"isOrthographic"},
                          StoredField<&Camera::orthographicSize>{"orthographicSize"},
                          StoredField<&Camera::fieldOfView>{"fieldOfView"},
                          StoredField<&Camera::nearClip>{"nearClip"},
                          StoredField<&Camera::farClip>{"farClip"},
                          StoredField<&Camera::depth>{"depth"},
                          StoredField<&Camera::clear>{"clear"},
                          StoredField<&Camera::backgroundColor>{"backgroundColor"},
                          StoredField<&Camera::cullingMask>{"cullingMask"}};
    }

    bool isOrthographic = false;
    float orthographicSize = 5; ///< Half the height of the view.
    float fieldOfView = 60;     ///< From bottom to top.
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0; ///< A camera of greater depth draws later.
    Clear clear = Clear::Color;
    Color backgroundColor = Color::black;
    LayerMask cullingMask;
    Ref<RenderTarget> target; ///< The screen when empty.

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the view's width and height at that distance.
    Vector2 HalfSizeAt(float distance) const;

    Roster<Camera>::Seat seat;
};

} // namespace tarnwick
