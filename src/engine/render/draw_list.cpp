/*
 * Collects what one camera draws, then sorts it and hands it to the GPU. `Begin` must come first,
 * as it sets the camera and the frustum and empties the list. Adding stores a command and a sort
 * key that points to it, so sorting moves only the keys. `Draw` uploads the quads in sorted order,
 * which lets neighbouring commands that continue each other go out as one call.
 */
#include "engine/render/draw_list.h"

#include <bit>

#include "engine/render/camera.h"
#include "engine/render/gl/gpu.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {

/// A whole number that sorts as `value` does. Unlike floats, these have an order even for NaN.
int Sortable(float value) {
    // Adding 0 turns -0 into +0, so that both sort alike. The bits of negative floats grow as the
    // value falls, so all but the sign are flipped to put -2 before -1.
    const int bits = std::bit_cast<int>(value + 0.0f);
    return bits < 0 ? bits ^ std::numeric_limits<int>::max() : bits;
}

bool CanDraw(const DrawItem& item) {
    return item.material && item.material->GetShader();
}

} // namespace

bool DrawList::Sees(const Bounds& worldBounds) const {
    const Vector4 center(worldBounds.Center(), 1);
    const Vector3 extent = worldBounds.Size() * 0.5f;
    return std::ranges::all_of(frustum, [&](Vector4 plane) {
        // The right side is how far the box reaches along the plane's normal. With normal (1, 0,
        // 0) and extent (2, 1, 1) that is 2, so a centre 1.5 behind the plane still counts as
        // seen. Near the frustum's corners, a box outside may pass too.
        return dot(plane, center) >= -dot(abs(Vector3(plane)), extent);
    });
}

bool DrawList::Sees(Vector3 center, float radius) const {
    return std::ranges::all_of(
        frustum, [&](Vector4 plane) { return dot(plane, Vector4(center, 1)) >= -radius; });
}

void DrawList::AddMesh(const DrawItem& item, Mesh& mesh, const Matrix4& localToWorld, int subMesh) {
    if (!CanDraw(item)) return;
    // For a mesh, `first` is the index of its transform, which is pushed just below, and `count`
    // holds the submesh.
    Add(item, &mesh, static_cast<int>(transforms.size()),
        Clamp(subMesh, 0, mesh.SubMeshCount() - 1));
    transforms.push_back(localToWorld);
}

std::span<Vertex> DrawList::AddQuads(const DrawItem& item, int count) {
    const std::size_t first = quadCount * 4;
    const std::size_t size = std::max(count, 0) * 4;
    // The room only grows, and `Begin` keeps it for later frames. Growing may move the vertices,
    // so a returned span is good only until the next call.
    if (vertices.size() < first + size) vertices.resize(first + size);
    // An item that cannot be drawn still gets room to write in, so callers need no check. As
    // `quadCount` stays put, the next call reuses that room.
    if (count > 0 && CanDraw(item)) {
        Add(item, nullptr, quadCount, count);
        quadCount += count;
    }
    return {vertices.data() + first, size};
}

void DrawList::Begin(const Camera& viewer, const Matrix4& viewProjection) {
    camera = &viewer;
    mask = viewer.cullingMask;
    forward = viewer.GetNode().Forward();

    const Matrix4 rows = transpose(viewProjection);
    for (int side = 0; side < std::ssize(frustum); ++side) {
        // Each plane is the last row of the matrix plus or minus another: w + x >= 0 is one side
        // and w - x >= 0 the opposite one. Dividing by the normal's length makes the products
        // distances in units, which the radius test relies on.
        const Vector4 plane = rows[3] + (side % 2 ? -rows[side / 2] : rows[side / 2]);
        frustum[side] = plane / length(Vector3(plane));
    }

    commands.clear();
    order.clear();
    transforms.clear();
    quadCount = 0;
}

void DrawList::Add(const DrawItem& item, Mesh* mesh, int first, int count) {
    // Solid things go nearest first, so that the depth test spares the pixels behind them.
    const int queue = item.renderQueue >= 0 ? item.renderQueue : item.material->RenderQueue();
    // The camera's own position is left out: it would shift every distance by the same amount and
    // not change the order.
    const float distance = dot(item.center, forward);
    order.push_back({queue, item.sortingLayer, item.sortingOrder,
                     Sortable(queue > Queues::lastSolid ? -distance : distance),
                     static_cast<int>(commands.size())});

    const bool hasValues = item.values && !item.values->IsEmpty();
    commands.push_back(
        {item.material, item.texture, hasValues ? item.values : nullptr, mesh, first, count});
}

void DrawList::Draw() {
    // A list that is already in order, such as one drawn again, skips the sort.
    if (!std::ranges::is_sorted(order)) std::ranges::sort(order);
    if (quadCount > 0) UploadQuads();

    Gpu& gpu = Gpu::Instance();
    // Counts quads in the order in which `UploadQuads` wrote them, so it is also where the next
    // run starts in the buffer.
    int drawnQuads = 0;
    for (auto next = order.begin(); next != order.end();) {
        const Command& command = commands[next++->command];
        const Gpu::Surface surface{*command.material, command.texture, command.values};
        if (command.mesh) {
            gpu.DrawMesh(surface, *command.mesh, command.count, transforms[command.first]);
            continue;
        }
        int count = command.count;
        // Runs of 2, 3 and 1 quads that continue each other become one call for 6. A mesh in
        // between ends the run.
        while (next != order.end() && commands[next->command].Continues(command)) {
            count += commands[next++->command].count;
        }
        gpu.DrawQuads(surface, drawnQuads, count);
        drawnQuads += count;
    }
}

void DrawList::UploadQuads() {
    Gpu& gpu = Gpu::Instance();
    Vertex* out = gpu.BeginQuads(quadCount);
    for (const SortKey& key : order) {
        const Command& command = commands[key.command];
        // Copied in the order of the keys, not of adding, so that each run in `Draw` lies in one
        // piece. The counts add up to `quadCount`, because `AddQuads` raises it with each command.
        if (!command.mesh) out = std::copy_n(&vertices[command.first * 4], command.count * 4, out);
    }
    gpu.EndQuads();
}

} // namespace tarnwick
