/*
 * Drives rendering and input from Lua and checks the outcome. One test builds a whole scene in
 * script, renders it into a small target and reads three pixels back natively; the other feeds
 * input events in natively and lets script expressions assert what they see after a frame.
 */
#include "engine/input/input.h"
#include "engine/render/assets/render_target.h"
#include "support/binding/script_fixture.h"

namespace tarnwick {
namespace {

using RenderScriptTest = ScriptFixture;

TEST_F(RenderScriptTest, ScriptsDrawAMeshAndASprite) {
    RunLua(R"(
        camera = SceneObject.New("Camera"):AddComponent("Camera")
        camera.node.position = Vector3(0, 0, -5)
        camera.isOrthographic, camera.orthographicSize = true, 1
        camera.backgroundColor = Color(0, 0, 1)
        camera.cullingMask = bit.bnot(bit.lshift(1, 5))
        camera.target = RenderTarget.New(16, 16)

        local mesh = Mesh.New()
        mesh.positions = {Vector3(-1, -1), Vector3(-1, 1), Vector3(0, -1)}
        mesh.indices = {0, 1, 2}
        local wedge = SceneObject.New("Wedge")
        wedge:AddComponent("MeshFilter").mesh = mesh
        local renderer = wedge:AddComponent("MeshRenderer")
        renderer.sharedMaterial = Material.New("Unlit/Color")
        renderer.instanceMaterial.mainColor = Color(1, 0, 0)

        local square = SceneObject.New("Square"):AddComponent("SpriteRenderer")
        square.sprite, square.color = Sprite.New(Texture.white), Color(0, 1, 0)
        square.node.position, square.node.localScale = Vector3(0.5, 0.5), Vector3.one * 100
        camera:Render())");
    // Orthographic size 1 makes the 16 by 16 target span -1 to 1, eight pixels to a unit, with row
    // 0 at the bottom. Pixel (1, 1) has its centre near (-0.81, -0.81), inside the wedge; (12, 12)
    // lies near (0.56, 0.56), on the square; (12, 2) lies near (0.56, -0.69), where the background
    // shows.
    const Image picture = Eval("camera.target").As<RenderTarget>().ReadPixels();
    EXPECT_EQ(picture.At(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(12, 12), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(picture.At(12, 2), (Color32{0, 0, 255, 255}));
    // Clearing bit 5 of a full mask gives ~32, which is -33 as a signed number.
    ExpectTrue({"Camera.all[1] == camera and camera.cullingMask == -33"});
}

TEST_F(RenderScriptTest, ScriptsSeeThisFramesInput) {
    using enum InputEvent::Type;
    Input::Instance().Feed({.type = TouchBegin, .position = {3, 4}, .finger = 7});
    Input::Instance().Feed({.type = KeyDown, .key = Key::F12});
    // No mouse event is fed, so the mouse position that scripts read has to come from the touch.
    RunFrames();
    ExpectTrue({
        "Input.touches[1].finger == 7 and Input.touches[1].phase == TouchPhase.Began",
        "Input.mousePosition == Vector2(3, 4) and Input.WasKeyPressed(Key.F12)",
        "Screen.width == 128",
    });
}

} // namespace
} // namespace tarnwick
