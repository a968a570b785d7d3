/*
 * Turns surfaces, meshes and quads into OpenGL ES calls. `SetView` binds the target and keeps the
 * view, which `Use` hands to a pass as uniforms along with the values and textures it looks up;
 * `DrawTriangles` then draws with what is bound. Quads share one vertex buffer: they are written
 * between `BeginQuads` and `EndQuads`, and must be drawn before the next upload replaces them.
 */
#include "engine/render/gl/gpu.h"

#include <GLES3/gl3.h>

#include "base/clock.h"
#include "base/error.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/loop/application.h"
#include "engine/render/gl/shader_pass.h"

namespace tarnwick {

namespace {

constexpr int indicesPerQuad = std::size(quadIndices);

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Bytes are normalised, so a colour byte of 255 reaches the shader as 1.0. The vertex array and
// the vertex buffer must both be bound first.
void DescribeQuadVertex(Attribute attribute, int size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                          BufferOffset(offset));
}

/// The inverse transpose but for its scale, which exists even for a flattened transform.
glm::mat3 NormalMatrix(const glm::mat3& m, bool isMirrored) {
    // Scaling by (2, 1, 1) gives the diagonal (1, 2, 2), which is the inverse transpose times the
    // determinant 2. A mirrored matrix has a negative determinant, which would turn the normals
    // round, hence the sign.
    const glm::mat3 cofactors(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return isMirrored ? -cofactors : cofactors;
}

void SetNumber(const ShaderPass::Number& uniform, Vector4 value) {
    static constexpr decltype(&glUniform1fv) setters[] = {glUniform1fv, glUniform2fv, glUniform3fv,
                                                          glUniform4fv};
    setters[uniform.size - 1](uniform.location, 1, &value.x);
}

// The first source that has the name wins: the draw's own values, the material's, the globals,
// then the shader's defaults. Null when none has it.
const ShaderValues::Entry* FindValue(const Gpu::Surface& surface, std::string_view name) {
    const ShaderValues* sources[] = {surface.values, &surface.material.Values(), &Shader::Globals(),
                                     &surface.material.GetShader()->Defaults()};
    for (const ShaderValues* source : sources) {
        if (const ShaderValues::Entry* entry = source ? source->Find(name) : nullptr) return entry;
    }
    return nullptr;
}

Texture* FindTexture(const Gpu::Surface& surface, std::string_view name) {
    if (surface.texture && name == Material::mainTexture) return surface.texture;
    // The entry found first decides even if its texture is empty: later sources are not tried, and
    // `Use` binds white.
    const ShaderValues::Entry* entry = FindValue(surface, name);
    return entry ? entry->texture.Get() : nullptr;
}

} // namespace

Gpu::Gpu()
    : white(Image(1, 1, Color::white.ToBytes())),
      screen(Screen::Width(), Screen::Height(), 24, {.format = TextureFormat::Rgb8}) {
    // Equal depth passes, so a later pass over the same mesh is not rejected by the depth that an
    // earlier one wrote.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    // What a vertex has where its mesh gives nothing.
    glVertexAttrib4f(colorAttribute, 1, 1, 1, 1);
    glVertexAttrib3f(normalAttribute, 0, 0, -1);

    glBindVertexArray(quadArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer.Id());
    DescribeQuadVertex(positionAttribute, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeQuadVertex(uvAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeQuadVertex(colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

RenderTarget& Gpu::TargetOrScreen(const Ref<RenderTarget>& target) {
    return target ? *target : screen;
}

void Gpu::SetView(RenderTarget& target, const Matrix4& matrix, Vector3 position) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.Id());
    glViewport(0, 0, target.Width(), target.Height());
    target.areMipmapsStale = true;
    viewProjection = matrix;
    viewPosition = position;
    viewSize = target.Size();
}

void Gpu::Clear(std::optional<Color> color) {
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // `glClear` obeys the depth mask, and a pass that does not write depth leaves it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::DrawMesh(const Surface& surface, Mesh& mesh, int subMesh, const Matrix4& localToWorld) {
    if (!mesh.Bind()) return;
    const std::vector<std::uint32_t>& starts = mesh.Data().subMeshStarts;
    // The first sub-mesh has no entry, as it starts at 0. With starts {36, 60} and 90 indices,
    // sub-mesh 1 covers 36 to 60 and sub-mesh 2 the rest. `subMesh` may be at most the number of
    // starts.
    const std::size_t first = subMesh > 0 ? starts[subMesh - 1] : 0;
    const std::size_t end =
        subMesh < std::ssize(starts) ? starts[subMesh] : mesh.Data().indices.size();
    for (const ShaderPass& pass : surface.material.GetShader()->passes) {
        Use(pass, surface, localToWorld);
        DrawTriangles(first, end - first);
    }
}

Vertex* Gpu::BeginQuads(int count) {
    glBindVertexArray(quadArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices.Id());
    // Room for 100 quads becomes room for 150, so slowly rising counts seldom reallocate. The
    // vertex array must be bound by now, as `GrowQuads` fills the index buffer through it.
    if (count > quadCapacity) GrowQuads(count + count / 2);

    // Invalidating lets the driver hand out fresh memory while earlier calls still read the old.
    void* memory = glMapBufferRange(GL_ARRAY_BUFFER, 0, sizeof(Vertex) * 4 * count,
                                    GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!memory) throw Error("the graphics driver has no room for {} quads", count);
    return static_cast<Vertex*>(memory);
}

void Gpu::EndQuads() {
    // Unmaps whatever is bound to `GL_ARRAY_BUFFER`, so nothing else may be bound there since
    // `BeginQuads`. GL does not draw from a buffer that is still mapped.
    glUnmapBuffer(GL_ARRAY_BUFFER);
}

void Gpu::GrowQuads(int capacity) {
    std::vector<std::uint32_t> indices;
    for (int quad = 0; quad < capacity; ++quad) {
        for (const std::uint32_t corner : quadIndices) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Vertex) * 4 * capacity, nullptr, GL_STREAM_DRAW);
    quadCapacity = capacity;
}

void Gpu::DrawQuads(const Surface& surface, int first, int count, int pass) {
    glBindVertexArray(quadArray.Id());
    const std::span<const ShaderPass> passes = surface.material.GetShader()->passes;
    for (const ShaderPass& each : pass == Graphics::allPasses ? passes : passes.subspan(pass, 1)) {
        Use(each, surface, {});
        DrawTriangles(first * indicesPerQuad, count * indicesPerQuad);
    }
}

void Gpu::Use(const ShaderPass& pass, const Surface& surface, const Matrix4& localToWorld) {
    // Mirroring reverses the winding of triangles, so the front face flips with it; otherwise
    // culling would drop the wrong side.
    const bool isMirrored = determinant(glm::mat3(localToWorld)) < 0;
    pass.state.Apply();
    // Has to follow `Apply`, which sets the depth test itself. With the test off, GL writes no
    // depth either.
    if (surface.ignoresDepth) glDisable(GL_DEPTH_TEST);
    glFrontFace(isMirrored ? GL_CCW : GL_CW);

    // Uniform calls act on the program in use and ignore a location of -1. The normal matrix is
    // checked only to save working it out.
    glUseProgram(pass.program.Id());
    glUniformMatrix4fv(pass.model, 1, GL_FALSE, &localToWorld[0].x);
    glUniformMatrix4fv(pass.viewProjection, 1, GL_FALSE, &viewProjection[0].x);
    glUniform3fv(pass.cameraPosition, 1, &viewPosition.x);
    glUniform2fv(pass.screenSize, 1, &viewSize.x);
    glUniform1f(pass.time, static_cast<float>(Clock::Instance().GameTime()));
    if (pass.normalMatrix >= 0) {
        const glm::mat3 matrix = NormalMatrix(localToWorld, isMirrored);
        glUniformMatrix3fv(pass.normalMatrix, 1, GL_FALSE, &matrix[0].x);
    }

    for (const ShaderPass::Number& number : pass.numbers) {
        const ShaderValues::Entry* entry = FindValue(surface, number.name);
        SetNumber(number, entry ? entry->vector : number.fallback);
    }
    for (int unit = 0; const ShaderPass::Sampler& sampler : pass.samplers) {
        Texture* found = FindTexture(surface, sampler.name);
        Texture& texture = found ? *found : white;
        // Units count up in the order of `samplers`, which is how `AddUniform` numbered them.
        texture.Bind(unit++);
        // A texture of 256 by 128 gives (1/256, 1/128, 256, 128).
        const Vector4 texelSize(1.0f / texture.Size(), texture.Size());
        glUniform4fv(sampler.texelSizeLocation, 1, &texelSize.x);
    }
}

void Gpu::DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    ++statistics.drawCalls;
    statistics.triangles += indexCount / 3;
}

void Gpu::Present() {
    if (!Application::Instance().isHeadless) {
        Window& window = Window::Instance();
        const glm::ivec2 size = window.SurfaceSize();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.framebuffer.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), 0, 0, size.x, size.y,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        window.SwapBuffers();
    }
    GpuFence frame = GpuFence::Insert();
    glFlush();
    // Keeps this frame's fence and waits for the one before. In the first frame that one is empty,
    // so the wait returns at once.
    std::exchange(previousFrame, std::move(frame)).Wait();
}

} // namespace tarnwick
