/*
 * Builds widgets from templates and judges the drawing mostly by single pixels: order, draw calls,
 * alpha, sprite shapes, clipping, and how little is rebuilt. Changes made through a component
 * reach the screen only with a frame, so tests call RunFrames between a change and the next look
 * at a pixel. The squares made by Square are 100 wide and share the middle of the screen, so the
 * pixel there tells which one is on top.
 */
#include "engine/assets/asset_library.h"
#include "engine/render/assets/material.h"
#include "engine/render/graphics.h"
#include "support/base/allocations.h"
#include "support/engine/pixels.h"
#include "support/widgets/widget_fixture.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget_stage.h"
#include "widgets/sprites/atlas_animation.h"
#include "widgets/sprites/sprite_widget.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

using WidgetDrawing = WidgetFixture;

// Further fields in `more` follow the colour directly, so they must begin with a comma.
std::string Square(const char* name, const char* color, const char* more = "") {
    return fmt::format(R"({{"name": "{}", "components": {{"SpriteWidget":
        {{"atlas": "Test", "sprite": "White", "size": [100, 100], "color": "{}" {}}}}}}})",
                       name, color, more);
}

TEST_F(WidgetDrawing, OrderGoesByPanelThenDepthThenTree) {
    Build(Square("A", "#F00") + "," + Square("B", "#0F0") +
          R"(, {"name": "P", "active": false, "components": {"Panel": {}}, "children": [)" +
          Square("C", "#00F", R"(, "depth": -5)") + "]}");
    // Runs a frame before looking, so the calls below can change the scene directly in between.
    const auto expectOnTop = [&](Color color) {
        RunFrames();
        EXPECT_THAT(PixelAt({}), IsColor(color));
    };
    // A and B have the same depth, so the later one in the tree covers the other.
    expectOnTop(green);
    Get<Widget>("A").SetDepth(1);
    expectOnTop(red);
    Get<Panel>("P").Owner().SetActive(true);
    // C has depth -5 and still comes out on top, because the order of panels counts before the
    // depth of widgets.
    expectOnTop(blue);
    Get<Panel>("P").SetDepth(-1);
    expectOnTop(red);
    // Now B and C share a panel, and their depths 0 and -5 decide.
    Get<Widget>("B").GetNode().SetParent(Get<Panel>("P").GetNode());
    Get<Widget>("A").Owner().DestroyNow();
    expectOnTop(green);
    // Destroys the panel component but not its object, so B and C stay and must still be drawn, in
    // the same order.
    Get<Panel>("P").DestroyNow();
    expectOnTop(green);
}

TEST_F(WidgetDrawing, DrawCallsTakeQueuesFromTheirPanel) {
    Build(R"({"name": "P", "components": {"Panel": {"startingRenderQueue": 4101}}, "children": [
        {"name": "Text", "components": {"Label": {"text": "a"}}},)" +
          Square("A", "#F00") + "," + Square("B", "#0F0") +
          R"(, {"name": "Inner", "components": {"Panel": {}}, "children": [)" +
          Square("C", "#00F") + "]}]}");
    // A and B use the same atlas and share a queue. The text stands first in the tree but draws
    // after them, and the inner panel goes on where the outer one ends: three queues, three draw
    // calls.
    const std::pair<const char*, int> cases[] = {
        {"P/A", 4101}, {"P/B", 4101}, {"P/Text", 4102}, {"P/Inner/C", 4103}};
    for (auto [path, queue] : cases) EXPECT_EQ(Get<Widget>(path).RenderQueue(), queue) << path;
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);

    Get<Widget>("P/A").SetEnabled(false);
    // No frame is run in between: a disabled widget gives up its queue at once.
    EXPECT_EQ(Get<Widget>("P/A").RenderQueue(), std::nullopt);
}

TEST_F(WidgetDrawing, AlphaIsHandedDownThroughWidgetsAndPanels) {
    Build(R"({"name": "W", "components": {"Widget": {"color": "#FFFFFF80"}}, "children": [
        {"name": "P", "components": {"Panel": {"alpha": 0.5}}, "children": [)" +
          Square("A", "#FFF") + "]}]}");
    // 0x80 is about one half, and the panel halves it again, so white over black comes out as a
    // quarter.
    EXPECT_THAT(PixelAt({}), IsColor({0.25f, 0.25f, 0.25f}));
    Get<Widget>("W").SetAlpha(1);
    RunFrames();
    EXPECT_THAT(PixelAt({}), IsColor({0.5f, 0.5f, 0.5f}));
}

// Sliced, "Frame" keeps its border 4 wide: -48 lies within it and -35 does not. Stretched as
// "Simple", the border grows to 4 * 100 / 16 = 25, which reaches -35. The colour "#000" greys the
// sprite and does not blacken it: red turns into its brightness, 0.299.
TEST_F(WidgetDrawing, SpritesAreSlicedFilledFlippedAndGreyed) {
    struct Case {
        const char* fields;
        Vector2 point;
        Color color;
    };
    // A fill of 0.4 covers -50 to -10, or 10 to 50 when inverted. Radially it is 144 degrees
    // clockwise from the top: 40, -40 lies at 135 and is drawn, 15, -40 lies at about 159 and is
    // not.
    const Case cases[] = {
        {R"("sprite": "Frame")", {-48, 0}, red},
        {R"("sprite": "Frame")", {-35, 35}, green},
        {R"("sprite": "Frame", "type": "Simple")", {-35, 35}, red},
        {R"("sprite": "Halves")", {-30, 0}, red},
        {R"("sprite": "Halves", "flip": "Horizontal")", {-30, 0}, blue},
        {R"("sprite": "Halves", "color": "#000")", {-30, 0}, {0.299f, 0.299f, 0.299f}},
        {R"("sprite": "Halves", "type": "Filled", "fillAmount": 0.4)", {-15, 0}, red},
        {R"("sprite": "Halves", "type": "Filled", "fillAmount": 0.4)", {-5, 0}, Color::black},
        {R"("sprite": "Halves", "type": "Filled", "fillAmount": 0.4, "isFillInverted": true)",
         {15, 0},
         blue},
        {R"("sprite": "Halves", "type": "Filled", "fillAmount": 0.4, "fillDirection": "Radial")",
         {40, -40},
         blue},
        {R"("sprite": "Halves", "type": "Filled", "fillAmount": 0.4, "fillDirection": "Radial")",
         {15, -40},
         Color::black},
        {R"("sprite": "Missing")", {}, Color::black},
    };
    for (const auto& [fields, point, color] : cases) {
        Build(fmt::format(
            R"({{"components": {{"SpriteWidget": {{"atlas": "Test", "size": [100, 100], {}}}}}}})",
            fields));
        EXPECT_THAT(PixelAt(point), IsColor(color)) << fields;
        // Build adds to the scene, so a sprite left behind would show where a later case expects
        // black.
        built->DestroyNow();
    }
}

TEST_F(WidgetDrawing, NestedWindowsClipSoftlyAndStayWhileScrolling) {
    Build(
        R"({"name": "Outer", "components": {"Panel": {"clipping": "Soft", "clipSize": [60, 200], "clipSoftness": [20, 0]}},
        "children": [{"name": "Inner", "components": {"Panel": {"clipping": "Soft", "clipSize": [200, 40]}},
        "children": [)" +
        Square("A", "#FFF") + "]}]}");
    // Scrolling moves the square up by 15 while the inner window stays at -20 to 20. Had the
    // window moved along, -18 would be black and 22 white.
    Get<Panel>("Outer/Inner").ScrollTo({0, 15, 0});
    RunFrames();
    EXPECT_THAT(PixelAt({0, -18}), IsColor(Color::white));
    EXPECT_THAT(PixelAt({0, 22}), IsColor(Color::black));
    // The outer window ends at 30 and fades over the last 20. The middle of this pixel is at 20.5,
    // so (30 - 20.5) / 20 = 0.475 remains.
    EXPECT_THAT(PixelAt({20, 0}), IsColor({0.475f, 0.475f, 0.475f}));
    EXPECT_THAT(PixelAt({32, 0}), IsColor(Color::black));

    Get<Panel>("Outer").clipping = Clipping::ConstrainOnly;
    RunFrames();
    EXPECT_THAT(PixelAt({32, 0}), IsColor(Color::white));
}

TEST_F(WidgetDrawing, TextureWidgetFollowsItsTextureAndMaterial) {
    Build(R"({"name": "T", "components": {"TextureWidget": {"size": [50, 50]}}})");
    auto& widget = Get<TextureWidget>("T");
    const Ref<Texture> texture = Asset::Create<Texture>(Image(2, 2, red.ToBytes()));
    widget.SetMainTexture(texture);
    RunFrames();
    EXPECT_THAT(PixelAt({}), IsColor(red));

    // The widget still refers to the destroyed texture and has to draw nothing.
    texture->DestroyNow();
    RunFrames();
    EXPECT_THAT(PixelAt({}), IsColor(Color::black));

    widget.SetMainTexture(nullptr);
    widget.SetMaterial(Material::FromShader(Shaders::color));
    // Draws once with the material as it was, so that the new colour has to reach a widget already
    // on the screen.
    RunFrames();
    widget.GetMaterial()->SetMainColor(blue);
    RunFrames();
    EXPECT_THAT(PixelAt({}), IsColor(blue));
}

TEST_F(WidgetDrawing, OnlyWhatChangedIsRebuilt) {
    Build(
        R"({"name": "P", "components": {"Panel": {"clipping": "Soft", "anchor": "Screen"}}, "children": [
        {"name": "One", "components": {"Label": {"text": "one"}, "ScreenAnchor": {"container": "/P/A"}}},
        {"name": "Two", "components": {"Label": {"text": "two"}}},)" +
        Square("A", "#F00") + "]}");
    // Clears the counters and returns how many shapes and meshes one frame rebuilt.
    const auto work = [&] {
        WidgetStage::Instance().statistics = {};
        RunFrames();
        const auto [shapes, meshes] = WidgetStage::Instance().statistics;
        return std::pair<int, int>(shapes, meshes);
    };
    EXPECT_EQ(work(), std::pair(0, 0));
    EXPECT_EQ(CountAllocations([&] { RunFrames(); }), 0);

    Get<Panel>("P").ScrollTo({3.3f, 7.7f, 0});
    // Scrolling rebuilds nothing, although a label here is anchored to a square that moves along.
    EXPECT_EQ(work(), std::pair(0, 0));
    Get<Label>("P/Two").SetText("2");
    // A new text needs a new shape and mesh; the move after it keeps the shape and renews only the
    // mesh.
    EXPECT_EQ(work(), std::pair(1, 1));
    Get<Label>("P/Two").GetNode().SetLocalPosition({9, 0, 0});
    EXPECT_EQ(work(), std::pair(0, 1));

    AssetLibrary::Instance().UnloadUnused();
    RunFrames(2);
    // The atlas is still in use and must survive the unloading. After the scroll the square
    // reaches from about -46.7, -42.3, so this point lies in its lower left corner.
    EXPECT_THAT(PixelAt({-40, -35}), IsColor(red));
}

TEST_F(WidgetDrawing, AtlasAnimationStepsThroughItsFrames) {
    Build(R"({"name": "A", "components": {"SpriteWidget": {"atlas": "Test"},
        "AtlasAnimation": {"framesPerSecond": 10}}})");
    // The frames do not follow the atlas: shorter names come first, and names of equal length go
    // by the alphabet.
    for (const char* name : {"#001", "Frame", "White", "Halves", "#001"}) {
        EXPECT_EQ(Get<SpriteWidget>("A").SpriteName(), name);
        RunFor(0.1);
    }
    // The loop above ends on "Frame". Ten more steps without looping must stop at the last name
    // and not start over.
    Get<AtlasAnimation>("A").loops = false;
    RunFor(1);
    EXPECT_EQ(Get<SpriteWidget>("A").SpriteName(), "Halves");
    EXPECT_FALSE(Get<AtlasAnimation>("A").IsPlaying());
}

} // namespace

} // namespace tarnwick
