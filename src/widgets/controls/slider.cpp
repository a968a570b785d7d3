/*
 * Keeps a value from 0 to 1, draws it on a foreground widget and sets it from the pointer. Input
 * goes through `PointerFraction` to `SetValue`, which redraws and then notifies. `FractionAt` is
 * the inverse of `PointerFraction` in direction, so drawing and input agree on which end is 0.
 * `ScrollBar` reuses this path but sets aside the length of its handle.
 */
#include "widgets/controls/slider.h"

#include "engine/scene/scene_object.h"
#include "widgets/input/pointer_router.h"
#include "widgets/sprites/picture_widget.h"

namespace tarnwick {

namespace {

const Registration<Slider> sliderRegistration;
const Registration<ScrollBar> scrollBarRegistration;

bool IsVertical(SlideDirection direction) {
    return direction == SlideDirection::BottomToTop || direction == SlideDirection::TopToBottom;
}

bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

} // namespace

void Slider::SetValue(float newValue) {
    // NaN is unequal even to itself, so it would count as a change on every call.
    newValue = std::isnan(newValue) ? 0 : Clamp01(newValue);
    // Rounds to evenly spaced values with both ends included: with 5 steps, 0.6 becomes 2.4, then
    // 2, then 0.5. One step would divide by zero.
    if (steps > 1) newValue = std::round(newValue * (steps - 1)) / (steps - 1);
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onChange.Invoke();
}

void Slider::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("value", value);
    fields("foreground", foreground);
    fields("thumb", thumb);
    fields("direction", direction);
    fields("steps", steps);
}

void Slider::OnEnable() {
    if (!foreground) foreground = Owner().FindComponent<Widget>("Foreground");
    if (!thumb) thumb = GetNode().Find("Thumb");
    ShowValue();
}

void Slider::OnPress(bool isPressed) {
    if (isPressed) SetValue(PointerFraction());
}

void Slider::OnDrag(Vector2) {
    SetValue(PointerFraction());
}

void Slider::ShowValue() {
    if (!foreground) return;
    const Ref<PictureWidget> picture = foreground.As<PictureWidget>();
    picture && picture->Type() == SpriteType::Filled ? picture->SetFillAmount(value)
                                                     : ShowSpan(0, value);

    if (!thumb || !thumb->Parent()) return;
    // The track is converted to the space of the thumb's parent, where its local position counts.
    // The thumb sits midway across, and its depth is kept.
    const Vector2 place =
        PointIn(ConvertRect(foreground->LocalRect(), foreground->GetNode(), *thumb->Parent()),
                FractionAt(value, 0.5f));
    thumb->SetLocalPosition({place, thumb->LocalPosition().z});
}

void Slider::ShowSpan(float start, float end) {
    const Vector2 a = FractionAt(start, 0);
    const Vector2 b = FractionAt(end, 1);
    // A reversed direction swaps the corners, so they are sorted first.
    if (foreground) foreground->SetDrawnPart(Rect::FromCorners(min(a, b), max(a, b)));
}

float Slider::PointerFraction() const {
    if (!foreground) return value;
    const Rect track = foreground->LocalRect();
    const Vector2 point = PointerRouter::Instance().PointOn(foreground->GetNode());
    // The bool picks the component: 0 is x and 1 is y. A track thinner than one unit counts as
    // one, which avoids dividing by zero.
    const float along = ((point - track.Min()) / max(track.Size(), 1.0f))[IsVertical(direction)];
    return IsReversed(direction) ? 1 - along : along;
}

Vector2 Slider::FractionAt(float along, float across) const {
    if (IsReversed(direction)) along = 1 - along;
    return IsVertical(direction) ? Vector2(across, along) : Vector2(along, across);
}

void ScrollBar::Declare(Fields& fields) {
    Slider::Declare(fields);
    fields("barSize", barSize);
}

void ScrollBar::OnPress(bool isPressed) {
    if (!isPressed) return;
    // The handle starts at `Value() * (1 - barSize)`. With size 0.4 and value 0.5 it covers 0.3 to
    // 0.7, so a press at 0.45 holds it at 0.15.
    grip = PointerFraction() - Value() * (1 - barSize);
    if (grip >= 0 && grip <= barSize) return;
    // A press beside the handle brings its middle to the pointer. At 0.9 this gives (0.9 - 0.2) /
    // 0.6, which `SetValue` clamps to 1.
    grip = barSize / 2;
    OnDrag({});
}

void ScrollBar::OnDrag(Vector2) {
    // A handle that fills the bar has no room to travel, and the division would be by zero.
    if (barSize < 1) SetValue((PointerFraction() - grip) / (1 - barSize));
}

void ScrollBar::ShowValue() {
    const float size = Clamp01(barSize);
    ShowSpan(Value() * (1 - size), Value() * (1 - size) + size);
}

} // namespace tarnwick
