#pragma once

#include <functional>
#include <string>

#include "base/maths.h"
#include "engine/input/input_event.h"

namespace tarnwick {

class SceneObject;

/// What a player does, fed in where the window feeds it. Clicks, taps and typing take effect in the
/// next frame. Objects are named as `World::Find` takes them; one that is not there throws.
namespace Gestures {

/// The middle of its collider, or else its origin, as the camera that takes pointer events sees it.
Vector2 ScreenPointOf(SceneObject& object);
Vector2 ScreenPointOf(std::string_view path);

void MouseDown(Vector2 screenPoint);
void MouseMove(Vector2 screenPoint);
void MouseUp(Vector2 screenPoint);
void Wheel(Vector2 screenPoint, float notches);

void ClickAt(Vector2 screenPoint);
void Click(std::string_view path);

/// Presses, moves `by` screen pixels in even steps and releases, with a frame after each.
void Drag(Vector2 from, Vector2 by, const std::function<void()>& runFrame, int steps = 10);
void Drag(std::string_view path, Vector2 by, const std::function<void()>& runFrame, int steps = 10);

void Type(std::string text);
void PressKey(Key key, Key modifier = Key::None);

} // namespace Gestures

} // namespace tarnwick
