/*
 * Times two costs of a frame: drawing 10,000 moving sprites against a bare GL loop that draws
 * quads of the same layout, and updating 1,000 moving objects with and without 50,000 idle ones
 * beside them. PositionOf and CellOf serve both sprite loops, so a change to either moves or
 * textures the two sides alike. The entries at the end register both pairs while the program
 * starts.
 */
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "harness/drawing.h"

namespace tarnwick {
namespace {

constexpr int spriteCount = 10'000;
constexpr int spriteSide = 16;
constexpr int atlasCells = 16;
constexpr int atlasSide = spriteSide * atlasCells;

/// In pixels. The sprites lie evenly over the screen, and each sways a little.
Vector2 PositionOf(int sprite, int frame) {
    // There are 125 sprites to a row, so 10,000 fill 80 rows. The sway is added to x and y alike:
    // sprite 130 in frame 3 has cell (5, 1) and sway 5, which puts it at (67, 25.7).
    const Vector2 cell(sprite % 125, sprite / 125);
    return Vector2(12, 12) + cell * Vector2(10, 8.7f) + static_cast<float>((sprite + frame) % 8);
}

// The row wraps after 16, so sprites past 256 reuse cells. Sprite 300 gets column 12 and row 18 %
// 16 = 2, the same as sprite 44, which is also what `cells[300 % 256]` picks in TimeSprites.
Rect CellOf(int sprite) {
    const Vector2 corner = Vector2(sprite % atlasCells, sprite / atlasCells % atlasCells);
    return Rect::FromCorners(corner * float{spriteSide}, (corner + 1.0f) * float{spriteSide});
}

Image MakeAtlas() {
    return Image(atlasSide, atlasSide, {200, 120, 40, 160});
}

void TimeSprites(benchmark::State& state) {
    Stage stage;
    AddScreenCamera();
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

void TimeBareLoop(benchmark::State& state) {
    TimeBareQuads(state, MakeAtlas(), spriteCount, [](std::span<Vertex> vertices, int frame) {
        for (int i = 0; i < spriteCount * 4; ++i) {
            // PositionOf gives a sprite's centre, so half a side is taken off the corner.
            const Vector2 corner = quadCorners[i % 4] * float{spriteSide};
            vertices[i].position = {PositionOf(i / 4, frame) + corner - spriteSide / 2.0f, 0};
            vertices[i].uv = (CellOf(i / 4).Min() + corner) / float{atlasSide};
        }
    });
}

const Bench::Entry sprites =
    Bench::Comparison{"frame/10,000 moving sprites", TimeSprites, TimeBareLoop, 1.5, framesTimed};

const Bench::Entry idleObjects =
    Bench::Comparison{"frame/50,000 idle objects", [](auto& state) { TimeUpdates(state, 50'000); },
                      [](auto& state) { TimeUpdates(state, 0); }, 1.05, 10'000};

} // namespace
} // namespace tarnwick
