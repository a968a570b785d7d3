#pragma once

#include <optional>

#include "base/single.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/graphics.h"

namespace tarnwick {

/// Issues the draw calls. The screen is a target like any other, which is copied to the window when
/// the frame ends; so it can be read at any time, and a headless run draws just what a window
/// shows.
class Gpu : public Single<Gpu> {
public:
    /// Everything that a pass takes its uniforms from, beside the view and the globals.
    struct Surface {
        const Material& material;
        Texture* texture = nullptr;
        const ShaderValues* values = nullptr;
        bool ignoresDepth = false;
    };

    Gpu();

    RenderTarget& TargetOrScreen(const Ref<RenderTarget>& target);

    /// Where and from where the calls that follow draw.
    void SetView(RenderTarget& target, const Matrix4& viewProjection = {}, Vector3 position = {});

    /// Always clears the depth.
    void Clear(std::optional<Color> color);

    void DrawMesh(const Surface& surface, Mesh& mesh, int subMesh, const Matrix4& localToWorld);

    /// Replaces the quads that `DrawQuads` draws from. They are written between the two calls.
    Vertex* BeginQuads(int count);
    void EndQuads();
    void DrawQuads(const Surface& surface, int first, int count, int pass = Graphics::allPasses);

    /// Returns once the driver has carried out the frame before this one, so that it is never
    /// more than one frame behind.
    void Present();

    FrameStatistics statistics;

private:
    void Use(const ShaderPass& pass, const Surface& surface, const Matrix4& localToWorld);
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);
    void GrowQuads(int capacity);

    GpuObject quadArray{GpuObject::Kind::VertexArray};
    GpuObject quadVertices{GpuObject::Kind::Buffer};
    GpuObject quadIndexBuffer{GpuObject::Kind::Buffer};
    int quadCapacity = 0;

    // Not in the asset library, where anyone could destroy them.
    Texture white;
    RenderTarget screen;

    Matrix4 viewProjection;
    Vector3 viewPosition;
    Vector2 viewSize;

    // A driver left to run further ahead queues frame after frame, and the software driver keeps
    // in use, for the rest of the run, what the most frames that it ever queued needed.
    GpuFence previousFrame;
};

} // namespace tarnwick
