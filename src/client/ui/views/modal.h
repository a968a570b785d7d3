#pragma once

#include <functional>

#include "base/maths.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Material;
class Node;
class SceneObject;
class Widget;

/// The mask of a guide, on the built-in template "Modal". It takes every click; one on its target
/// runs the callback, and one elsewhere makes a hole close in on the target.
class Modal {
public:
    explicit Modal(std::function<void()> onTargetClick);
    Modal(const Modal&) = delete;
    Modal& operator=(const Modal&) = delete;
    ~Modal() { Dispose(); }

    /// An object of the interface, by its widget or else its box collider.
    void SetRect(SceneObject& target);

    /// An object of the scene.
    void SetWorldRect(SceneObject& target);

    /// No target: `isClick` makes the whole screen run the callback, and `isMask` darkens it.
    void SetRect(bool isClick, bool isMask);

    /// Follows a target that has moved.
    void UpdatePos();

    /// Flashes the edges of the screen.
    void Warning();
    void Clear();
    void Dispose();

private:
    void Highlight(SceneObject& object, Rect area, bool isInScene);
    Rect TargetRect() const;
    void PlaceCollider(Rect rect);
    void DrawHole(Rect hole, float maxAlpha);
    void StartPulse();
    void DrawPulse();

    Ref<SceneObject> gameObject;
    Ref<Widget> darkLayer;
    Ref<Widget> collider;
    Ref<Widget> warning;
    Ref<Material> material;

    Ref<Node> target;
    Rect targetArea; ///< Around the target's origin.
    bool isTargetInScene = false;
    float pulseFactor = 0;
    int pulseTimer = -1;
};

} // namespace tarnwick
