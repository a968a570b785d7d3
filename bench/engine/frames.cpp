#include <GLES3/gl3.h>

#include "engine/device/window.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "harness/bench.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {
namespace {

constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;
constexpr int spriteCount = 10'000;
constexpr int spriteSide = 16;
constexpr int atlasCells = 16;
constexpr int atlasSide = spriteSide * atlasCells;
constexpr int framesTimed = 20;

/// In pixels. The sprites lie evenly over the screen, and each sways a little.
Vector2 PositionOf(int sprite, int frame) {
    const Vector2 cell(sprite % 125, sprite / 125);
    return Vector2(12, 12) + cell * Vector2(10, 8.7f) + static_cast<float>((sprite + frame) % 8);
}

Rect CellOf(int sprite) {
    const Vector2 corner = Vector2(sprite % atlasCells, sprite / atlasCells % atlasCells);
    return Rect::FromCorners(corner * float{spriteSide}, (corner + 1.0f) * float{spriteSide});
}

Image MakeAtlas() {
    return Image(atlasSide, atlasSide, {200, 120, 40, 160});
}

struct Stage : Bench::Rig<EngineFixture> {
    Stage() : Rig(EngineOptions{.width = screenWidth, .height = screenHeight}) {}

    using EngineFixture::RunFrames;
};

void TimeFrames(benchmark::State& state, const std::function<void(int frame)>& draw) {
    // The driver compiles its shaders in the first frame, and draws only when it is made to.
    int frame = 0;
    const auto drawWhole = [&] {
        draw(frame++);
        glFinish();
    };
    drawWhole();
    for (auto _ : state) drawWhole();
}

void TimeSprites(benchmark::State& state) {
    Stage stage;
    const auto camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera->isOrthographic = true;
    camera->orthographicSize = screenHeight / 2 / Sprite::pixelsPerUnit;
    camera->GetNode().SetPosition(
        {Vector2(screenWidth, screenHeight) / 2.0f / Sprite::pixelsPerUnit, -10});

    const auto atlas = Asset::Create<Texture>(MakeAtlas());
    std::vector<Ref<Sprite>> cells;
    for (int i = 0; i < atlasCells * atlasCells; ++i)
        cells.push_back(Asset::Create<Sprite>(atlas, CellOf(i)));

    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < spriteCount; ++i) {
        SceneObject& object = SceneObject::Create("Sprite");
        object.AddComponent<SpriteRenderer>()->sprite = cells[i % cells.size()];
        nodes.emplace_back(object.GetNode());
    }

    TimeFrames(state, [&](int frame) {
        for (int i = 0; i < spriteCount; ++i) {
            nodes[i]->SetLocalPosition({PositionOf(i, frame) / Sprite::pixelsPerUnit, 0});
        }
        stage.RunFrames();
    });
}

struct Walker : Component {
    void OnUpdate() override { GetNode().SetPosition(GetNode().Position() + Axis::right); }
};

/// Nothing is drawn: the driver's threads vary by more than the target, and their time would hide
/// what the idle objects cost.
void TimeUpdates(benchmark::State& state, int idleObjects) {
    Stage stage;
    for (int i = 0; i < 1'000; ++i) SceneObject::Create("Walker").AddComponent<Walker>();
    for (int i = 0; i < idleObjects; ++i) SceneObject::Create("Idle").AddComponent<MeshFilter>();
    for (auto _ : state) stage.RunFrames();
}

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

void BindBareTexture(int width, int height, const void* pixels, GLuint& name) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

/// All that it makes goes with the context.
void SetUpBareLoop() {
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
    BindBareTexture(atlasSide, atlasSide, MakeAtlas().pixels.data(), atlas);

    MeshData quads;
    quads.AddQuads(std::vector<Vertex>(spriteCount * 4));
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(quads.indices).size_bytes(),
                 quads.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    const auto describe = [](GLuint attribute, int size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void TimeBareLoop(benchmark::State& state) {
    const Stage stage;
    SetUpBareLoop();
    std::vector<Vertex> vertices(spriteCount * 4);
    TimeFrames(state, [&](int frame) {
        for (int i = 0; i < spriteCount * 4; ++i) {
            const Vector2 corner = quadCorners[i % 4] * float{spriteSide};
            vertices[i].position = {PositionOf(i / 4, frame) + corner - spriteSide / 2.0f, 0};
            vertices[i].uv = (CellOf(i / 4).Min() + corner) / float{atlasSide};
        }
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(),
                     GL_STREAM_DRAW);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, spriteCount * 6, GL_UNSIGNED_INT, nullptr);
    });
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

const Bench::Entry sprites =
    Bench::Comparison{"frame/10,000 moving sprites", TimeSprites, TimeBareLoop, 1.5, framesTimed};

const Bench::Entry idleObjects =
    Bench::Comparison{"frame/50,000 idle objects", [](auto& state) { TimeUpdates(state, 50'000); },
                      [](auto& state) { TimeUpdates(state, 0); }, 1.05, 10'000};

} // namespace
} // namespace tarnwick
