#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/scene/layers.h"

namespace tarnwick {

class Camera;

/// How and when some geometry is drawn. What it points to must last until the camera has drawn.
struct DrawItem {
    const Material* material = nullptr;   ///< Nothing is drawn without one.
    Texture* texture = nullptr;           ///< In place of the material's main texture.
    const ShaderValues* values = nullptr; ///< Before the material's: clip rectangles, lightmaps.
    int renderQueue = -1;                 ///< The material's when below 0.
    int sortingLayer = 0;                 ///< See `SortingLayers`.
    int sortingOrder = 0;
    Vector3 center; ///< The point in the world whose distance orders the item.
};

/// What one camera draws in one frame, in order of render queue, sorting layer, sorting order,
/// distance along the view, and last of submission.
class DrawList {
public:
    const Camera& GetCamera() const { return *camera; }

    /// A drawable asks these itself, before it goes to the trouble of making an item.
    bool ShowsLayer(int layer) const { return mask.Has(layer); }
    bool Sees(const Bounds& worldBounds) const;
    bool Sees(Vector3 center, float radius) const;

    /// For geometry that seldom changes, and so stays with the driver. One draw call a pass.
    void AddMesh(const DrawItem& item, Mesh& mesh, const Matrix4& localToWorld, int subMesh = 0);

    /// Room for `count` quads in world space, four vertices each, all to be written before the next
    /// call. Quads that come in a row with the same material, texture and values are one draw call.
    std::span<Vertex> AddQuads(const DrawItem& item, int count);

private:
    friend class RenderPipeline;

    struct Command {
        bool Continues(const Command& quads) const {
            return !mesh && material == quads.material && texture == quads.texture &&
                   values == quads.values;
        }

        const Material* material;
        Texture* texture;
        const ShaderValues* values;
        Mesh* mesh; ///< Null for quads.
        int first;  ///< Into `transforms`, or into `vertices` by quads.
        int count;  ///< The sub-mesh, or the number of quads.
    };

    struct SortKey {
        auto operator<=>(const SortKey&) const = default;

        int renderQueue;
        int sortingLayer;
        int sortingOrder;
        int distance;
        int command;
    };

    void Begin(const Camera& viewer, const Matrix4& viewProjection);
    void Add(const DrawItem& item, Mesh* mesh, int first, int count);
    void Draw();
    void UploadQuads();

    const Camera* camera = nullptr;
    LayerMask mask;
    std::array<Vector4, 6> frustum; ///< Planes that face inward.
    Vector3 forward;

    std::vector<Command> commands;
    std::vector<SortKey> order;
    std::vector<Matrix4> transforms;
    std::vector<Vertex> vertices; ///< Never shrinks; the first `quadCount` quads are in use.
    int quadCount = 0;
};

} // namespace tarnwick
