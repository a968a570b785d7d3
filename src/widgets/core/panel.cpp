/*
 * Holds a panel's window, scrolling and place among nested panels, and marks what a change makes
 * stale without rebuilding it here. A new depth or parent makes the stage's order stale. Starting,
 * stopping or a new parent also makes widget lists stale, both here and in the outer panels.
 */
#include "widgets/core/panel.h"

#include "engine/render/assets/mesh.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/widget_stage.h"

namespace tarnwick {

namespace {
const Registration<Panel> registration;
}

Ref<Panel> Panel::Nearest(const Node* node) {
    for (; node; node = node->Parent()) {
        const Ref<Panel> panel = node->Owner().GetComponent<Panel>();
        if (panel && panel->IsRunning()) return panel;
    }
    return nullptr;
}

void Panel::SetDepth(int value) {
    if (std::exchange(depth, value) != value) WidgetStage::Instance().isOrderStale = true;
}

Rect Panel::Window() const {
    const Vector2 corner = clipCenter + clipOffset - clipSize * 0.5f;
    return {corner.x, corner.y, clipSize.x, clipSize.y};
}

std::optional<Rect> Panel::Area() const {
    return clipping == Clipping::None ? std::nullopt : std::optional(Window());
}

void Panel::ScrollTo(Vector3 position) {
    Node& node = GetNode();
    const Vector2 scale = node.LocalScale();
    const Vector2 move = conjugate(node.LocalRotation()) * (position - node.LocalPosition());
    // The step is turned and scaled back into the panel's own space: at a scale of 2, moving the
    // object up by 100 takes the window down by 50.
    if (scale.x * scale.y != 0) clipOffset -= move / scale;
    node.SetLocalPosition(position);
}

bool Panel::Shows(Vector3 point) const {
    if (clipping == Clipping::Soft && !Window().Contains(GetNode().InverseTransformPoint(point))) {
        return false;
    }
    return !outer || outer->Shows(point);
}

void Panel::Declare(Fields& fields) {
    Element::Declare(fields);
    fields("depth", depth);
    fields("alpha", alpha);
    fields("startingRenderQueue", startingRenderQueue);
    fields("clipping", clipping);
    fields("clipCenter", clipCenter);
    fields("clipSize", clipSize);
    fields("clipOffset", clipOffset);
    fields("clipSoftness", clipSoftness);
}

void Panel::OnEnable() {
    Element::OnEnable();
    WidgetStage::Instance().Add(*this);
    NotifyOuterPanels();
}

void Panel::OnDisable() {
    Element::OnDisable();
    WidgetStage::Instance().Remove(*this);
    NotifyOuterPanels();
    // The meshes stay for a restart. OnDestroy frees them all, spare ones too.
    drawCallCount = 0;
}

void Panel::OnDestroy() {
    for (const DrawCall& call : drawCalls) {
        if (call.mesh) call.mesh->DestroyNow();
    }
}

void Panel::OnParentChanged() {
    WidgetStage::Instance().isOrderStale = true;
    NotifyOuterPanels();
}

bool Panel::Cover(const Rect& area, bool) {
    const Rect window = Window();
    if (distance(window.Min(), area.Min()) + distance(window.Max(), area.Max()) < followTolerance) {
        return false;
    }
    // Moves the window and not the node, so `mayMove` does not matter here. The offset is taken
    // off because Window adds it again.
    clipCenter = area.Center() - clipOffset;
    clipSize = area.Size();
    return true;
}

void Panel::NotifyOuterPanels() {
    MarkWidgetsStale();
    // Both the old outer panel and the new one are told, as widgets may pass between them and this
    // panel.
    if (outer) outer->MarkWidgetsStale();
    FindOuterPanel();
    if (outer) outer->MarkWidgetsStale();
}

void Panel::FindOuterPanel() {
    outer = Nearest(GetNode().Parent());
    // An outer panel sets `above` when it collects. Without one, the old element would go on
    // lending its alpha.
    if (!outer) above = nullptr;
}

} // namespace tarnwick
