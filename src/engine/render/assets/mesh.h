#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/color.h"
#include "engine/assets/asset.h"
#include "engine/render/gl/gpu_object.h"

namespace tarnwick {

/// A corner of a quad. A quad is four in a row: bottom left, top left, top right, bottom right.
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
};

/// The corners of a quad that is 1 across, and its two triangles.
inline constexpr Vector2 quadCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
inline constexpr std::uint32_t quadIndices[] = {0, 1, 2, 0, 2, 3};

/// What a mesh is made of. Each list beside `positions` is empty or as long as it.
struct MeshData {
    /// Keeps the memory, so that refilling allocates nothing.
    void Clear();

    /// Four vertices a quad, with positions, uvs and colours.
    void AddQuads(std::span<const Vertex> vertices);

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Vector2> lightmapUvs; ///< The same as `uvs` when empty.
    std::vector<Color32> colors;      ///< White when empty.

    /// Three a triangle, clockwise as seen from its front.
    std::vector<std::uint32_t> indices;

    /// Where in `indices` each sub-mesh after the first begins.
    std::vector<std::uint32_t> subMeshStarts;
};

/// Triangles, from a glTF file or made in code. The built-in "Meshes/Cube", "Meshes/Sphere" and
/// "Meshes/Quad" (facing -z) are 1 unit across; "Meshes/Plane" (facing up) is 10.
class Mesh final : public Asset {
public:
    explicit Mesh(MeshData data = {}) : data(std::move(data)) {}

    const MeshData& Data() const { return data; }

    /// Call it anew for each round of changes: the bounds and the driver's copy follow when next
    /// needed. A mesh whose lists do not fit together logs an error and is not drawn.
    MeshData& Edit();

    /// Changes with every `Edit`.
    std::uint32_t Revision() const { return revision; }

    /// Each vertex gets the mean direction of the triangles that use it.
    void RecalculateNormals();

    const Bounds& GetBounds() const;
    int SubMeshCount() const { return static_cast<int>(data.subMeshStarts.size()) + 1; }

    /// Throws when the lists do not fit together.
    void Check() const;

private:
    friend class Gpu;

    /// Brings the driver's copy up to date. False when there is nothing to draw.
    bool Bind();
    void Upload();

    MeshData data;
    std::uint32_t revision = 0;
    mutable Bounds bounds;
    mutable bool areBoundsStale = true;
    bool isUploadStale = true;
    bool isDrawable = false;
    GpuObject vertexArray;
    GpuObject vertexBuffer;
    GpuObject indexBuffer;
};

} // namespace tarnwick
