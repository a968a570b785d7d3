/*
 * Draws a skeleton of two bones through an orthographic camera and checks both the bones'
 * positions and the pixels on the screen. One animation turns the arm while another, on a
 * different track, chooses the glove's picture, so the two must work together. Loading faulty data
 * must give nothing but one error.
 */
#include "engine/animation/skeleton.h"

#include "engine/assets/bundle.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/pixels.h"

namespace tarnwick {

namespace {

using Skeletons = EngineFixture;

TEST_F(Skeletons, TracksPoseTheBonesAndChooseThePictures) {
    const Ref<Bundle> bundle = OpenBundle(
        "B",
        {{"Red.png", Image(8, 8, {255, 0, 0, 255}).EncodePng()},
         {"Green.png", Image(8, 8, {0, 255, 0, 255}).EncodePng()},
         {"Figure.json", R"({"type": "SkeletonData",
            "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [40, 0]}],
            "slots": [{"name": "glove", "bone": "hand", "pictures": ["Red", "Green"]}],
            "animations": [
                {"name": "raise", "channels": [{"target": "arm", "property": "Rotation", "keys": [[0, 0], [1, 90]]}]},
                {"name": "blink", "channels": [{"target": "glove", "property": "Picture", "keys": [[0, 0], [0.5, 1], [1, 1]]}]}]})"},
         {"Knight.json",
          R"({"type": "Template", "components": {"Skeleton": {"data": "Figure", "idleAnimation": "blink"}},
            "children": [{"position": [0, 0, -10], "components": {"Camera": {"isOrthographic": true, "orthographicSize": 64}}}]})"},
         {"Bad.json", R"({"type": "SkeletonData", "bones": [{"name": "a", "parent": "a"}]})"}});
    Skeleton& skeleton =
        *SceneObject::Instantiate(*bundle->Load<SceneObject>("Knight"))->GetComponent<Skeleton>();
    // "blink" shows the first picture, red, until its key at 0.5 s. The hand is 40 units right of
    // the centre, so it is seen at x = 64 + 40 = 104.
    RunFor(0.25);
    EXPECT_THAT(ScreenPixel(104, 64), IsColor({1, 0, 0}));

    skeleton.SetAnimation(1, "raise", false);
    // Runs past the end of "raise", which does not loop, so the arm stays at 90 degrees and the
    // hand points up. By now "blink" has gone on to green.
    RunFor(1.5);
    EXPECT_THAT(skeleton.BonePosition("hand"), IsNear(Vector3(0, 40, 0), 1e-3));
    EXPECT_THAT(ScreenPixel(64, 104), IsColor({0, 1, 0}));
    EXPECT_THAT([&] { skeleton.SetAnimation(0, "fly", true); }, ThrowsWith("no animation \"fly\""));

    // A bone's parent must stand before it in the list, so a bone cannot be its own parent.
    EXPECT_FALSE(bundle->Load("Bad"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("B/Bad.json: there is no earlier bone \"a\""));
}

} // namespace

} // namespace tarnwick
