/*
 * Writes the interpolated values to their targets: three tweens set the node's local transform,
 * and the alpha tween looks up its element anew at each step.
 */
#include "widgets/tweens/value_tweens.h"

#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"

namespace tarnwick {

namespace {
const Registration<TweenPosition> positionRegistration;
const Registration<TweenRotation> rotationRegistration;
const Registration<TweenScale> scaleRegistration;
const Registration<TweenAlpha> alphaRegistration;
} // namespace

void TweenPosition::SetValue(Vector3 value) {
    GetNode().SetLocalPosition(value);
}

void TweenRotation::SetValue(Vector3 value) {
    GetNode().SetLocalEulerAngles(value);
}

void TweenScale::SetValue(Vector3 value) {
    GetNode().SetLocalScale(value);
}

void TweenAlpha::SetValue(float value) {
    // The panel is asked for by its own type first, since the object may hold another element too.
    Ref<Element> element = Owner().GetComponent<Panel>();
    if (!element) element = Owner().GetComponent<Element>();
    if (!element) element = Owner().GetComponentInTree<Element>();
    // Without an element the step changes nothing.
    if (element) element->SetAlpha(value);
}

} // namespace tarnwick
