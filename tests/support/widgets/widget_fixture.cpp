/*
 * Builds a small interface scene on top of the engine fixture and gives tests ways to fill it,
 * poke it and read it back. The constructor first writes the atlas, its image and the font links,
 * then makes the root and a camera below it, so that Build finds both when it reads a template.
 * Build puts new objects under the root and runs a frame, and Click and Drag run frames too, so a
 * test can look at values and pixels as soon as they return.
 */
#include "support/widgets/widget_fixture.h"

#include "engine/assets/asset_source.h"
#include "engine/assets/tree_reader.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "widgets/input/pointer_camera.h"

namespace tarnwick {

namespace {

// Each sprite sits 2 pixels inside a cell 20 wide, so AtlasImage must paint by the same cells: x
// 20 to 40 is the cell of "Halves", whose sprite covers 22 to 38.
constexpr char atlasText[] = R"({"type": "Template", "components": {"Atlas": {
    "texture": "Test", "sprites": [
        {"name": "White", "x": 2, "y": 2, "width": 16, "height": 16},
        {"name": "Halves", "x": 22, "y": 2, "width": 16, "height": 16},
        {"name": "Frame", "x": 42, "y": 2, "width": 16, "height": 16, "border": [4, 4, 4, 4]},
        {"name": "#001", "x": 62, "y": 2, "width": 16, "height": 16}]}}})";

// Later pastes cover earlier ones. The blue starts at x 30, the middle of "Halves", and the green
// square at 46, 6 leaves 4 pixels of red around it within "Frame".
Image AtlasImage() {
    Image image(80, 20, {255, 255, 255, 255});
    image.Paste(Image(40, 20, {255, 0, 0, 255}), 20, 0);
    image.Paste(Image(10, 20, {0, 0, 255, 255}), 30, 0);
    image.Paste(Image(8, 8, {0, 255, 0, 255}), 46, 6);
    image.Paste(Image(20, 20, {255, 255, 0, 255}), 60, 0);
    return image;
}

} // namespace

WidgetFixture::WidgetFixture(EngineOptions engineOptions)
    : EngineFixture(std::move(engineOptions)) {
    WriteBuiltin("Test.json", atlasText);
    WriteBuiltin("Test.png", AtlasImage().EncodePng());
    const std::filesystem::path installed = "/usr/share/fonts/truetype";
    // The constructor's argument has been moved from by now, so the folder and the sizes below
    // come from the fixture's own options.
    const std::filesystem::path fonts = options.packageFolder / "Builtin/Fonts";
    create_directories(fonts);
    create_symlink(installed / "noto/NotoSans-Regular.ttf", fonts / "Default.ttf");
    create_symlink(installed / "droid/DroidSansFallbackFull.ttf", fonts / "Fallback.ttf");

    SceneObject& top = SceneObject::Create("UI Root");
    top.SetLayer(Layers::ui);
    root = top.AddComponent<WidgetRoot>();
    root->FitHeight(options.height);

    SceneObject& viewer = SceneObject::Create("Camera", top.GetNode());
    const Ref<Camera> camera = viewer.AddComponent<Camera>();
    camera->isOrthographic = true;
    camera->orthographicSize = 1;
    // A near plane behind the camera keeps widgets at the camera's own depth within the range that
    // is drawn.
    camera->nearClip = -20;
    camera->farClip = 20;
    viewer.AddComponent<PointerCamera>();
}

SceneObject& WidgetFixture::Build(std::string_view children) {
    AssetSource assets("Test", {}, nullptr);
    // The text goes between the brackets as it is, so several objects need commas between them.
    const std::string text = fmt::format(R"({{"layer": "UI", "children": [{}]}})", children);
    const Ref<SceneObject> tree = TreeReader(assets).Read(JsonValue::Parse(text, "test"), "Screen");
    // Only the reference is replaced: what an earlier Build made stays in the scene until a test
    // destroys it.
    built = SceneObject::Instantiate(*tree, root->GetNode());
    RunFrames();
    return *built;
}

Vector2 WidgetFixture::OnScreen(Vector2 point) const {
    // On a screen of 200 by 200, the point -27, 0 becomes 73, 100.
    return point + Vector2(options.width, options.height) * 0.5f;
}

Color32 WidgetFixture::PixelAt(Vector2 point) const {
    const glm::ivec2 pixel = OnScreen(point);
    return Graphics::ReadPixels(nullptr, pixel.x, pixel.y, 1, 1).At(0, 0);
}

void WidgetFixture::Click(std::string_view path) {
    Gestures::Click(path);
    RunFrames();
}

void WidgetFixture::Drag(std::string_view path, Vector2 by, int steps) {
    Gestures::Drag(
        path, by, [this] { RunFrames(); }, steps);
}

} // namespace tarnwick
