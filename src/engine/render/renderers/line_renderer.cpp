/*
 * Builds the ribbon's vertices anew for each camera that draws it, because its flat side has to
 * turn towards that camera. Drawing first measures the whole length, then walks the points and
 * turns the share of length covered into width, colour and texture position.
 */
#include "engine/render/renderers/line_renderer.h"

#include "engine/object/fields.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {
const Registration<LineRenderer> registration;
}

Bounds LineRenderer::GetBounds() const {
    const Vector3 first = points.empty() ? GetNode().Position() : WorldPoint(0);
    Bounds bounds{first, first};
    for (std::size_t i = 1; i < points.size(); ++i) bounds.Include(WorldPoint(i));
    // The size grows by the full width, which is half a width on each side: an extent of 4 with
    // width 2 becomes 6.
    return Bounds::FromCenter(bounds.Center(), bounds.Size() + std::max(startWidth, endWidth));
}

void LineRenderer::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields("points", points);
    fields("isInWorldSpace", isInWorldSpace);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("startColor", startColor);
    fields("endColor", endColor);
}

void LineRenderer::Draw(DrawList& list) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += distance(WorldPoint(i - 1), WorldPoint(i));
    const Bounds bounds = GetBounds();
    // No points, one point or points that all coincide give a total of 0. Leaving here keeps
    // `size() - 1` from wrapping and `t` from a division by zero.
    if (total == 0 || !list.Sees(bounds)) return;

    const Camera& camera = list.GetCamera();
    const Vector3 eye = camera.GetNode().Position();
    const Vector3 forward = camera.GetNode().Forward();
    const std::size_t last = points.size() - 1;
    const std::span<Vertex> vertices = list.AddQuads(MakeItem(bounds.Center()), last);

    // Each point gives one edge across the ribbon, which the quads on both its sides share.
    float covered = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vector3 point = WorldPoint(i);
        const Vector3 before = WorldPoint(i > 0 ? i - 1 : i);
        const Vector3 after = WorldPoint(std::min(i + 1, last));
        // The sum of both directions halves the bend at a corner. At either end one difference is
        // zero, so `Normalized` has to accept a zero vector.
        const Vector3 along = Normalized(point - before) + Normalized(after - point);
        covered += distance(before, point);

        const float t = covered / total;
        // At right angles to both the line of sight and the ribbon. An orthographic camera looks
        // along the same direction everywhere, so its position does not matter.
        const Vector3 across =
            Normalized(cross(camera.isOrthographic ? forward : point - eye, along)) *
            (Lerp(startWidth, endWidth, t) / 2);
        const Color32 color = Lerp(startColor, endColor, t).ToBytes();
        const Vertex bottom{point - across, {t, 0}, color};
        const Vertex top{point + across, {t, 1}, color};
        // A point closes the quad before it and opens the one after: point 1 fills vertices 2 and
        // 3, then 4 and 5. The first and last points do only one of these.
        if (i > 0) {
            vertices[i * 4 - 2] = top;
            vertices[i * 4 - 1] = bottom;
        }
        if (i < last) {
            vertices[i * 4] = bottom;
            vertices[i * 4 + 1] = top;
        }
    }
}

Vector3 LineRenderer::WorldPoint(std::size_t index) const {
    return isInWorldSpace ? points[index] : GetNode().TransformPoint(points[index]);
}

} // namespace tarnwick
