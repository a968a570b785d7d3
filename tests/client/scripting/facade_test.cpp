/*
 * Calls the utility functions that the scripts use and compares their results, with two small
 * bundles in place of the game's. The fixture loads the bundles, opens the scripts and leaves a
 * screen with a button and a backdrop in script globals. The tests work on these for texts, object
 * lookup, sprites, clicks and the keyboard height, and read the outcome back through script
 * expressions.
 */
#include "base/image.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/platform/android/extend_manager.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

struct Facade : ClientFixture {
    Facade() {
        // The doubled braces are needed by fmt::format, which turns each pair into one; the single
        // pair takes the sprite's name.
        const auto atlas = [](const char* sprite) {
            return fmt::format(
                R"({{"type": "Template", "components": {{"Atlas": {{"texture": "Sheet",
                "sprites": [{{"name": "{}", "width": 4, "height": 4}}]}}}}}})",
                sprite);
        };
        const std::string sheet = Image(4, 4).EncodePng();
        AddBundle("EmailExpression",
                  {{"EmailExpression.json", atlas("#001")}, {"Sheet.png", sheet}});
        // Both atlases contain a sprite called Axe, so the atlas alone makes the difference. The
        // button is 299 high and the backdrop 300, on either side of the limit for shrinking when
        // pressed. The backdrop is inactive, yet must still be found.
        AddBundle("Icons", {{"Icons.json", atlas("Axe")},
                            {"IconsGrey.json", atlas("Axe")},
                            {"Sheet.png", sheet},
                            {"Screen.json",
                             R"({"type": "Template", "components": {"Panel": {}}, "children": [
            {"name": "Button", "components": {"SpriteWidget": {"size": [80, 299], "pivot": "TopRight"}, "BoxCollider": {}}},
            {"name": "Backdrop", "active": false, "components": {"SpriteWidget": {"size": [80, 300]}}}]})"}});
        // The bundles have to be loaded before the chunk below takes the screen from the pool.
        LoadNow({"EmailExpression", "Icons"});
        OpenScripts();
        RunLua(R"(
            U = LuaUtils
            screen = PoolManager.Instance:GetAtPool("Icons", "Screen", nil)
            root = screen:GetComponent("Node")
            button, backdrop = U.GetChildGO(root, "Button"), U.GetChildGO(root, "Backdrop")
            sprite = U.GetComponent(root, "Button", "Widget"))");
    }
};

TEST_F(Facade, Texts) {
    // FormatText takes names and values in turn and ignores a last name without a value.
    // FormatDesc gives values to names in the order of their first appearance, so the second {a}
    // is 1 again and the spare value is unused. 90061 seconds are 86400 + 3600 + 60 + 1, hence a
    // day, an hour, a minute and a second; 8640000 are 100 days, past the two digits shown.
    // Substring counts characters, not bytes.
    const std::pair<std::string, Value> cases[] = {
        {"FormatText('{who} has {n}', { 'n', 3, 'who', 'Ada', 'odd' })", "Ada has 3"},
        {"FormatDesc('{a} {b} {a}', { 1, 'x', 'spare' })", "1 x 1"},
        {"FormatDirect('{0', {})", "[FF0000]Format error :{0[-]"},
        {"CheckUrl('[/url]a[url][url]x[/url]b[url]')",
         "[000000][/url]a[url=jumpUrl:x][u][0033FF]x[-][/u][/url]b[url]"},
        {"GetTimeChange(90061)", "1d 01:01:01"},
        {"GetTimeChange(8640000)", "99 +"},
        {"Substring('城堡ab', 3)", "城堡a"},
        {"SplitDesc('a,,b')[3]", "b"},
        {"GetNoSymbolString('[FF0000]a[-][b]b')", "ab"},
        {"CompareToString('Banana', 'apple')", true},
        {"JudgeHaveEmajiAddHeight('[#001]........[#001][#001]..[#001]........[#002]...', 14, 5)",
         10},
        {"GetLanguage('\\7\\7')", ""},
        {"RandomInt(1, 1)", 1},
    };
    for (const auto& [call, result] : cases) EXPECT_EQ(Eval("U." + call), result) << call;
    // Asking for more characters than there are raises an error; the text is not returned short.
    ExpectErrors({{"U.Substring('ab', 3)", "no first 3"}});

    // Noon on 15 February 1970. One second later is the same day; 14 days after the start of 1970
    // is 15 January, which has the same day of the month but must not count.
    DatabaseManager::Instance().SetSysTime(45 * 86'400 + 43'200);
    ExpectTrue({"U.IsSameDayWithCurSysTime(45 * 86400 + 43201)",
                "not U.IsSameDayWithCurSysTime(14 * 86400 + 43200)"});
}

TEST_F(Facade, FindsAndPlacesObjects) {
    RunLua(
        "U.SetLocalPosGO(backdrop, 1, 2, 3) U.SetScaleTF(root, 2, 2, 2) U.SetPosTF(nil, 0, 0, 0)");
    // The point (0, 0, 1) in a child at (1, 2, 3) is (1, 2, 4), and the root's scale of 2 makes it
    // (2, 4, 8). The layer mask is 32 + 1, and the unknown layer adds nothing. The two widgets
    // found include the one on the inactive backdrop.
    ExpectTrue({"U.GetComponent1(root, 0, 'SpriteWidget') == sprite",
                "not U.HasChildGO(root, 'Nothing')",
                "#U.GetComponentsInChildren(screen, 'Widget') == 2",
                "U.GetComponentID(button, 'Panel') == U.GetInstanceID(screen)",
                "U.GetComponentID(button, 'Label') == 0",
                "U.TransformPoint(U.GetChildTF(root, 'Backdrop'), 0, 0, 1) == Vector3(2, 4, 8)",
                "U.GetLayerMask({ 'UI', 'Default', 'Nothing' }) == 33",
                "U.GetSpritePivot(U.GetChildTF(root, 'Button')) == 9",
                "U.GetComponent1(root, -1, 'Node') == nil"});
    // The negative index is the one call that logs an error, so the nil transform above has to
    // pass silently.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("LuaUtils.GetComponent方法 index 小于0"));

    // False has to come first: the log is not cleared in between, and a message from the other
    // pass would still be counted.
    for (const bool isLog : {false, true}) {
        Global::Instance().isLog = isLog;
        RunLua("U.PlayAnimator(root, 'Idle')");
        EXPECT_EQ(CountLogged("Not Fount Animator"), isLog ? 1 : 0);
    }
}

TEST_F(Facade, GreyAtlasGreysTheSpriteAndItsCollider) {
    // The grey atlas also switches the collider off, so a grey button takes no clicks; the normal
    // atlas must undo both.
    RunLua("U.SetSpriteName(sprite, 'IconsGrey', 'Axe')");
    ExpectTrue({"sprite.atlas == U.GetAtlas('Icons', 'IconsGrey') and sprite.atlas ~= nil",
                "sprite.color.r == 0", "not button:GetComponent('BoxCollider').enabled"});
    RunLua("U.SetSpriteName(sprite, 'Icons', 'Axe')");
    ExpectTrue({"sprite.color.r == 1", "button:GetComponent('BoxCollider').enabled"});
}

TEST_F(Facade, ClickHandlersShareOneParameterAndOnlySmallSpritesShrink) {
    RunLua(R"(
        calls = ""
        U.AddClick(button, function(clicked)
            calls = calls .. clicked.name
            U.AddClick(button, nil)
        end, true)
        U.AddParamClick(button, function(_, parameter) calls = calls .. parameter end, "first")
        U.AddParamPress(button, function() end, "last")
        U.AddClick(backdrop, print, true)
        U.FireClickEvent(button)
        U.FireParamClickEvent(button, "own"))");
    // The first event runs the click handler, which adds the object's name and removes itself, and
    // then the handler with the parameter. That one adds "last", because the press registered
    // later has overwritten "first". The second event brings its own parameter, "own".
    EXPECT_EQ(Eval("calls"), Value("Buttonlastown"));
    ExpectTrue(
        {"button:GetComponent('PressScale') ~= nil", "backdrop:GetComponent('PressScale') == nil"});
}

TEST_F(Facade, OnlyAndroidHasAKeyboardAndOnlyWhileAFieldHoldsIt) {
    looper->Owner().AddComponent<ExtendManager>()->keyboardHeight = 375;
    RunLua(R"(
        field = SceneObject.New("Field", root)
        field:AddComponent("Label")
        input = field:AddComponent("TextInput"))");
    RunFrames();
    // Keeps the real platform, which is put back below for the last check.
    const std::string platform = std::exchange(Device::Instance().platform, "Android");
    // The steps build on each other: the field is first untouched, then focused, then released.
    // The height set above counts in the middle step alone.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"input.isFocused = true", 375}, {"input.isFocused = false", 0}};
    for (const auto& [step, height] : cases) {
        RunLua(step);
        EXPECT_EQ(Eval("U.GetKeyboardHeight()"), height) << step;
    }
    Device::Instance().platform = platform;
    // The field has the focus as in the middle step, so the platform is what makes the height 0
    // here.
    RunLua("input.isFocused = true");
    EXPECT_EQ(Eval("U.GetKeyboardHeight()"), 0);
}

} // namespace

} // namespace tarnwick
