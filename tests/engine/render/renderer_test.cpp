/*
 * Draws small scenes and checks single pixels, draw statistics, logged errors and counts of driver
 * objects and allocations. A test places renderers through the fixture, runs a frame and compares
 * the result with a value worked out from positions and colours. Many tests go on changing the
 * same scene, so a later expectation rests on all the steps before it. Statistics are read after a
 * frame has run, as they tell of what was drawn last.
 */
#include "engine/render/renderers/line_renderer.h"
#include "render_fixture.h"
#include "support/base/allocations.h"

namespace tarnwick {
namespace {

using Renderers = RenderFixture;

// Each step changes a key on the sprite that is hidden at that moment and leaves the earlier keys
// as they are. The new key therefore has to win against all those set before it, and the colour
// must change every time.
TEST_F(Renderers, EachKeyOfTheDrawOrderOverrulesTheNext) {
    const auto first = AddSprite(red, {0, 0, 0});
    const auto second = AddSprite(green, {0, 0, 0});
    EXPECT_THAT(Drawn(), IsColor(green)) << "shown later";

    first->GetNode().SetPosition({0, 0, -1});
    EXPECT_THAT(Drawn(), IsColor(red)) << "distance";

    second->sortingOrder = 1;
    EXPECT_THAT(Drawn(), IsColor(green)) << "sorting order";

    first->SetSortingLayerName("Animation");
    EXPECT_THAT(Drawn(), IsColor(red)) << "sorting layer";

    second->InstanceMaterial()->SetRenderQueue(Queues::transparent + 1);
    EXPECT_THAT(Drawn(), IsColor(green)) << "render queue";

    const auto above = AddCamera();
    // Clearing only depth keeps the picture of the camera before it. With depth 1 this camera adds
    // the red sprite on top; with -1 it goes first, and the main camera then draws over its work.
    above->clear = Camera::Clear::Depth;
    above->cullingMask = LayerMask::Only(Layers::ui);
    first->Owner().SetLayer(Layers::ui);
    above->depth = 1;
    EXPECT_THAT(Drawn(), IsColor(red)) << "camera depth";
    above->depth = -1;
    EXPECT_THAT(Drawn(), IsColor(green));
}

TEST_F(Renderers, SolidThingsHideWhatIsBehindAndSpritesBlend) {
    AddMesh(Primitive("Quad"), Plain(red), {0, 0, 1});
    // The sorting order puts this quad after the red one, yet it stays hidden: it lies at z = 2
    // behind z = 1, and solid things are settled by depth, not by order.
    AddMesh(Primitive("Quad"), Plain(green), {0, 0, 2})->sortingOrder = 1;
    AddSprite(green, {0, 0, 3});
    EXPECT_THAT(Drawn(), IsColor(red));

    const auto veil = AddSprite(blue.WithAlpha(0.25f));
    // Blending keeps 1 - 0.25 of the red below and adds 0.25 of blue. The additive shader further
    // down keeps all of the red, hence (1, 0, 0.25).
    EXPECT_THAT(Drawn(), IsColor({0.75f, 0, 0.25f}));
    veil->SetSharedMaterial(Material::FromShader(Shaders::additive));
    EXPECT_THAT(Drawn(), IsColor({1, 0, 0.25f}));
    veil->SetEnabled(false);
    EXPECT_THAT(Drawn(), IsColor(red));
}

TEST_F(Renderers, ASpriteShowsItsRectangleAboutItsPivotAndFlips) {
    Image atlas(200, 100, blue.ToBytes());
    atlas.Paste(Image(100, 50, red.ToBytes()), 100, 0);
    atlas.Paste(Image(100, 50, green.ToBytes()), 100, 50);
    const auto renderer = Add<SpriteRenderer>();
    // The rectangle takes the right half of the atlas, so blue must not show anywhere. With the
    // pivot in the lower left corner the sprite spans 0 to 1 on both axes: pixel (96, 80) is the
    // point (0.5, 0.25) in the red half, and (96, 112) is (0.5, 0.75) in the green.
    renderer->sprite =
        Asset::Create<Sprite>(Asset::Create<Texture>(atlas), Rect{100, 0, 100, 100}, Vector2(0, 0));
    EXPECT_THAT(Drawn(96, 80), IsColor(red));
    EXPECT_THAT(Drawn(96, 112), IsColor(green));
    EXPECT_THAT(Drawn(32, 80), IsColor(Color::black));

    // Flipping turns the sprite about its pivot, not its middle, so it now spans -1 to 0 and red
    // remains the half next to the pivot. The bounds have to move with it.
    renderer->flipX = renderer->flipY = true;
    EXPECT_THAT(Drawn(32, 48), IsColor(red));
    EXPECT_THAT(Drawn(32, 16), IsColor(green));
    EXPECT_EQ(renderer->GetBounds(), (Bounds{{-1, -1, 0}, {0, 0, 0}}));
}

TEST_F(Renderers, SpritesInARowShareACallAndThoseOutOfViewCostNone) {
    for (int i = 0; i < 10; ++i) AddSprite(red, {0, 0, i});
    AddSprite(red, {5, 0, 0});
    AddMesh(Primitive("Cube"), Plain(red), {0, 0, -20});
    // Its middle is at 1.4 but its left edge at 0.9, inside the view that ends at 1. Culling by
    // the middle alone would lose it.
    AddSprite(blue, {1.4f, 0, 0});
    EXPECT_THAT(Drawn(126, 64), IsColor(blue)) << "its middle is outside, its edge is not";
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    // Ten red sprites and the blue one at two triangles each. The sprite at x = 5 and the cube
    // behind the camera add nothing.
    EXPECT_EQ(Graphics::Statistics().triangles, 22);

    // An override keeps this sprite out of the shared call, and its depth of 4.5 lies in the
    // middle of the row. Order must hold, so the row splits into those behind, this one and those
    // in front: three calls.
    AddSprite(green, {0, 0, 4.5f})->overrides.SetColor("_Color", blue);
    RunFrames();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
}

TEST_F(Renderers, PrimitivesFaceOutwardEvenWhenMirrored) {
    // Blue is the normal's z turned round, so a surface that faces the camera, with its normal
    // along -z, gives full blue. An inner side would come out black.
    const Ref<Material> facing = Asset::Create<Material>(Asset::Create<Shader>(R"(
        #shader Facing
        #pass
        #fragment
        void main() { fragColor = vec4(0, 0, -normalize(normal).z, 1); })"));
    for (const std::string name : {"Quad", "Cube", "Sphere", "Plane"}) {
        const auto renderer = AddMesh(Primitive(name), facing);
        if (name == "Plane") renderer->GetNode().SetEulerAngles({-90, 0, 0});
        EXPECT_THAT(Drawn(), IsColor(blue)) << name;
        // A negative scale on one axis reverses the winding of the triangles. Without allowing for
        // that, the renderer would take front faces for back faces.
        renderer->GetNode().SetLocalScale({-1, 1, 1});
        EXPECT_THAT(Drawn(), IsColor(blue)) << name << " mirrored";
        renderer->Owner().DestroyNow();
    }
    AddMesh(Primitive("Quad"), facing)->GetNode().SetEulerAngles({0, 180, 0});
    RunFrames();
    EXPECT_EQ(CountPixels(Graphics::ReadScreen(), IsColor(Color::black)), 128 * 128);
}

TEST_F(Renderers, AMeshFollowsItsEditsAndAFaultyOneIsReportedOnce) {
    MeshData data = Primitive("Quad")->Data();
    // The second part starts at index 3, so the quad's two triangles become two parts, each with a
    // material of its own.
    data.subMeshStarts = {3};
    const Ref<Mesh> mesh = Asset::Create<Mesh>(data);
    const auto renderer = AddMesh(mesh, nullptr, {5, 0, 0});
    renderer->SetSharedMaterials({Plain(red), Plain(green)});
    RunFrames();

    // The node stays at x = 5, out of view, and only the vertices come back to the middle. The
    // edit therefore has to reach the bounds as well as the drawn vertices, or the mesh would
    // still be culled.
    for (Vector3& position : mesh->Edit().positions) position.x -= 5;
    EXPECT_THAT(Drawn(50, 78), IsColor(red));
    EXPECT_THAT(Drawn(78, 50), IsColor(green));
    mesh->RecalculateNormals();
    EXPECT_THAT(mesh->Data().normals, testing::Each(-Axis::forward));

    mesh->Edit().indices[0] = 4;
    // Three frames meet the same bad index, but the error may come only once.
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no vertex 4")));
    EXPECT_EQ(Graphics::Statistics().drawCalls, 0);
}

TEST_F(Renderers, ALineFadesAndNarrowsAlongItsLength) {
    const auto line = Add<LineRenderer>();
    // The inner point is off the middle on purpose. Colour goes by length: x = 0 is 1 of 2 units
    // along, so half red, half blue. Going by the number of points would give a third.
    line->points = {{-1, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}};
    line->endWidth = 0;
    line->startColor = red;
    line->endColor = blue;
    EXPECT_THAT(Drawn(), IsColor({0.5f, 0, 0.5f}));
    EXPECT_THAT(Drawn(0, 90), IsColor(red));
    // Pixel 90 is about 0.4 above the line's axis, which the wide start still covers and the
    // narrower middle no longer does.
    EXPECT_THAT(Drawn(64, 90), IsColor(Color::black));
}

TEST_F(Renderers, AnInstanceMaterialIsItsOwnAndEndsWithIt) {
    const Ref<Material> shared = Plain(red);
    const auto renderer = AddMesh(Primitive("Quad"), shared);
    const Ref<Material> own = renderer->InstanceMaterial();
    own->SetMainColor(green);
    // Handing a renderer its own instances back must neither destroy nor copy them.
    renderer->SetSharedMaterials(renderer->InstanceMaterials());
    EXPECT_EQ(renderer->InstanceMaterial(), own);
    EXPECT_THAT(Drawn(), IsColor(green));

    // The copy draws red, so it has gone back to the shared material and not taken the instance.
    // That lets the instance end with its owner without leaving the copy bare.
    const auto copy = SceneObject::Instantiate(renderer->Owner())->GetComponent<Renderer>();
    renderer->Owner().DestroyNow();
    EXPECT_THAT(Drawn(), IsColor(red));
    EXPECT_FALSE(own);

    const Ref<Material> replaced = copy->InstanceMaterial();
    copy->SetSharedMaterial(shared);
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(shared);
}

TEST_F(Renderers, DestroyedAssetsAreNotDrawnAndFreeTheDriversObjects) {
    AddSprite(red);
    RunFrames();
    // Taken after a frame, so what the red sprite itself needs is already counted and only the
    // objects made below can change the number.
    const int before = Graphics::GpuObjectCount();

    const auto texture = Asset::Create<Texture>(Quarters());
    const auto mesh = Asset::Create<Mesh>(Primitive("Quad")->Data());
    const Ref<Material> material = Plain(green);
    Add<SpriteRenderer>()->sprite = Asset::Create<Sprite>(texture, Rect{0, 0, 100, 100});
    AddMesh(mesh, material, {0, 0, -1});
    AddMesh(Primitive("Cube"), material, {5, 0, 0});
    EXPECT_THAT(Drawn(), IsColor(green));

    material->GetShader()->DestroyNow();
    texture->DestroyNow();
    EXPECT_THAT(Drawn(), IsColor(red));
    mesh->DestroyNow();
    EXPECT_THAT(Drawn(), IsColor(red));
    EXPECT_EQ(Graphics::GpuObjectCount(), before);
}

TEST_F(Renderers, ASteadyFrameAllocatesNothing) {
    const auto sprite = AddSprite(red);
    AddSprite(green, {0, 0, 1});
    Add<LineRenderer>()->points = {{0, 0, 0}, {1, 1, 0}};
    const auto mesh = Asset::Create<Mesh>(Primitive("Plane")->Data());
    const auto water = AddMesh(mesh, Material::FromShader(Shaders::lit));
    const std::function<void()> frame = [&] {
        sprite->GetNode().SetPosition(sprite->GetNode().Position() + 0.01f);
        water->InstanceMaterial()->SetTextureOffset("_DistortionMap", {0.5f, 0});
        mesh->RecalculateNormals();
        RunFrames();
    };
    // The first run must count something, which shows that the counter works. One more run lets
    // buffers reach their size before the run that has to be free of allocations.
    EXPECT_GT(CountAllocations(frame), 0);
    frame();
    EXPECT_EQ(CountAllocations(frame), 0);
}

} // namespace
} // namespace tarnwick
