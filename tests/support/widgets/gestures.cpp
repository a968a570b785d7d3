/*
 * Translates gestures into input events and feeds them in the order in which a player would cause
 * them. A path is first resolved to an object, then to a screen point through the camera that
 * takes pointer events for its layer, and the mouse functions work from that point. Only `Drag`
 * runs frames, through its callback; after the others the caller has to run one.
 */
#include "support/widgets/gestures.h"

#include "base/error.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "widgets/input/pointer_camera.h"

namespace tarnwick {

namespace Gestures {

namespace {

void Feed(InputEvent event) {
    Input::Instance().Feed(std::move(event));
}

} // namespace

Vector2 ScreenPointOf(SceneObject& object) {
    const Ref<BoxCollider> collider = object.GetComponent<BoxCollider>();
    // The collider's centre is in the object's own space, where the zero vector is the origin.
    const Vector3 point =
        object.GetNode().TransformPoint(collider ? collider->Center() : Vector3());
    for (Camera* camera : Camera::All()) {
        if (camera->cullingMask.Has(object.Layer()) &&
            camera->Owner().GetComponent<PointerCamera>()) {
            return camera->WorldToScreenPoint(point);
        }
    }
    throw Error("no camera takes pointer events for \"{}\"", object.Name());
}

Vector2 ScreenPointOf(std::string_view path) {
    const Ref<SceneObject> object = World::Instance().Find(path);
    if (!object) throw Error("there is no active object \"{}\"", path);
    return ScreenPointOf(*object);
}

void MouseDown(Vector2 screenPoint) {
    Feed({InputEvent::Type::MouseDown, screenPoint});
}

void MouseMove(Vector2 screenPoint) {
    Feed({InputEvent::Type::MouseMove, screenPoint});
}

void MouseUp(Vector2 screenPoint) {
    Feed({InputEvent::Type::MouseUp, screenPoint});
}

void Wheel(Vector2 screenPoint, float notches) {
    // The pointer is moved there first, so that it is already over the target when the wheel
    // turns.
    MouseMove(screenPoint);
    Feed({.type = InputEvent::Type::Wheel, .position = screenPoint, .wheel = notches});
}

void ClickAt(Vector2 screenPoint) {
    MouseDown(screenPoint);
    MouseUp(screenPoint);
}

void Click(std::string_view path) {
    ClickAt(ScreenPointOf(path));
}

void Drag(Vector2 from, Vector2 by, const std::function<void()>& runFrame, int steps) {
    MouseDown(from);
    runFrame();
    for (int step = 1; step <= steps; ++step) {
        // Each position is worked out from the start, so rounding does not add up. Moving by 100
        // in 10 steps gives offsets of 10, 20 and so on to 100. The last move already reaches the
        // end, so the release adds no movement.
        MouseMove(from + by * float(step) / float(steps));
        runFrame();
    }
    MouseUp(from + by);
    runFrame();
}

void Drag(std::string_view path, Vector2 by, const std::function<void()>& runFrame, int steps) {
    Drag(ScreenPointOf(path), by, runFrame, steps);
}

void Type(std::string text) {
    Feed({.type = InputEvent::Type::Text, .text = std::move(text)});
}

void PressKey(Key key, Key modifier) {
    // The modifier goes down first and up last, so it is held for the whole key press.
    if (modifier != Key::None) Feed({.type = InputEvent::Type::KeyDown, .key = modifier});
    Feed({.type = InputEvent::Type::KeyDown, .key = key});
    Feed({.type = InputEvent::Type::KeyUp, .key = key});
    if (modifier != Key::None) Feed({.type = InputEvent::Type::KeyUp, .key = modifier});
}

} // namespace Gestures

} // namespace tarnwick
