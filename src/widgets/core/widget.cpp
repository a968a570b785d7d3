/*
 * Keeps a widget's rectangle and collider, and caches its vertices in the space of its panel.
 * Setters mostly just mark things stale; the work waits until the panel calls Refresh, which
 * rebuilds the shape, the transform and the alpha only as far as each has changed. AppendTo then
 * copies the cached vertices into the mesh of a draw call. The panel is found by collecting, so a
 * widget that has just started or moved in the tree has none until then.
 */
#include "widgets/core/widget.h"

#include "engine/physics/collider.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget_stage.h"

namespace tarnwick {

namespace {

const Registration<Widget> registration;

/// Made of local transforms alone, so that it stays the very same while the panel scrolls.
Matrix4 RelativeTransform(const Node& node, const Node& ancestor) {
    // The ancestor has to be the node itself or above it, as the recursion has no other end.
    if (&node == &ancestor) return {};
    const Matrix4 local = Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
    return node.Parent() == &ancestor ? local : RelativeTransform(*node.Parent(), ancestor) * local;
}

} // namespace

void Widget::SetSize(Vector2 value) {
    // Whole units and never negative: (10.6, -3) becomes (11, 0).
    value = max(Vector2(RoundToInt(value.x), RoundToInt(value.y)), 0.0f);
    if (size == value) return;
    size = value;
    Reshape();
    OnResized();
    FitCollider();
}

void Widget::SetPivot(Pivot value) {
    Node& node = GetNode();
    // Moves the node so that the rectangle stays in place. At 100 by 40, going from Center to
    // TopLeft shifts it by (-50, 20). This needs the old pivot, so it comes before the change.
    const Vector3 shift((FractionOf(value) - FractionOf(pivot)) * Size(), 0);
    node.SetLocalPosition(node.LocalPosition() +
                          node.LocalRotation() * (node.LocalScale() * shift));
    Change(pivot, value);
    FitCollider();
}

Rect Widget::LocalRect() const {
    const Vector2 extent = Size();
    // The node sits at the pivot: with TopLeft and a size of 100 by 40 the lower left corner is
    // (0, -40).
    const Vector2 corner = -extent * FractionOf(pivot);
    return {corner.x, corner.y, extent.x, extent.y};
}

void Widget::SetDepth(int value) {
    if (std::exchange(depth, value) != value && panel) panel->MarkWidgetsStale();
}

void Widget::SetColor(Color value) {
    // A change of alpha alone needs no new shape, since PlaceVertices applies the final alpha.
    if (value.WithAlpha(1) != color.WithAlpha(1)) Reshape();
    color = value;
}

void Widget::SetKeepsCollider(bool value) {
    keepsCollider = value;
    // Forgetting the last fit gets FitCollider past its check for a change.
    colliderRect.reset();
    FitCollider();
}

std::optional<int> Widget::RenderQueue() const {
    return panel && drawCall >= 0 ? std::optional(panel->FirstQueue() + drawCall) : std::nullopt;
}

void Widget::Declare(Fields& fields) {
    Element::Declare(fields);
    fields("size", size);
    fields("pivot", pivot);
    fields("depth", depth);
    fields("color", color);
    fields("collider", keepsCollider);
}

void Widget::OnEnable() {
    Element::OnEnable();
    FitCollider();
    NotifyPanels();
}

void Widget::OnDisable() {
    Element::OnDisable();
    // The panel holds plain pointers to its widgets, so it must be told before the link to it is
    // dropped.
    if (panel) panel->MarkWidgetsStale();
    panel = nullptr;
}

void Widget::OnParentChanged() {
    NotifyPanels();
}

float Widget::PixelsPerUnit() const {
    return panel ? panel->PixelsPerUnit() : 1;
}

bool Widget::Cover(const Rect& area, bool mayMove) {
    const Vector2 oldSize = Size();
    SetSize(area.Size());
    // The origin of this space is the pivot, so this point is also how far the pivot has to move.
    const Vector2 origin = PointIn(area, FractionOf(pivot));
    const bool moves = mayMove && length(origin) >= followTolerance;
    if (moves) GetNode().SetPosition(GetNode().TransformPoint({origin, 0}));
    // Compares the size as it was really taken: an area 100.3 wide rounds to 100, which may be no
    // change.
    return moves || Size() != oldSize;
}

void Widget::FitCollider() {
    // Only on a change, since a listener enlarges the collider of a button that is held.
    if (!keepsCollider || colliderRect == LocalRect()) return;
    colliderRect = LocalRect();
    const Ref<BoxCollider> collider = Owner().GetOrAddComponent<BoxCollider>();
    collider->SetCenter({colliderRect->Center(), 0});
    collider->SetSize({colliderRect->Size(), 0});
}

void Widget::NotifyPanels() {
    if (panel) panel->MarkWidgetsStale();
    panel = nullptr;
    // The number counts calls of the former panel and would mean nothing in the next one.
    drawCall = -1;
    nodeRevision = 0;
    if (const Ref<Panel> nearest = Panel::Nearest(&GetNode())) nearest->MarkWidgetsStale();
}

bool Widget::Refresh(const Node& panelNode) {
    const bool isReshaped = isShapeStale || IsShapeOutdated();
    if (isReshaped) {
        // Cleared before building, so that a mark made during BuildShape lasts until the next
        // Refresh.
        isShapeStale = false;
        shape.Clear();
        paint = BuildShape(shape);
        FitCollider();
        ++WidgetStage::Instance().statistics.shapesBuilt;
    }

    bool hasMoved = false;
    const Node& node = GetNode();
    // The exchange stands first so that the revision is stored even when the shape is new.
    if (std::exchange(nodeRevision, node.Revision()) != node.Revision() || isReshaped) {
        Matrix4 transform = RelativeTransform(node, panelNode);
        if (paint.isText) {
            // Text starts on a whole pixel: at 2 pixels per unit, 10.3 becomes 20.6, then 21, and
            // so 10.5.
            const Vector2 pixels = round(Vector2(transform[3]) * PixelsPerUnit());
            transform[3] = {pixels / PixelsPerUnit(), transform[3].z, 1};
        }
        // A new revision need not mean a move: when only the panel scrolls, the relative transform
        // comes out equal and the vertices stay.
        hasMoved = std::exchange(toPanel, transform) != transform;
    }

    const float alpha = Clamp01(FinalAlpha());
    if (std::exchange(shownAlpha, alpha) == alpha && !isReshaped && !hasMoved) return false;
    PlaceVertices();
    return true;
}

void Widget::PlaceVertices() {
    positions.clear();
    uvs.clear();
    colors.clear();
    // An invisible widget gives no vertices but keeps its draw call, so fading in needs no
    // regrouping.
    if (!(shownAlpha > 0)) return;
    for (const QuadList::Quad& quad : shape.Quads()) {
        // The corner is a copy, so the shape keeps its full alpha for the next time.
        for (auto [position, uv, tint] : quad) {
            // Adding a half rounds to the nearest: 255 at 0.5 gives 127.5, and so 128.
            tint.a = static_cast<std::uint8_t>(tint.a * shownAlpha + 0.5f);
            // Corners are flat, so the third column of the matrix has no part in it.
            positions.push_back(toPanel[0] * position.x + toPanel[1] * position.y + toPanel[3]);
            uvs.push_back(uv);
            colors.push_back(tint);
        }
    }
}

void Widget::AppendTo(MeshData& mesh) const {
    // The three lists grow in step, four entries a quad, which FillMeshes relies on to count the
    // quads.
    mesh.positions.insert(mesh.positions.end(), positions.begin(), positions.end());
    mesh.uvs.insert(mesh.uvs.end(), uvs.begin(), uvs.end());
    mesh.colors.insert(mesh.colors.end(), colors.begin(), colors.end());
}

} // namespace tarnwick
