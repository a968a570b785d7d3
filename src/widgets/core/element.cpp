/*
 * Stretches an element over a parent area, the screen or a target, by working out a rectangle in
 * the element's own space and passing it to Cover. SetAnchor and OnEnable both go through
 * StartFollowing, which takes a seat among the stage's followers and follows once right away.
 * AnchoredArea finds the base, and Follow applies the margins and axes.
 */
#include "widgets/core/element.h"

#include "engine/animation/animated_property.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget.h"
#include "widgets/core/widget_root.h"
#include "widgets/core/widget_stage.h"

namespace tarnwick {

namespace {

const AnimatedProperty::Definition alphaProperty("widgetAlpha", [](SceneObject& object,
                                                                   Vector4 value) {
    if (const Ref<Element> element = object.GetComponent<Element>()) element->SetAlpha(value.x);
});

const Registration<Element> registration;

Ref<Element> NearestAreaAbove(const Node& node) {
    for (Node* at = node.Parent(); at; at = at->Parent()) {
        // A widget wins over a panel on the same object, and a panel without a window is passed
        // over.
        if (const Ref<Widget> widget = at->Owner().GetComponent<Widget>()) return widget;
        const Ref<Panel> panel = at->Owner().GetComponent<Panel>();
        if (panel && panel->Area()) return panel;
    }
    return nullptr;
}

} // namespace

void WidgetAnchor::Declare(Fields& fields) {
    fields("to", to);
    fields("target", target);
    fields("margins", margins);
    fields("axes", axes);
}

void ReadField(const JsonValue& json, WidgetAnchor& anchor, ReadContext& context) {
    // Starts from the defaults, so that nothing of an earlier anchor stays. "Parent" then sets the
    // base, and "/Menu/Title" would set the target.
    anchor = {};
    if (!json.IsString()) return Record(anchor).Read(json, context);
    if (json.AsString().starts_with('/')) return ReadField(json, anchor.target, context);
    ReadField(json, anchor.to, context);
}

void Element::SetAnchor(WidgetAnchor value) {
    anchor = std::move(value);
    if (IsRunning()) StartFollowing();
}

void Element::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("anchor", anchor);
}

void Element::OnEnable() {
    StartFollowing();
}

void Element::OnDisable() {
    followerSeat.Leave();
    above = nullptr;
}

void Element::StartFollowing() {
    if (!anchor.IsSet()) return followerSeat.Leave();
    WidgetStage::Instance().followers.Join(*this, followerSeat);
    Follow();
}

bool Element::Follow() {
    const std::optional<Rect> base = AnchoredArea();
    if (!base) return false;

    Vector2 min = base->Min() + Vector2(anchor.margins.x, anchor.margins.y);
    Vector2 max = base->Max() - Vector2(anchor.margins.z, anchor.margins.w);
    if (const std::optional<Rect> own = Area()) {
        // An axis that is not anchored keeps its own edges.
        min = glm::mix(own->Min(), min, MaskOf(anchor.axes));
        max = glm::mix(own->Max(), max, MaskOf(anchor.axes));
    }
    // A target below it would move along, and be chased for ever.
    const bool mayMove = !anchor.target || !anchor.target->GetNode().IsUnder(GetNode());
    // Margins wider than the base give a size of 0, not a negative one: edges at 8 and 2 become 8
    // and 8.
    return Cover(Rect::FromCorners(min, glm::max(min, max)), mayMove);
}

std::optional<Rect> Element::AnchoredArea() const {
    const Node& node = GetNode();
    // A scale of 0 has no inverse, so nothing could be converted into this space.
    if (!anchor.IsSet() || node.WorldScale().x * node.WorldScale().y == 0) return std::nullopt;

    Ref<Element> target = anchor.target;
    if (!target && anchor.to == WidgetAnchor::Base::Parent) target = NearestAreaAbove(node);
    // A target without an area, such as a panel that does not clip, falls back to the screen.
    if (const std::optional<Rect> area = target ? target->Area() : std::nullopt) {
        return ConvertRect(*area, target->GetNode(), node);
    }
    return WidgetRoot::ScreenIn(node);
}

Rect ConvertRect(const Rect& rect, const Node& from, const Node& to) {
    if (&from == &to) return rect;
    // A turned rectangle grows: a square of side 10 at 45 degrees gives a box about 14 wide.
    const Bounds box = Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(to.WorldToLocal() *
                                                                            from.LocalToWorld());
    return Rect::FromCorners(box.min, box.max);
}

} // namespace tarnwick
