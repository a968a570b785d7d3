#pragma once

#include <any>
#include <functional>

#include "engine/scene/component.h"
#include "widgets/input/pointer_target.h"

namespace tarnwick {

class BoxCollider;
class SpriteWidget;

/// Hands its object's pointer events to callbacks. Each has a plain form and one that also gets
/// `parameter`; where both are set the plain one runs alone, except at the end of a drag.
///
/// A handler may replace itself or destroy the object.
class EventListener final : public Component, public PointerTarget {
public:
    using Delegate = std::function<void(SceneObject&)>;
    using BoolDelegate = std::function<void(SceneObject&, bool)>;
    using VectorDelegate = std::function<void(SceneObject&, Vector2)>;
    using ParamDelegate = std::function<void(SceneObject&, const std::any&)>;
    using BoolParamDelegate = std::function<void(SceneObject&, bool, const std::any&)>;

    /// The object's listener, added if it has none.
    static EventListener& Get(SceneObject& object);

    /// Does nothing; scripts call it.
    void ExPlaySound() {}

    Delegate onClick;
    Delegate onDoubleClick;
    BoolDelegate onPress;
    Delegate onDragStart;
    VectorDelegate onDrag;
    Delegate onDragOut;
    Delegate onDragEnd;

    std::any parameter;
    ParamDelegate onParamClick;
    ParamDelegate onParamDoubleClick;
    BoolParamDelegate onParamPress;
    ParamDelegate onParamDragStart;
    ParamDelegate onParamDrag;
    ParamDelegate onParamDragOut;
    ParamDelegate onParamDragEnd;

    Ref<SpriteWidget> sprite; ///< Decides whether a click makes a sound.

    // A button that shrinks while it is held gets a larger collider, so that its touch area keeps
    // its size on the screen.
    Ref<BoxCollider> selfBoxCollider;
    bool autoChangeColliderSize = false;
    Vector3 noramlColliderSize;
    Vector3 pressedColliderSize;

private:
    void OnStart() override;
    void OnDisable() override;

    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragOut() override;
    void OnDragEnd() override;

    void SizeCollider(bool isPressed);
    void PlayClickSound();

    /// The handlers are copies, which live on when the originals are replaced.
    void Dispatch(Delegate plain, ParamDelegate withParameter);

    bool isColliderEnlarged = false;
};

} // namespace tarnwick
