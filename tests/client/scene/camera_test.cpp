/*
 * Checks where a scene controller puts its camera and touch collider, and when it reports the end
 * of a glide. The fixture holds one camera that looks straight down and one collider, and Make
 * joins a new controller to both; tests that need another angle set it before Make. A test then
 * sets a point or begins a glide with MoveTo, and SetCameraPosition carries it out, step by step
 * with true or at once with false. The last test has no controller and counts the pixels of the
 * view's outline instead.
 */
#include "engine/render/camera.h"

#include "client/core/global.h"
#include "client/scene/camera/camera_view.h"
#include "client/scene/camera/scene_controller_in_2d_mode.h"
#include "client/scene/camera/scene_controller_in_orthographic_mode.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_fixture.h"
#include "support/engine/pixels.h"

namespace tarnwick {

namespace {

/// A square view of 90 degrees, which reaches as far to each side as the camera is away.
struct SceneCamera : ClientFixture {
    SceneCamera() {
        OpenScripts();
        camera->fieldOfView = 90;
        eye.SetEulerAngles({90, 0, 0});
        RunFrames();
    }

    template <class T = SceneController>
    T& Make() {
        T& controller = *SceneObject::Create("Controller").AddComponent<T>();
        // The qualified name picks the base's SetCamera, even if T declares a function of that
        // name with other parameters.
        controller.SceneController::SetCamera(*camera, collider, nullptr, 10, 50, {}, 100, bounds);
        return controller;
    }

    // Steps until the controller clears isChange and returns the number of steps. The cap of 1000
    // makes a glide that does not end fail its test instead of hanging it.
    static int StepWhileChanging(SceneController& controller) {
        int steps = 0;
        for (; controller.isChange && steps < 1000; ++steps) controller.SetCameraPosition(true);
        return steps;
    }

    // The members are initialised in this order, before the constructor's body runs: eye refers to
    // the camera's node, so camera has to stay above it.
    Ref<Camera> camera = SceneObject::Create("Camera").AddComponent<Camera>();
    Node& eye = camera->GetNode();
    Node& collider = SceneObject::Create("TouchCollider").GetNode();
    // Left, top, right and bottom of the allowed ground, in x and z.
    Vector4 bounds{0, 100, 100, 0};
};

TEST_F(SceneCamera, KeepsItsViewInsideTheRectangle) {
    SceneController& controller = Make();
    EXPECT_EQ(controller.CameraDistance(), 40);
    EXPECT_EQ(controller.GetScale(), 0.75f) << "the root of 10 / 40, times 1.5";
    // Distance, wanted point and allowed point. At distance 40 the view reaches 40 to each side,
    // so the point has to stay within 40 to 60 on both axes: (0, 0, 99) becomes (40, 0, 60). At
    // distance 10 the range is 10 to 90.
    const std::tuple<float, Vector3, Vector3> cases[] = {
        {40, {50, 0, 45}, {50, 0, 45}},
        {40, {0, 0, 99}, {40, 0, 60}},
        {10, {200, 0, -5}, {90, 0, 10}},
        {70, {50, 0, 50}, {60, 0, 40}}, // Stops at 60, which is too wide, so left and top win.
    };
    for (const auto& [distance, wanted, allowed] : cases) {
        controller.SetCameraDistance(distance, true);
        controller.point = wanted;
        controller.SetCameraPosition(false);
        EXPECT_THAT(eye.Position(), IsNear(allowed + Axis::up * controller.CameraDistance(), 1e-3));
        EXPECT_THAT(collider.Position(), IsNear(allowed, 1e-3));
    }
    ExpectTrue({"heard[#heard][1] == 1005"});
}

TEST_F(SceneCamera, ThePointsCallbackWaitsForEveryZoom) {
    SceneController& controller = Make();
    // With the limit on, a distance of 30 would keep the point at 30 or more on both axes, and the
    // glide could not end at x = 1.
    controller.isLimitRect = false;
    std::string order;
    controller.MoveTo(
        Vector3(1, 0, 0), [&] { order += "point"; }, 60);
    // The second zoom begins inside the first one's callback, so isChange has to stay set across
    // it; otherwise the stepping would stop with "far" and "point" still to come.
    controller.MoveTo(
        20,
        [&] {
            order += "near ";
            controller.MoveTo(
                30, [&] { order += "far "; }, 10);
        },
        10);

    EXPECT_THAT(StepWhileChanging(controller), testing::AllOf(testing::Gt(40), testing::Lt(60)));
    EXPECT_EQ(order, "near far point");
    EXPECT_THAT(eye.Position(), IsNear(Vector3(1, 30, 0), 1e-4));
}

TEST_F(SceneCamera, AGlideCutShortReportsAndAStoppedOneDoesNot) {
    SceneController& controller = Make();
    int arrivals = 0;
    controller.MoveTo(
        Vector3(50, 0, 50), [&] { ++arrivals; }, 1);
    // Passing false finishes the glide in this one call, and its callback still runs.
    controller.SetCameraPosition(false);
    EXPECT_EQ(arrivals, 1);

    controller.MoveTo(
        Vector3(50, 0, 50), [&] { ++arrivals; }, 1);
    controller.StopMove(true);
    controller.SetCameraPosition(true);
    EXPECT_EQ(arrivals, 1);

    // A zoom is stopped and a glide to a point follows. Had the stopped zoom kept its callback,
    // the count would reach 3.
    controller.MoveTo(
        controller.CameraDistance() * 2, [&] { ++arrivals; }, 1);
    controller.StopMove(true);
    controller.MoveTo(
        Vector3(60, 0, 60), [&] { ++arrivals; }, 1);
    controller.SetCameraPosition(false);
    EXPECT_EQ(arrivals, 2) << "only the later glide reports";
}

TEST_F(SceneCamera, TurnsAboutTheGroundInTheMiddleOfTheScreen) {
    collider.Owner().SetLayer(Layers::FromName("Touch"));
    collider.Owner().AddComponent<BoxCollider>()->SetSize({500, 0, 500});
    eye.SetEulerAngles({45, 0, 0});
    SceneController& controller = Make();
    // At a pitch of 45 degrees and distance 40, the eye stands 40 * 0.7071 = 28.28 above the point
    // and as far behind it, at (50, 28.28, 21.72). A quarter turn about the point moves that
    // offset from z to x, which gives the position expected below.
    controller.point = {50, 0, 50};
    controller.SetCameraPosition(false);

    Input::Instance().Feed({.type = InputEvent::Type::MouseDown, .button = 1});
    Input::Instance().Feed({.type = InputEvent::Type::MouseMove, .position = {900, 0}});
    RunFrames();
    controller.SetRotation();
    EXPECT_THAT(eye.Position(), IsNear(Vector3(21.72f, 28.28f, 50), 0.02));
    EXPECT_THAT(controller.CameraRotation(), IsNear(Vector3(45, 90, 0), 0.01));
}

TEST_F(SceneCamera, InTheUprightPlaneTheViewEndsOnColliders) {
    eye.SetEulerAngles({});
    BoxCollider& backdrop = *SceneObject::Create("Backdrop").AddComponent<BoxCollider>();
    // The backdrop stands 5 behind the plane of the point, so from z = -40 the view runs 45 deep
    // and reaches 45 to each side. The bottom edge at 0 thus lifts y from -20 to 45, not to 40,
    // while x = 50 already lies within 45 to 55.
    backdrop.SetCenter({0, 0, 5});
    backdrop.SetSize({1000, 1000, 0});

    SceneController& controller = Make<SceneControllerIn2dMode>();
    controller.point = {50, -20, 0};
    controller.SetCameraPosition(false);
    EXPECT_THAT(eye.Position(), IsNear(Vector3(50, 45, -40), 0.01));
    EXPECT_THAT(collider.Position(), IsNear(Vector3(50, 45, 0), 0.01));
}

TEST_F(SceneCamera, ScriptsZoomOrthographicCamerasBySize) {
    const auto overlay = SceneObject::Create("Overlay", eye).AddComponent<Camera>();
    collider.SetEulerAngles({90, 0, 0});
    SetGlobal("camera", camera);
    SetGlobal("ground", collider.Owner());
    RunLua(R"(
        control = ground:AddComponent("SceneControllerInOrthographicMode")
        control:SetCamera(camera, nil, nil, 2, 6, -1, 100, Vector4(0, 100, 100, 0), ground)
        control.Point = Vector3(3, 0, 50)
        control:SetCameraPosition(false))");
    // The eye is held at x = 5, while Point, read below, keeps the 3 that the script gave it.
    EXPECT_THAT(eye.Position(), IsNear(Vector3(5, 80, 50), 1e-3));
    ExpectTrue(
        {"control.Point.x == 3 and control:ForceCameraSize(2) == 5 and control:GetScale() == 1"});

    RunLua("control:ChangeCameraSizeTo(4, function() arrived = true end, 10)");
    StepWhileChanging(Eval("control").As<SceneController>());
    // The overlay is a camera on a child of the eye, and the change of size has reached it too.
    EXPECT_EQ(overlay->orthographicSize, 4);

    // Neither line changes the distance, which still reads 80, the eye's height. The errors are
    // taken at the end, where three are expected.
    RunLua("control:MoveTo(9, error, 1) control.CameraDistanceSpeed = 1");
    ExpectTrue({"arrived and control.CameraDistance == 80"});
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
}

TEST_F(SceneCamera, TheDevelopersViewDrawsItsLinesForOneFrame) {
    camera->Owner().SetTag("MainCamera");
    const auto view = camera->Owner().AddComponent<CameraView>();
    view->distance = 10;
    const auto onlooker = SceneObject::Create("Onlooker").AddComponent<Camera>();
    onlooker->depth = 1;
    onlooker->GetNode().SetPosition({0, 20, 0});
    onlooker->GetNode().SetEulerAngles({90, 0, 0});
    // Frames run before the screen is read, so each count belongs to a fresh picture and not to
    // the one before the last change.
    const auto redPixels = [&] {
        RunFrames();
        return CountPixels(Graphics::ReadScreen(), IsColor({1, 0, 0}));
    };
    // The outline is a square, seen by the onlooker as four sides of about 74 pixels; the
    // tolerance of 8 covers the corners and rounding.
    EXPECT_NEAR(redPixels(), 4 * 74, 8);

    // A held button moves the eye only for a scene whose script has set its controller.
    Input::Instance().Feed({.type = InputEvent::Type::MouseDown, .button = 0});
    // A copy of the position, which hides the fixture's node of the same name. A reference to the
    // node would follow any movement, and the comparison below could not fail.
    const Vector3 eye = camera->GetNode().Position();
    EXPECT_NEAR(redPixels(), 4 * 74, 8);
    EXPECT_EQ(camera->GetNode().Position(), eye);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Input::Instance().Feed({.type = InputEvent::Type::MouseUp, .button = 0});

    view->SetEnabled(false);
    EXPECT_EQ(redPixels(), 0);
}

} // namespace

} // namespace tarnwick
