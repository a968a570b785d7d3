/*
 * Renders one sheet of ground from straight above and reads the pixels back, to check the effects
 * that scripts and components have on its material, mesh and lightmaps. A test gives the sheet a
 * shader, sets up the effect, runs frames and compares colours at known pixels. Where a colour
 * would not be exact enough, it reads the material's values or the mesh's positions instead.
 */
#include "base/files.h"
#include "client/core/geometry/materials.h"
#include "client/scene/scripts/castle_scene.h"
#include "client/scene/visuals/castle_water.h"
#include "client/scene/visuals/easy_water.h"
#include "client/scene/visuals/flag_wave.h"
#include "client/scene/visuals/lightmap_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/base/build_paths.h"
#include "support/client/client_fixture.h"
#include "support/engine/pixels.h"

namespace tarnwick {

namespace {

// Pure channels, so that the share of each map in a blend can be read off directly.
constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

/// A sheet of ground that fills the view from above, one unit to the pixel, from the origin.
struct SceneVisuals : ClientFixture {
    // The members below are initialized before this body runs, so the ground and its components
    // already exist here.
    SceneVisuals() {
        std::filesystem::create_directories(options.packageFolder / "Builtin/Shaders");
        std::filesystem::copy(BuildPaths::Content() / "builtin/Shaders",
                              options.packageFolder / "Builtin/Shaders",
                              std::filesystem::copy_options::recursive);
        const auto camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera->isOrthographic = true;
        // Half the height of the view: 64 units to either side of the centre at (64, 64) cover 0
        // to 128.
        camera->orthographicSize = 64;
        camera->GetNode().SetPosition({64, 50, 64});
        camera->GetNode().SetEulerAngles({90, 0, 0});

        ground.GetNode().SetPosition({64, 0, 64});
        // The plane mesh is 10 units wide, so 12.8 stretches it to the 128 units of the view.
        ground.GetNode().SetLocalScale(Vector3(12.8f));
        filter.mesh = AssetLibrary::Instance().LoadBuiltin<Mesh>("Meshes/Plane");
    }

    // The reference is to the material that the renderer shares at this moment. A component may
    // later give the renderer one of its own, as the scrolling water does, and the reference then
    // still means the first.
    Material& Use(std::string_view shader) {
        renderer.SetSharedMaterial(Material::FromShader(shader));
        return *renderer.SharedMaterial();
    }

    // A single pixel gives the same colour at any texture coordinate, so the mapping of the mesh
    // does not matter.
    static Ref<Texture> Plain(Color color) {
        return Asset::Create<Texture>(Image(1, 1, color.ToBytes()));
    }

    // Runs one frame before it reads, which counts for effects that change with each frame.
    Color32 Middle() {
        RunFrames();
        return ScreenPixel(64, 64);
    }

    // The order of the three counts: the filter and the renderer are added to the object declared
    // before them.
    SceneObject& ground = SceneObject::Create("mc_wall");
    MeshFilter& filter = *ground.AddComponent<MeshFilter>();
    MeshRenderer& renderer = *ground.AddComponent<MeshRenderer>();
};

TEST_F(SceneVisuals, ScriptsCutOpeningsIntoTheWall) {
    Use("Custom/HollowIOutTexture");
    OpenScripts();
    // Built-in functions take the place of the castle's scripts, so the component can start and
    // end without a castle.
    RunLua("SceneManager.EnterCastleScene, SceneManager.ExitCastleScene = type, os.clock");
    CastleScene& castle = *SceneObject::Create("Main").AddComponent<CastleScene>();
    castle.Init();
    // Counts black over the whole screen, so an opening in the wrong place or of the wrong size
    // changes the result too.
    const auto holeAfter = [&](const char* chunk) {
        RunLua(chunk);
        RunFrames();
        return CountPixels(Graphics::ReadScreen(), IsColor(Color::black));
    };
    const char* cutGate = "LuaUtils.SendMessage(1018, { { Vector3(20, 25, 20) } })";

    EXPECT_EQ(holeAfter(cutGate), 0) << "there is no wall yet";
    // A wall too small is refused with an error, and cutting then still has no effect.
    RunLua("LuaUtils.SendMessage(1017, { 10, 50, 10.5, 20 })");
    EXPECT_EQ(holeAfter(cutGate), 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("too small")));

    RunLua("LuaUtils.SendMessage(1017, { 10.5, 50, 110, 20 })");
    // The opening covers the columns 20 to 39 and the rows 25 to 28, which makes 80 pixels. The
    // two checks below look at opposite corners.
    EXPECT_EQ(holeAfter(cutGate), 20 * 4);
    EXPECT_THAT(ScreenPixel(20, 25), IsColor(Color::black));
    EXPECT_THAT(ScreenPixel(39, 28), IsColor(Color::black));
    // A message replaces the earlier openings, so an empty list closes them all.
    EXPECT_EQ(holeAfter("LuaUtils.SendMessage(1018, { {} })"), 0);

    // After disposal the component no longer reacts to the message, even though the ground is
    // still drawn.
    castle.Dispose();
    EXPECT_EQ(holeAfter(cutGate), 0);
}

TEST_F(SceneVisuals, LightmapsAreReplacedAndFadeToTheOther) {
    Use("Custom/TextureWithAnotherLightMap").SetTexture("_AnotherLightMap", Plain(blue));
    // Index 1 picks the second map, which is red in the list below. Before there are maps, the
    // ground stays white.
    renderer.lightmapIndex = 1;
    EXPECT_THAT(Middle(), IsColor(Color::white));

    const std::vector maps = {Plain(blue), Plain(red)};
    LightmapManager::SetLightmap(maps);
    // Three maps against two: the call logs one error and changes nothing. Had it been applied,
    // index 1 would now be blue.
    LightmapManager::SetLightmap(std::vector(3, maps[0]), maps);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_THAT(Middle(), IsColor(red));

    // The weight belongs to the other map: 0.75 of red and 0.25 of blue.
    GameUtils::SetDayNightLightWight(ground, 0.25f);
    EXPECT_THAT(Middle(), IsColor({0.75f, 0, 0.25f}));
}

TEST_F(SceneVisuals, ANewerShaderReachesOlderMaterials) {
    Use("Unlit/Color");
    // Has the same name as the shader in use. The material keeps the old one until the reset looks
    // the name up again.
    const auto newer = Asset::Create<Shader>(
        "#shader Unlit/Color\n#pass\n#fragment\nvoid main() { fragColor = vec4(1, 0, 0, 1); }");
    EXPECT_THAT(Middle(), IsColor(Color::white));
    GameUtils::ResetShader(ground);
    EXPECT_THAT(Middle(), IsColor(red));
}

TEST_F(SceneVisuals, CastleWaterDriftsWithTheWindAndDarkensWithTheSun) {
    CastleWater& water = *ground.AddComponent<CastleWater>();
    water.mat = Use("Custom/CastleWater");
    water.mat->SetColor("_DeepWaterColorUnlit", blue);
    water.mat->SetTextureScale("_NormalMap0", {1, 4});
    water.windAngle = 90;
    // Middle adds the sixtieth frame. At a wind angle of 90 the drift lies wholly along y.
    RunFrames(59);
    EXPECT_THAT(Middle(), IsColor(blue));
    EXPECT_THAT(water.mat->GetTextureOffset("_NormalMap0"), IsNear(Vector2(0, 2), 1e-3));
    EXPECT_THAT(Shader::Globals().Find("_WaveDerivativeConstants")->vector,
                IsNear(Vector4(0.196f, 0.838f, 0, 0), 1e-3));

    water.sun = SceneObject::Create("Sun").GetNode();
    // Turned to shine straight up, the sun leaves a quarter of the blue. Without a sun, as in the
    // check above, the colour is not darkened.
    water.sun->SetEulerAngles({-90, 0, 0});
    EXPECT_THAT(Middle(), IsColor({0, 0, 0.25f}));
}

TEST_F(SceneVisuals, EasyWaterScrollsItsOwnMaterial) {
    Material& shared = Use("Custom/EasyWater");
    ground.AddComponent<EasyWater>();
    RunFrames(120);
    // The renderer now holds another material, and the offset is read from that one; the shared
    // material must stay at zero, as other objects could be using it.
    EXPECT_THAT(renderer.SharedMaterial()->GetTextureOffset("_BumpMap2"),
                IsNear(Vector2(0.01f), 1e-4));
    EXPECT_EQ(shared.GetTextureOffset("_BumpMap2"), Vector2());
}

TEST_F(SceneVisuals, AFlagWavesBelowItsTopThreeRows) {
    Use("Custom/Flag");
    ground.AddComponent<FlagWave>()->SetFlag(Plain(red));
    RunFrames(10);
    const std::vector<Vector3>& cloth = filter.mesh->Data().positions;
    // Stops the test before the loop could read past the end of a shorter mesh.
    ASSERT_EQ(cloth.size(), 22);
    // Each row has two vertices. The indices 16 to 21 are the three rows at the top, which stay
    // flat, and the sixteen before them must all have moved.
    for (int i = 0; i < 22; ++i) EXPECT_EQ(cloth[i].y == 0, i >= 16) << i;
    EXPECT_NEAR(cloth[2].y, std::sin(0.08 + 0.5 + 1000) * 0.03, 1e-5);
    EXPECT_THAT(ScreenPixel(68, 73), IsColor({0.92f, 0, 0}, 12));
}

} // namespace

} // namespace tarnwick
