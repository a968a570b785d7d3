/*
 * Drives the interface helpers on a small screen and checks the outcome in pixels, texts,
 * positions and callbacks. The Interface fixture supplies a scene camera and a factory for
 * widgets; the tests change something, run frames or seconds so that it takes effect, and look
 * again. The order matters, because a check moved ahead of its frames would see the earlier state.
 */
#include "base/clock.h"
#include "client/core/database_manager.h"
#include "client/core/geometry/view_points.h"
#include "client/core/global.h"
#include "client/ui/helper/label_text.h"
#include "client/ui/helper/tips.h"
#include "client/ui/helper/ui_geometry.h"
#include "client/ui/helper/widget_helpers.h"
#include "client/ui/manager/ui_manager.h"
#include "client/ui/views/modal.h"
#include "client/ui/widgets/adaptive_screen.h"
#include "client/ui/widgets/follow_position.h"
#include "client/ui/widgets/render_queue.h"
#include "engine/physics/collider.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "support/client/client_fixture.h"
#include "support/client/shown_views.h"
#include "support/engine/pixels.h"
#include "support/widgets/gestures.h"
#include "widgets/controls/slider.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

/// The interface is ten units to the pixel, over a white scene.
struct Interface : ClientFixture {
    Interface() : ClientFixture({.width = 192, .height = 108}) {
        UseSampleBuiltins();
        SceneObject& camera = SceneObject::Create("Scene camera");
        camera.SetTag("MainCamera");
        sceneCamera = camera.AddComponent<Camera>();
        sceneCamera->backgroundColor = Color::white;
        sceneCamera->cullingMask = LayerMask::Only(0);
    }

    // The local position counts from the middle of the screen in interface units: {500, 200, 0}
    // lies 50 and 20 pixels from (96, 54), which is pixel (146, 74).
    template <class T>
    T& Make() {
        return *SceneObject::Create("Thing", views.GetLayer(UILayer::Default)).AddComponent<T>();
    }

    void ClickAt(Vector2 point) {
        RunFrames();
        Gestures::ClickAt(point);
        RunFrames();
    }

    UIManager& views = UIManager::Instance();
    Ref<Camera> sceneCamera;
};

TEST_F(Interface, NewTipRestartsTheOldAndOnlyItsCallbackRuns) {
    std::string calls;
    UIHelper::TipCallback("one", false, 0, [&] { calls += "1"; });
    RunFor(2);
    UIHelper::TipCallback("two", false, 100, [&] { calls += "2"; });
    RunFor(1);
    EXPECT_EQ(ViewText("TipView/Center/Move/Animation/Sprite/Label"), "two");
    EXPECT_EQ(ViewObject("TipView/Center/Move").GetNode().LocalPosition().y, 100);
    EXPECT_EQ(ViewObject("TipView/Center/Move/Animation").GetComponent<Widget>()->Alpha(), 1);
    // The waits bracket the life of a tip between about 2 and 2.5 seconds: the first has not
    // called back when it is replaced at the age of 2, and the second has done so at 2.5.
    EXPECT_EQ(calls, "");
    RunFor(1.5);
    EXPECT_EQ(calls, "2");
    EXPECT_FALSE(views.IsShow("TipView"));

    UIHelper::TipCallback("three", false, 0, [&] { calls += "3"; });
    views.Destroy("TipView");
    RunFor(3);
    EXPECT_EQ(calls, "2");
}

TEST_F(Interface, RestartDialogCallsBackOnceEvenIfThatDestroysIt) {
    int calls = 0;
    UIHelper::ReatartCallBack1("Title", "Text", [&] {
        ++calls;
        // This destroys the dialog while the handler of its button is still running, so the helper
        // cannot count on the view after the callback.
        views.DestroyAll();
    });
    EXPECT_EQ(ViewText("UI_Reatart/BG/LB_Title") + ViewText("UI_Reatart/LB_Text"), "TitleText");
    const Vector2 button = Gestures::ScreenPointOf(ViewObject("UI_Reatart/BT_YES"));
    ClickAt(button);
    ClickAt(button);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(views.IsShow("UI_Reatart"));
}

TEST_F(Interface, ModalPassesOnlyItsTargetsClickAndPointsAtIt) {
    Widget& target = Make<Widget>();
    target.GetNode().SetLocalPosition({500, 200, 0});
    int clicks = 0;
    Modal modal([&] { ++clicks; });
    modal.SetRect(target.Owner());
    ClickAt({146, 74});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(ScreenPixel(20, 20), IsColor(Color::white));

    // A click off the target is not passed on but darkens the screen around it: white falls to
    // about 133 at (20, 20), while the target keeps its 255.
    ClickAt({20, 20});
    RunFor(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(ScreenPixel(20, 20).r, 133, 5);
    EXPECT_THAT(ScreenPixel(146, 74), IsColor(Color::white));

    target.GetNode().SetLocalPosition({});
    modal.UpdatePos();
    ClickAt({96, 54});
    // Now no target limits the clicks: the one at (20, 20) counts as the third, and the middle is
    // dark as well.
    modal.SetRect(true, true);
    ClickAt({20, 20});
    EXPECT_EQ(clicks, 3);
    EXPECT_NEAR(ScreenPixel(96, 54).r, 84, 5);
}

TEST_F(Interface, LongTextEndsInDots) {
    Label& label = Make<Label>();
    UIHelper::SetOrnitMsg("城墙", label, 2, 200);
    EXPECT_EQ(label.Text(), "城墙");
    // The cut falls between characters, not bytes: five of the ten remain, at three UTF-8 bytes
    // each, and the dots follow.
    UIHelper::SetOrnitMsg("一二三四五六七八九十", label, 2, 200);
    EXPECT_EQ(label.Text(), "一二三四五...");
}

TEST(MapLinks, CoordinatesBecomeLinks) {
    // A link takes up to three digits on either side of the comma, and a number does not begin
    // with 0 unless it is 0. So 1234,5678 links 234,567 and leaves 1 and 8 outside, while 05,07
    // links 5,0. Digits used in one link are not used again, which leaves the ,3 of 1,2,3 as plain
    // text.
    const std::pair<const char*, const char*> cases[] = {
        {"at:12,34.", "at:[url=MapPos:12,34][u]12,34[/u][/url]."},
        {"05,07", "0[url=MapPos:5,0][u]5,0[/u][/url]7"},
        {"1,2,3", "[url=MapPos:1,2][u]1,2[/u][/url],3"},
        {"城1234,5678", "城1[url=MapPos:234,567][u]234,567[/u][/url]8"},
        {",a,1, 2,", ",a,1, 2,"},
    };
    for (const auto& [text, linked] : cases) EXPECT_EQ(UIHelper::GetMapPosMsg(text), linked);
}

TEST_F(Interface, RaysLeaveTheCameraThroughTheirPointAndFindTheGround) {
    Node& eye = sceneCamera->GetNode();
    eye.SetPosition({3, 10, -4});
    // Looking down at 60 degrees from a height of 10, the middle ray meets the ground after 10 /
    // sin 60 = 11.5 units, at z = -4 + 10 / tan 60 = 1.77. The tower stands on that spot, and the
    // top of the ground is at -0.5 + 0.5 = 0.
    eye.SetLocalEulerAngles({60, 0, 0});
    BoxCollider& ground = *SceneObject::Create("Ground").AddComponent<BoxCollider>();
    ground.GetNode().SetPosition({0, -0.5f, 0});
    ground.SetSize({1000, 1, 1000});
    BoxCollider& tower = *SceneObject::Create("Tower").AddComponent<BoxCollider>();
    tower.GetNode().SetPosition({3, 1, 1.77f});
    tower.SetSize(Vector3(2));
    tower.Owner().SetLayer(9);

    const LayerMask groundOnly = LayerMask::Only(0);
    for (const Vector2& viewport : {Vector2(0, 1), Vector2(0.5f, 0.5f), Vector2(1, 0)}) {
        const Vector3 hit = GameUtils::GetCameraViewPointAtCollider(*sceneCamera, viewport.x,
                                                                    viewport.y, 5, groundOnly);
        const Vector3 near = GameUtils::GetCameraViewPoint(*sceneCamera, viewport.x, viewport.y, 5);
        EXPECT_NEAR(hit.y, 0, 1e-3) << viewport.x;
        EXPECT_NEAR(glm::length(glm::cross(near - eye.Position(), hit - eye.Position())), 0, 0.05)
            << "on the line from the camera through the point";
    }
    // No collider is on layer 4, so the result is the plain view point at distance 5. That
    // distance does not limit the search: the ground above was found 11.5 units away.
    EXPECT_THAT(
        GameUtils::GetCameraViewPointAtCollider(*sceneCamera, 0.5f, 0.5f, 5, LayerMask::Only(4)),
        IsNear(GameUtils::GetCameraViewPoint(*sceneCamera, 0.5f, 0.5f, 5), 1e-3f));

    const Vector2 middle(96, 54);
    EXPECT_EQ(GameUtils::GetClickInfo(*sceneCamera, middle, 100, {})->collider->Name(), "Tower");
    // The nearest hit decides, so the tower hides the ground until the mask leaves out its layer
    // 9.
    EXPECT_FALSE(GameUtils::GetClickPosition(*sceneCamera, middle, "Ground", 100, {}));
    EXPECT_TRUE(GameUtils::GetClickPosition(*sceneCamera, middle, "Tower", 100, {}));
    EXPECT_NEAR(GameUtils::GetClickPosition(*sceneCamera, middle, "Ground", 100, groundOnly)->y, 0,
                1e-3);
    EXPECT_FALSE(GameUtils::GetClickInfo(*sceneCamera, middle, 5, {}));
}

TEST_F(Interface, ModelStandsOverItsParentWithoutItsEffects) {
    Node& parent = Make<Widget>().GetNode();
    parent.SetLocalPosition({500, 200, 0});
    SceneObject& model = SceneObject::Create("Hero");
    model.GetNode().SetLocalEulerAngles({0, 90, 0});
    SceneObject& sword = SceneObject::Create("Sword", model.GetNode());
    SceneObject& glow = SceneObject::Create("Eft_Glow", sword.GetNode());

    // The model takes its parent's place on the screen but keeps its own yaw of 90 degrees and so
    // faces right. The layer is passed down to the children, and the glow two levels down is
    // switched off.
    GameUtils::ResetUIModel(model, parent);
    const Vector2 seen = views.PerspectCamera()->WorldToScreenPoint(model.GetNode().Position());
    EXPECT_THAT(seen, IsNear(Vector2(146, 74), 0.01f));
    EXPECT_THAT(model.GetNode().Forward(), IsNear(Axis::right, 0.001f));
    EXPECT_EQ(sword.Layer(), Layers::ui);
    EXPECT_FALSE(glow.IsActive());
}

TEST_F(Interface, WidgetsLineUpAndFitTheDevice) {
    Widget& first = Make<Widget>();
    Widget& second = Make<Widget>();
    second.SetWidth(51);
    // The pair is centred as a whole: 100 + 10 + 51 = 161, and half of that without the remainder
    // is 80. The first starts at -80, the second at -80 + 100 + 10 = 30.
    GameUtils::SetLabelAnchor(first.GetNode(), second.GetNode(), 10, 0);
    EXPECT_EQ(first.GetNode().LocalPosition().x, -80);
    EXPECT_EQ(second.GetNode().LocalPosition().x, 30);

    // Adding the component fits the widget at once, so the device width has to change first:
    // doubled, it turns 100 into 200. The height has not changed, so fitting by height gives 100
    // again.
    Global::Instance().deviceWidth *= 2;
    const Ref<AdaptiveScreen> fit = first.Owner().AddComponent<AdaptiveScreen>();
    EXPECT_EQ(first.Size(), Vector2(200));
    fit->aspec = AspectSource::BasedOnHeight;
    fit->Adaptive();
    EXPECT_EQ(first.Size(), Vector2(100));
}

TEST_F(Interface, FollowersStayOverTheirPointOfTheScene) {
    Node& target = SceneObject::Create("Target").GetNode();
    target.SetPosition({2, 0, 10});
    FollowPosition& fixed = Make<FollowPosition>();
    fixed.position = {2, 1, 10};
    UIFollowPosition& following = Make<UIFollowPosition>();
    following.target = target;
    following.offset = Axis::up;
    RunFrames();
    const Vector2 expected = sceneCamera->WorldToScreenPoint(fixed.position);
    EXPECT_THAT(Gestures::ScreenPointOf(fixed.Owner()), IsNear(expected, 0.01f));
    EXPECT_THAT(Gestures::ScreenPointOf(following.Owner()), IsNear(expected, 0.01f));

    // No check follows: the followers just have to get through frames in which their camera is
    // gone.
    sceneCamera->Owner().DestroyNow();
    RunFrames();
}

TEST_F(Interface, EffectTakesItsQueueFromAWidget) {
    TextureWidget& widget = Make<TextureWidget>();
    widget.SetMainTexture(Texture::White());
    SpriteRenderer& effect = Make<SpriteRenderer>();
    // The queue is written into the shared material, so a copy keeps the default one as it is for
    // other sprites.
    effect.SetSharedMaterial(Material::DefaultForSprites()->Copy());
    effect.Owner().AddComponent<RenderQueueByUIWidget>()->renderers = {effect};
    EXPECT_EQ(UIHelper::GetRenderQueue(widget.Owner()), -1);

    UIHelper::SetRenderQueueByUIWidget(effect.Owner(), widget.Owner(), 2);
    RunFrames(2);
    EXPECT_EQ(effect.SharedMaterial()->RenderQueue(), 3553);
    UIHelper::SetRenderQueueByUIWidget(effect.Owner(), widget.Owner(), -5000);
    EXPECT_EQ(effect.SharedMaterial()->RenderQueue(), 0);
}

TEST_F(Interface, CountdownFollowsTheServersClockAndOutlivesItsWidgets) {
    OpenScripts();
    Label& label = Make<Label>();
    Slider& bar = Make<Slider>();
    Slider& instantBar = Make<Slider>();
    SetGlobal("widgets", Args{label, bar, instantBar});
    // The timers count against this time. The build timer runs from 970 to 1090, so at 1000 there
    // are 90 seconds left, 00:01:30, and the bar stands at 30 / 120 = 0.25. The instant timer has
    // no length and shows a full bar.
    DatabaseManager::Instance().SetSysTime(1000);
    RunLua(R"(
        ended = ""
        local function Ending(text) return function() ended = ended .. text end end
        LuaUtils.AddTimer("build", widgets[2], widgets[1], 970, 1090, Ending("build"))
        LuaUtils.AddTimer("build", nil, nil, 0, 1, Ending("again"))
        LuaUtils.AddTimer("instant", widgets[3], nil, 1000, 1000, Ending("+instant")))");
    RunFrames();
    EXPECT_EQ(label.Text(), "00:01:30");
    EXPECT_EQ(bar.Value(), 0.25f);
    EXPECT_EQ(instantBar.Value(), 1);

    label.Owner().DestroyNow();
    bar.Owner().DestroyNow();
    RunFrames();
    Clock::Instance().Advance(100);
    RunFrames(2);
    // The second timer named build never calls back, as the name was already in use. The first
    // still ends without its label and bar, since 1000 + 100 is past 1090.
    EXPECT_EQ(Eval("ended"), Value("build+instant"));
}

} // namespace

} // namespace tarnwick
