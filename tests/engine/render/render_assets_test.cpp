/*
 * Checks how textures, materials, shaders and models are made, from code or from a bundle, and
 * what they look like when drawn. Tests load an asset by its name without the extension, draw it
 * and compare pixels, so that loader, asset and shader are covered together. The last test feeds
 * broken files to the same loaders and checks that each gives no asset and a single error.
 */
#include "base/text.h"
#include "engine/assets/bundle.h"
#include "engine/loop/application.h"
#include "render_fixture.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using RenderAssets = RenderFixture;

// The buffer holds the floats of (0, 0, 0), (1, 0, 0) and (0, 1, 0).
const std::string triangle = R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"mesh": 0, "translation": [0, -1, 0], "children": []}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}],
    "buffers": [{"byteLength": 36, "uri": "URI"}]})";
const std::string triangleBytes =
    "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA";

TEST_F(RenderAssets, TexturesKeepTheirPixelsThroughUpdatesAndResizing) {
    const Color veil{1, 0, 0, 0.5f};
    // What each format keeps of half-transparent red: Rgb8 has no alpha and gives opaque red, and
    // Alpha8 has nothing but alpha and reads as white.
    const std::pair<TextureFormat, Color> cases[] = {{TextureFormat::Rgba8, veil},
                                                     {TextureFormat::Rgb8, red},
                                                     {TextureFormat::Alpha8, {1, 1, 1, 0.5f}}};
    for (const auto& [format, stored] : cases) {
        const auto texture = Asset::Create<Texture>(3, 3, TextureOptions{format});
        // One wide and two high, placed at (2, 1), it fills (2, 1) and (2, 2). Exactly these two
        // must still be there after the texture has grown.
        texture->SetPixels(Image(1, 2, veil.ToBytes()), 2, 1);
        texture->Resize(5, 4);
        const Image pixels = texture->ReadPixels();
        EXPECT_THAT(pixels.At(2, 2), IsColor(stored));
        EXPECT_EQ(CountPixels(pixels, IsColor(stored)), 2);
        // Two pixels from x = 4 would end at 6, beyond the width of 5.
        EXPECT_THAT([&] { texture->SetPixels(Image(2, 2), 4, 0); }, ThrowsWith("outside"));

        // Reading back can be right while sampling is wrong, for instance for Alpha8, so the
        // texture is drawn as well.
        Graphics::Blit(*texture, camera->target = Asset::Create<RenderTarget>(5, 4));
        EXPECT_THAT(camera->target->ReadPixels().At(2, 2), IsColor(stored)) << "as shaders see it";
    }
    EXPECT_THAT([] { Asset::Create<Texture>(0, 4); }, ThrowsWith("0x4"));
}

TEST_F(RenderAssets, ALowQualityLevelSamplesSmallerMipmaps) {
    // Point filtering keeps the four colours apart at full size. The next smaller mipmap holds
    // their average, which is the grey expected below.
    const auto texture = Asset::Create<Texture>(
        Quarters(), TextureOptions{.filter = TextureFilter::Point, .hasMipmaps = true});
    Graphics::Blit(*texture, nullptr);
    EXPECT_THAT(ScreenPixel(0, 0), IsColor(red));
    Application::Instance().qualityLevel = 1;
    Graphics::Blit(*texture, nullptr);
    EXPECT_THAT(ScreenPixel(0, 0), IsColor({0.5f, 0.5f, 0.5f}));
}

TEST_F(RenderAssets, AMaterialFromABundleTilesItsTexture) {
    // The parts of the file name after "Tiles" set repeating and point filtering and are not part
    // of the asset's name.
    const auto bundle =
        OpenBundle("Art", {{"Tiles.repeat.point.png", Quarters().EncodePng()}, {"Floor.json", R"({
        "type": "Material", "shader": "Unlit/Texture", "queue": 2100,
        "properties": {"_Color": "#808080", "_Depth": 3,
                       "_MainTex": {"texture": "Tiles", "scale": [2, 1], "offset": [0, 0.5]}}})"}});
    const Ref<Material> material = bundle->Load<Material>("Floor");
    EXPECT_EQ(material->RenderQueue(), 2100);
    EXPECT_EQ(material->GetFloat("_Depth"), 3);
    AddMesh(Primitive("Quad"), material);
    // The quad covers pixels 32 to 96, so (72, 48) is at (0.625, 0.25) on it. Doubled across and
    // shifted by 0.5 up this is (1.25, 0.75), which repeats to the upper left quarter, blue, and
    // _Color halves it.
    EXPECT_THAT(Drawn(72, 48), IsColor({0, 0, 0.5f}));

    material->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(2, 1));
    // Now it is (1.75, 0.25), the lower right quarter, green. The scale of 2 has to survive the
    // change of the offset.
    EXPECT_THAT(Drawn(72, 48), IsColor({0, 0.5f, 0}));
}

TEST_F(RenderAssets, AUniformTakesTheNearestValueInEveryPass) {
    // The first pass shows the value as red from its fragment stage, and the second adds it as
    // green by way of its vertex stage. Equal red and green thus prove that both passes and both
    // stages got the same value.
    const auto bundle = OpenBundle("Art", {{"Glow.glsl", R"(
        #shader Custom/Glow
        #property _Glow[1] 0.1
        uniform float _Glow[2];
        #pass
        #fragment
        void main() { fragColor = vec4(_Glow[1], 0, 0, 1); }
        #pass
        #blend Add
        #vertex
        varying float shade;
        void main() { PlaceVertex(aPosition); shade = _Glow[1]; }
        #fragment
        varying float shade;
        void main() { fragColor = vec4(0, shade, 0, 1); })"}});
    const Ref<Shader> shader = bundle->Load<Shader>("Glow");
    EXPECT_EQ(Shader::Find("Custom/Glow"), shader);
    const auto renderer = AddMesh(Primitive("Quad"), Asset::Create<Material>(shader));

    // From here each step sets the value somewhere nearer and leaves the earlier ones in place:
    // the shader's default, the globals, the material, then the renderer's own overrides. The
    // nearest one wins.
    EXPECT_THAT(Drawn(), IsColor({0.1f, 0.1f, 0}));
    Shader::Globals().SetFloat("_Glow[1]", 0.3f);
    EXPECT_THAT(Drawn(), IsColor({0.3f, 0.3f, 0}));
    renderer->SharedMaterial()->SetFloat("_Glow[1]", 0.5f);
    EXPECT_THAT(Drawn(), IsColor({0.5f, 0.5f, 0}));
    renderer->overrides.SetFloat("_Glow[1]", 0.7f);
    EXPECT_THAT(Drawn(), IsColor({0.7f, 0.7f, 0}));

    shader->DestroyNow();
    EXPECT_FALSE(Shader::Find("Custom/Glow"));
}

TEST_F(RenderAssets, AModelIsMirroredIntoOurSpaceAndStillFacesItsFront) {
    const auto bundle =
        OpenBundle("Art", {{"Sail.gltf", ReplaceAll(triangle, "URI", triangleBytes)}});
    const Ref<Mesh> mesh = bundle->Load<Mesh>("Sail");
    // The file's triangle spans 0 to 1 in x and y. Mirroring turns x into -1 to 0, and the node's
    // translation moves y down by one.
    EXPECT_EQ(mesh->GetBounds(), (Bounds{{-1, -1, 0}, {0, 0, 0}}));
    // The file brings no normals, so they are worked out from the triangle. Mirroring x alone
    // would turn its front to the back, so its winding has to change with it.
    EXPECT_THAT(mesh->Data().normals, testing::Each(Axis::forward));
    // The half turn brings x back to 0 to 1 and the front towards the camera. The pixel (72, 8)
    // lies just inside the corner at (0, -1).
    AddMesh(mesh, Plain(red))->GetNode().SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Drawn(72, 8), IsColor(red));
}

TEST_F(RenderAssets, AFaultyFileGivesOneLineThatNamesIt) {
    const std::string sail = ReplaceAll(triangle, "URI", triangleBytes);
    // The file exists and has the right 36 bytes, so the model that names it can only fail for
    // pointing outside itself.
    const std::string secret = WriteFile("secret.bin", std::string(36, '\0'));
    // File name, contents and a part of the expected message. Line numbers count the author's own
    // lines, blank ones included. Six vertices need 72 bytes where the buffer has 36, and a node
    // that is its own child would never end.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"X.glsl", "#pass\n#fragment\nvoid main() {}", "#shader"},
        {"X.glsl", "#shader X\n#pass\n#blend Sometimes", "line 3: expected one of Off, Alpha"},
        {"X.glsl", "#shader X\n#property _Tint reddish", "line 2"},
        {"X.glsl", "#shader X\n#pass\n#cull Off\n#fragment\n\nvoid main() { oops; }", "line 6"},
        {"X.glsl", "#shader X\n#pass\n#fragment\nfloat noMain;", "main"},
        {"X.json", R"({"type": "Material", "shader": "Nope"})", "Nope"},
        {"X.json", R"({"type": "Sprite"})", "needs a texture"},
        {"X.png", Quarters().EncodePng().substr(0, 40), "damaged PNG picture: the file ends"},
        {"X.glb", "glTF and no more", "glTF"},
        {"X.gltf", ReplaceAll(sail, "\"count\": 3", "\"count\": 6"), "outside its buffer"},
        {"X.gltf", ReplaceAll(sail, "\"children\": []", "\"children\": [0]"), "tree"},
        {"X.gltf", ReplaceAll(triangle, "URI", secret), "self-contained"},
    };
    for (const auto& [file, bytes, problem] : cases) {
        EXPECT_FALSE(OpenBundle("Art", {{file, bytes}})->Load("X")) << bytes;
        // One error with no line break in it, even where a compiler's report is passed on, so each
        // fault stays one entry in the log.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Art/" + file), HasSubstr(problem),
                                                    Not(HasSubstr("\n")))));
    }
}

} // namespace
} // namespace tarnwick
