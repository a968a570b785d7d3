/*
 * Turns the tree below a panel into meshes and draw items. RefreshWidgets comes first: it collects
 * the widgets if their list is stale and lets each bring its vertices up to date. UpdateDrawCalls
 * then regroups them by paint if needed, refills stale meshes and claims a run of render queues,
 * and Submit hands the result to a draw list. Stale flags on the panel and on each draw call carry
 * the changes from step to step, so an unchanged panel neither regroups nor refills.
 */
#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget_root.h"
#include "widgets/core/widget_shaders.h"
#include "widgets/core/widget_stage.h"

namespace tarnwick {

namespace {

/// Moves the origin to the nearest corner of a pixel, as the glyphs were laid out from one.
Matrix4 OnWholePixels(Matrix4 localToWorld, const Camera& camera) {
    if (!camera.isOrthographic) return localToWorld;
    const Vector3 screen = camera.WorldToScreenPoint(localToWorld[3]);
    // Only x and y are rounded. The screen depth goes back in as it came, so the text keeps its
    // distance from the camera.
    localToWorld[3] = {camera.ScreenToWorldPoint({round(Vector2(screen)), screen.z}), 1};
    return localToWorld;
}

/// Cuts or extends the triangles of some quads to those of `quadCount`.
std::vector<std::uint32_t> QuadIndices(std::vector<std::uint32_t> indices, std::size_t quadCount) {
    constexpr std::size_t perQuad = std::size(quadIndices);
    // Indices depend only on a quad's place, so those already there stay right, and only missing
    // ones are added. Quad 2 uses the vertices from 8 on.
    for (std::size_t quad = indices.size() / perQuad; quad < quadCount; ++quad) {
        for (const std::uint32_t corner : quadIndices) indices.push_back(4 * quad + corner);
    }
    indices.resize(quadCount * perQuad);
    return indices;
}

} // namespace

void Panel::CollectWidgets() {
    // The flag is cleared before collecting, so a widget that marks it later brings on another
    // pass.
    if (!std::exchange(areWidgetsStale, false)) return;
    widgets.clear();
    topWidgetDepth = 0;
    Collect(GetNode(), *this);
    areGroupsStale = true;
}

void Panel::Collect(const Node& node, Ref<Element> nearest) {
    const Ref<Panel> inner = node.Owner().GetComponent<Panel>();
    if (inner && inner.Get() != this && inner->IsRunning()) {
        // An inner panel collects its own widgets, but takes its inherited alpha from the element
        // found here.
        inner->above = nearest;
        return;
    }
    // Widgets on one object do not inherit alpha from each other. The objects below inherit from
    // the last of them.
    const Ref<Element> overThisObject = nearest;
    for (const Ref<Widget>& widget : node.Owner().GetComponents<Widget>()) {
        if (!widget->IsRunning()) continue;
        // The stored transform is relative to the former panel. Forgetting the revision makes
        // Refresh work it out again.
        if (widget->panel.Get() != this) widget->nodeRevision = 0;
        widget->panel = *this;
        widget->above = overThisObject;
        widgets.push_back(widget.Get());
        topWidgetDepth = std::max(topWidgetDepth, widget->depth);
        nearest = widget;
    }
    for (const Node* child : node.Children()) {
        if (child->Owner().IsActiveInScene()) Collect(*child, nearest);
    }
}

void Panel::RefreshWidgets() {
    const Ref<WidgetRoot> root = Owner().GetComponentInParents<WidgetRoot>();
    pixelsPerUnit = root ? root->PixelsPerUnit() : 1;

    // A label may add the widget for its emoji while it is being built.
    do {
        CollectWidgets();
        for (Widget* widget : widgets) {
            // Stays true if Refresh throws, so the widget still counts as changed.
            bool hasChanged = true;
            Guarded([&] { hasChanged = widget->Refresh(GetNode()); });
            // Regrouping marks each draw call in use stale, so single marks are needless once it
            // is due.
            if (!hasChanged || areGroupsStale) continue;
            if (widget->drawCall < 0) {
                // A widget outside the draw calls matters only once it has something to paint.
                areGroupsStale = !widget->paint.IsEmpty();
            } else {
                drawCalls[widget->drawCall].isStale = true;
                areGroupsStale = drawCalls[widget->drawCall].paint != widget->paint;
            }
        }
    } while (areWidgetsStale);
}

void Panel::GroupWidgets() {
    // Texts of one depth go by font: they seldom overlap, and so each font takes one draw call.
    drawOrder = widgets;
    // The sort has to be stable: widgets with equal keys stay in the order of the tree, which
    // decides what lies on top.
    std::ranges::stable_sort(drawOrder, {}, [](const Widget* widget) {
        const Paint& paint = widget->paint;
        return std::pair(widget->depth,
                         paint.isText && paint.texture ? paint.texture->InstanceId() : 0);
    });

    drawCallCount = 0;
    for (int order = 0; Widget * widget : drawOrder) {
        widget->drawOrder = order++;
        widget->drawCall = -1;
        if (widget->paint.IsEmpty()) continue;
        // Only the last call is compared, to keep the drawing order: paints A, A, B, A make three
        // calls, not two.
        if (drawCallCount == 0 || drawCalls[drawCallCount - 1].paint != widget->paint) {
            if (drawCallCount == std::ssize(drawCalls)) drawCalls.emplace_back();
            drawCalls[drawCallCount].paint = widget->paint;
            drawCalls[drawCallCount++].isStale = true;
        }
        widget->drawCall = drawCallCount - 1;
    }
    for (DrawCall& spare : std::span(drawCalls).subspan(drawCallCount)) spare.paint = {};
}

int Panel::UpdateDrawCalls(int freeQueue) {
    // Comes before FillMeshes, which relies on the new order and count.
    if (std::exchange(areGroupsStale, false)) GroupWidgets();
    FillMeshes();
    SetClipValues(clipValues, *this);
    // With 3000 free and 4 calls, the panel takes 3000 to 3003 and gives back 3004.
    firstQueue = startingRenderQueue.value_or(freeQueue);
    return firstQueue + drawCallCount;
}

void Panel::FillMeshes() {
    // Call numbers never fall along the draw order, so one pass serves all the calls. It skips
    // widgets of calls that are not stale, and those at -1.
    auto widget = drawOrder.begin();
    for (int index = 0; index < drawCallCount; ++index) {
        DrawCall& call = drawCalls[index];
        if (!std::exchange(call.isStale, false)) continue;
        if (!call.mesh) call.mesh = Asset::Create<Mesh>();
        MeshData& mesh = call.mesh->Edit();
        // Taken out before Clear, so that QuadIndices can use them again.
        std::vector<std::uint32_t> indices = std::move(mesh.indices);
        mesh.Clear();
        for (; widget != drawOrder.end() && (*widget)->drawCall <= index; ++widget) {
            if ((*widget)->drawCall == index) (*widget)->AppendTo(mesh);
        }
        mesh.indices = QuadIndices(std::move(indices), mesh.positions.size() / 4);
        ++WidgetStage::Instance().statistics.meshesFilled;
    }
}

void Panel::Submit(DrawList& list) {
    if (!list.ShowsLayer(Owner().Layer())) return;
    const Matrix4& localToWorld = GetNode().LocalToWorld();
    for (int index = 0; index < drawCallCount; ++index) {
        const auto& [paint, mesh, isStale] = drawCalls[index];
        // A call whose widgets have all faded out keeps its place but has an empty mesh.
        if (paint.texture.IsDead() || !mesh || mesh->Data().indices.empty()) continue;
        const DrawItem item{.material = paint.material.Get(),
                            .texture = paint.texture.Get(),
                            .values = &clipValues,
                            .renderQueue = firstQueue + index,
                            .center = localToWorld[3]};
        list.AddMesh(item, *mesh,
                     paint.isText ? OnWholePixels(localToWorld, list.GetCamera()) : localToWorld);
    }
}

} // namespace tarnwick
