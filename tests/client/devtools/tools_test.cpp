/*
 * Exercises the developer tools as a user would: frames are run, overlay buttons are clicked, and
 * the result is read back from screen pixels, the clipboard or written image files. DeveloperTools
 * gives a 640 by 360 window and helpers for a button press and a main camera. The waypoint search
 * needs neither frames nor fixture.
 */
#include "base/files.h"
#include "client/devtools/bfs.h"
#include "client/devtools/log_console.h"
#include "client/devtools/path_edit.h"
#include "client/devtools/scene_tools.h"
#include "client/platform/capture_manager.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/overlay/overlay.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_fixture.h"
#include "support/engine/pixels.h"
#include "support/widgets/gestures.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;

class DeveloperTools : public ClientFixture {
protected:
    DeveloperTools() : ClientFixture({.width = 640, .height = 360}) {}

    void PressButton(std::string_view label) {
        // The overlay has to have drawn the button before it can be found; value() throws if it is
        // not there.
        RunFrames(3);
        Gestures::ClickAt(Overlay::Instance().FindButton(label).value());
        RunFrames(4);
    }

    Camera& MakeMainCamera(Color background) {
        SceneObject& object = SceneObject::Create("Main Camera");
        object.SetTag("MainCamera");
        Camera& camera = *object.AddComponent<Camera>();
        camera.backgroundColor = background;
        return camera;
    }
};

TEST(WaypointSearch, FindsTheFewestHopsEachTime) {
    // A ring of five points, with 6 cut off. From 1 to 4 the way over 5 takes two hops and beats
    // the three over 2 and 3; an unreachable goal gives a path of the goal alone. Searching one
    // graph repeatedly shows that a search leaves nothing behind for the next.
    BFS graph;
    for (BFSEntity entity :
         {BFSEntity{1, {2, 5}}, {2, {1, 3}}, {3, {2, 4}}, {4, {3, 5}}, {5, {4, 1}}, {6, {}}}) {
        graph.Add(std::move(entity));
    }
    EXPECT_THAT(graph.Get(1, 4), ElementsAre(1, 5, 4));
    EXPECT_THAT(graph.Get(3, 1), ElementsAre(3, 2, 1));
    EXPECT_THAT(graph.Get(1, 6), ElementsAre(6));
}

TEST_F(DeveloperTools, TheConsoleShowsEarlierErrorsAndTakesThePressesOnIt) {
    MakeMainCamera(Color::black);
    // Asking for the instance creates the log's memory, which must exist before the error for the
    // console to show it later.
    RecentLog::Instance();
    Log::Error("something went wrong before the console was opened");
    TakeErrors();
    const Ref<LogConsole> console = looper->Owner().AddComponent<LogConsole>();
    const auto redPixels = [] {
        return CountPixels(Graphics::ReadScreen(), IsColor({1, 0.45f, 0.4f}, 40));
    };
    RunFrames(3);
    EXPECT_GT(redPixels(), 100);
    PressButton("Clear");
    EXPECT_EQ(redPixels(), 0);

    bool hasGameSeenPress = false;
    // The press has to be latched, as a later frame no longer reports it.
    Tick([&] { hasGameSeenPress |= Input::Instance().WasButtonPressed(0); });
    PressButton("Close");
    EXPECT_FALSE(console->IsEnabled());
    EXPECT_FALSE(hasGameSeenPress);
    Gestures::ClickAt({320, 180});
    RunFrames(2);
    EXPECT_TRUE(hasGameSeenPress);
}

TEST_F(DeveloperTools, TheWaypointEditorCopiesItsLinks) {
    MakeMainCamera(Color::black);
    SceneObject::Create("TouchCollider", SceneObject::Create("Main").GetNode());
    SceneObject& root = SceneObject::Create("Waypoints");
    // Inactive until its points and nodeData are in place, so the editor starts with both.
    root.SetActive(false);
    for (const char* name : {"Point_1", "Point_2", "Point_3"})
        SceneObject::Create(name, root.GetNode());
    PathEdit& editor = *root.AddComponent<PathEdit>();
    editor.nodeData = "1,2;2,1,3;3,2";
    root.SetActive(true);

    const auto point = [&](const char* name) -> PathNode& {
        return *root.FindComponent<PathNode>(name);
    };
    // The flag chooses between linking and unlinking, in both directions. Linking 1 and 3, then
    // unlinking 2 and 1, turns 1,2;2,1,3;3,2 into 1,3;2,3;3,2,1.
    editor.SetNode(point("Point_1"), point("Point_3"), false);
    editor.SetNode(point("Point_2"), point("Point_1"), true);
    PressButton("生成寻路节点");
    EXPECT_EQ(Device::Instance().Clipboard(), "1,3;2,3;3,2,1");
}

TEST_F(DeveloperTools, ACaptureHasThePixelsOfTheScreenOrOfACamera) {
    MakeMainCamera({0, 0, 1});
    Camera& other = *SceneObject::Create("Other").AddComponent<Camera>();
    other.backgroundColor = {1, 0, 0};
    other.SetEnabled(false);

    std::vector<Image> pictures;
    const auto keep = [&](const Ref<Texture>& texture) {
        pictures.push_back(texture->ReadPixels());
    };
    CaptureManager& captures = *looper->Owner().AddComponent<CaptureManager>();
    // Both requests wait for the next frame. Null takes the screen, here the blue of the main
    // camera; other is disabled and yet rendered for its picture, and is left without a target
    // afterwards.
    captures.Capture(nullptr, {10, 10, 8, 4}, keep, 0);
    captures.Capture(other, {0, 0, 4, 4}, keep, 16);
    EXPECT_TRUE(pictures.empty());
    RunFrames();
    EXPECT_THAT(pictures,
                ElementsAre(Image(8, 4, {0, 0, 255, 255}), Image(4, 4, {255, 0, 0, 255})));
    EXPECT_FALSE(other.target);
}

TEST_F(DeveloperTools, APictureIsSplitFromTheBottomLeftWithSmallerTilesAtItsEdges) {
    Image picture(5, 3, {0, 0, 0, 255});
    // Tiles of 2 make three columns and two rows out of 5 by 3. This pixel falls in column 4 / 2 =
    // 2 and row 2 / 2 = 1, the corner tile of one pixel, whose name puts the row before the
    // column.
    picture.At(4, 2) = {9, 8, 7, 255};
    WriteWholeFile(folder / "map.png", picture.EncodePng());
    ScreenShot::SplitImage(folder / "map.png", 5, 3, 2);

    const auto tile = [&](const char* name) {
        return Image::Decode(ReadWholeFile(options.dataFolder / "splitImage" / name));
    };
    EXPECT_EQ(tile("map__0_0.png"), Image(2, 2, {0, 0, 0, 255}));
    EXPECT_EQ(tile("map__1_2.png"), Image(1, 1, {9, 8, 7, 255}));
}

} // namespace

} // namespace tarnwick
