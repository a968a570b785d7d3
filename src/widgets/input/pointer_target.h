#pragma once

#include "base/maths.h"

namespace tarnwick {

/// Implemented by components that answer the pointer. The running ones on an object hear of it
/// when the object's box collider is the topmost under the pointer. All events from a press to its
/// release go to the object that was pressed.
class PointerTarget {
public:
    /// A mouse came over the object, or left it.
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(bool /*isPressed*/) {}

    /// After the release, when the pointer was not dragged. The second of two quick clicks is
    /// followed by a double click.
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}

    virtual void OnDragStart() {}
    /// In screen pixels. The first step holds all the way since the press.
    virtual void OnDrag(Vector2 /*delta*/) {}
    /// The drag has left the object.
    virtual void OnDragOut() {}
    virtual void OnDragEnd() {}

    /// Positive away from the user.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~PointerTarget() = default;
};

} // namespace tarnwick
