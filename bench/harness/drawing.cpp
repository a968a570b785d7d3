/*
 * Sets up the camera and the timing loop for benchmarks that draw, and the bare GL baseline they
 * are compared with. TimeBareQuads opens a stage, has SetUpBareLoop leave the program, texture,
 * framebuffer and buffers bound, and then only refills the vertex buffer and draws. Both kinds of
 * benchmark go through TimeFrames, so their frames are timed by the same rule.
 */
#include "harness/drawing.h"

#include <GLES3/gl3.h>

#include "engine/device/window.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

// The shader maps pixels to clip space: (960, 180) becomes (0.5, -0.5). Its 640 and 360 are half
// of screenWidth and screenHeight and must change with them. The attribute locations must match
// the `describe` calls in SetUpBareLoop.
void UseBareProgram() {
    const std::pair<GLenum, const char*> stages[] = {{GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec3 position;
            layout(location = 1) in vec2 aUv;
            layout(location = 2) in vec4 aColor;
            out vec2 uv;
            out vec4 color;
            void main() {
                gl_Position = vec4(position.xy / vec2(640, 360) - 1.0, 0, 1);
                uv = aUv;
                color = aColor;
            })"},
                                                     {GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            uniform sampler2D atlas;
            in vec2 uv;
            in vec4 color;
            out vec4 result;
            void main() { result = texture(atlas, uv) * color; })"}};
    const GLuint program = glCreateProgram();
    for (const auto& [kind, text] : stages) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

// Null pixels only reserve the storage. The minifying filter has to be set, because the default
// one expects mipmaps and a texture without them would be sampled as incomplete. The texture stays
// bound on return.
void BindBareTexture(int width, int height, const void* pixels, GLuint& name) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

/// All that it makes goes with the context.
void SetUpBareLoop(const Image& texture, int quadCount) {
    // The GL calls below need the context that this brings up.
    Window::Instance().Realize();
    UseBareProgram();

    GLuint screen, atlas, framebuffer, buffers[2];
    BindBareTexture(screenWidth, screenHeight, nullptr, screen);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screen, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Bound after the screen's texture, so that the shader samples this one: its sampler keeps the
    // default unit 0. The other order would read from the texture being drawn to.
    BindBareTexture(texture.width, texture.height, texture.pixels.data(), atlas);

    MeshData quads;
    // The blank vertices serve only to get the indices of the quads; the real ones are uploaded
    // each frame.
    quads.AddQuads(std::vector<Vertex>(quadCount * 4));
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(quads.indices).size_bytes(),
                 quads.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    // Each attribute remembers the array buffer bound at this moment, so buffers[1] must be bound
    // first. Types other than float are normalised: a colour byte of 255 reaches the shader as
    // 1.0.
    const auto describe = [](GLuint attribute, int size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

} // namespace

void AddScreenCamera() {
    const auto camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera->isOrthographic = true;
    // Half the screen's height in units. With the camera at the screen's centre, pixel (0, 0)
    // falls in the bottom left corner.
    camera->orthographicSize = screenHeight / 2 / Sprite::pixelsPerUnit;
    camera->GetNode().SetPosition(
        {Vector2(screenWidth, screenHeight) / 2.0f / Sprite::pixelsPerUnit, -10});
}

void TimeFrames(benchmark::State& state, const std::function<void(int frame)>& draw) {
    // The driver compiles its shaders in the first frame, and draws only when it is made to.
    int frame = 0;
    const auto drawWhole = [&] {
        draw(frame++);
        glFinish();
    };
    // This frame is not timed, so the timed ones start at number 1.
    drawWhole();
    for (auto _ : state) drawWhole();
}

void TimeBareQuads(benchmark::State& state, const Image& texture, int quadCount,
                   const std::function<void(std::span<Vertex>, int frame)>& fill) {
    const Stage stage;
    SetUpBareLoop(texture, quadCount);
    // Kept from frame to frame, so `fill` may leave alone what does not change, such as the
    // colours.
    std::vector<Vertex> vertices(quadCount * 4);
    TimeFrames(state, [&](int frame) {
        fill(vertices, frame);
        // Goes to the buffer that SetUpBareLoop left bound. New storage under the same name keeps
        // the attributes valid.
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(),
                     GL_STREAM_DRAW);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, quadCount * 6, GL_UNSIGNED_INT, nullptr);
    });
    // GL holds an error until it is asked for, so one check at the end also covers the setup.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

} // namespace tarnwick
