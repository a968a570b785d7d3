/*
 * Opens, hides, destroys and retraces script views and checks the calls they get and the messages
 * they cause. Define makes each view as a Lua module that logs its hooks in calls; Calls reads
 * that log and Heard reads the messages. Both empty what they read, so a check sees only what came
 * after the last one, and a call whose result is dropped serves as a reset. Shown compares the
 * manager's record with the scene objects. BackLinks is tested by itself, without the fixture.
 */
#include "base/codec/digest.h"
#include "base/files.h"
#include "base/image.h"
#include "client/resources/files/file_utils.h"
#include "client/ui/manager/ui_manager.h"
#include "devserver/dev_server.h"
#include "engine/render/assets/texture.h"
#include "support/client/client_fixture.h"
#include "support/client/shown_views.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* blankTemplate =
    R"({"type": "Template", "layer": "UI", "components": {"Panel": {}, "TextureWidget": {}}})";

// Every view appends its calls to `calls`, and then runs what a test has put in its `hooks`.
constexpr const char* viewScripts = R"lua(
    calls, views = {}, UIManager.Instance
    function Define(name, layer, parameters)
        parameters = parameters or {}
        parameters.layer, parameters.isFull = layer, parameters.isFull or false
        local module = { hooks = {}, GetParameter = function() return parameters end }
        for _, hook in ipairs({ "Init", "Adaptive", "LanguageText", "Show", "Hide", "Back", "Dispose", "RecvMsg" }) do
            module[hook] = function(...)
                if hook == "Init" then module.node, module.record = ... end
                table.insert(calls, name .. "." .. hook .. (hook == "Show" and table.concat({ ... }) or ""))
                if module.hooks[hook] then module.hooks[hook](...) end
            end
        end
        _G[name], package.loaded[name] = module, true
    end
    function Take(list)
        local taken = {}
        for i, entry in ipairs(list) do
            taken[i], list[i] = type(entry) == "table" and entry[1] .. (entry[2] == false and "off" or "") or entry, nil
        end
        return table.concat(taken, " ")
    end
    for _, name in ipairs({ "A", "B", "C", "MainView" }) do Define(name, UILayer.Default) end
    Define("Popup", UILayer.Secondary)
    Define("Hint", UILayer.Tip))lua";

struct Views : ClientFixture {
    // The templates have to exist before a test shows a view, and the scripts have to be open
    // before viewScripts can run in them. The last call drops the messages of the start itself.
    Views() {
        for (const char* name : {"A", "B", "C", "MainView", "Popup", "Hint"}) {
            WriteBuiltin(fmt::format("Prefabs/UI/{}.json", name), blankTemplate);
        }
        UseSampleBuiltins();
        OpenScripts();
        RunLua(viewScripts);
        Heard();
    }

    std::string Calls() { return Eval("Take(calls)").ToText(); }
    // Take joins the entries and empties the list in place. An entry whose second value is false
    // gets "off" added, so { 1201, false } reads as 1201off.
    std::string Heard() { return Eval("Take(heard)").ToText(); }

    /// Also checks that the objects agree with the list.
    std::string Shown() {
        std::vector<std::string> shown;
        // The result follows this order and not the order of opening.
        for (const char* name : {"A", "B", "C", "MainView", "Popup", "Hint"}) {
            if (views.IsShow(name)) shown.push_back(name);
            // A view that was never opened has a nil node, which IsAlive must turn into false
            // before the owner is asked.
            EXPECT_EQ(
                views.IsShow(name),
                Eval(fmt::format("IsAlive({0}.node) and {0}.node.owner.isActive", name)).AsBool())
                << name;
        }
        return fmt::to_string(fmt::join(shown, " "));
    }

    UIManager& views = UIManager::Instance();
};

TEST_F(Views, ScriptViewGoesThroughItsLife) {
    RunLua(R"(Define("A", UILayer.Default, { isFull = true }); views:ShowLuaNew("A", { "x", 1 }))");
    EXPECT_EQ(Calls(), "A.Init A.Adaptive A.LanguageText A.Showx1");
    EXPECT_EQ(Heard(), "1201 1201off 1011 1101");

    views.ShowLuaNew("A");
    // The view is not told of the new language while it is shown. LanguageText comes with its next
    // show, after the Hide and before the Show.
    views.LanguageChange();
    views.Hide("A");
    views.ShowLua("A", UILayer::Default, true);
    EXPECT_EQ(Calls(), "A.Show A.Hide A.LanguageText A.Show");

    RunLua(R"(
        A.hooks.RecvMsg = function(cmd, data) got = cmd .. data[2] end
        LuaUtils.AddMessage(77, A.record)
        LuaUtils.SendMessage(77, { "a", "b" }))");
    EXPECT_EQ(Eval("got"), Value("77b"));
    Heard();
    views.Destroy("A");
    EXPECT_EQ(Heard(), "1202 1011off");
    // The record was registered for 77, but the destroyed view must not be called again: the log
    // keeps the one RecvMsg from before.
    RunLua("LuaUtils.SendMessage(77)");
    EXPECT_EQ(Calls(), "A.RecvMsg A.Hide A.Dispose");
    ExpectTrue({"not IsAlive(A.node)"});

    // A view opened by either call is reused by the other, so there is a single Init and two
    // Shows.
    views.ShowLua("B", UILayer::Default, false);
    views.ShowLuaNew("B");
    EXPECT_EQ(Calls(), "B.Init B.Adaptive B.LanguageText B.Show B.Show");
}

TEST_F(Views, ScreensReplaceEachOtherAndBackRetracesThem) {
    // Going back with nothing open must do no harm.
    views.Back();
    for (const char* name : {"MainView", "Hint", "A", "Popup"}) views.ShowLuaNew(name, Args{"!"});
    // Hint now stays up through every Back below.
    views.AddToTipsView("Hint");
    for (const char* name : {"B", "B", "C", "Popup"}) views.ShowLuaNew(name);
    EXPECT_EQ(Shown(), "C Popup Hint");

    // The first Back closes only Popup. B was opened twice in a row but is passed once, and A
    // returns without the Popup that had been over it. The last Back finds the main view, which
    // stays and is shown again with its first data.
    for (const char* shown : {"C Hint", "B Hint", "A Hint", "MainView Hint", "MainView Hint"}) {
        Calls();
        views.Back();
        EXPECT_EQ(Shown(), shown);
    }
    EXPECT_EQ(Calls(), "MainView.Show! MainView.Back");

    views.ShowLuaNew("C");
    // Without this, Back would lead from C to the main view, from which it was opened.
    views.SetSpecBack("A");
    views.Back();
    EXPECT_EQ(Shown(), "A Hint");
    views.HideAll();
    EXPECT_EQ(Shown(), "");
}

TEST_F(Views, BackReopensAViewAsItWasLastOpened) {
    // Data, an empty table too, brings the view back through `ShowLuaNew`, with its mask and its
    // announcement. Without data it comes back at once, as after `ShowLua` alone.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"(views:ShowLuaNew("A"))", "1202", "B.Hide A.Show A.Back"},
        {R"(views:ShowLuaNew("A", nil))", "1202", "B.Hide A.Show A.Back"},
        {R"(views:ShowLuaNew("A", {}))", "1202 1201 1201off 1101", "B.Hide A.Show A.Back"},
        {R"(views:ShowLuaNew("A", { "x" }))", "1202 1201 1201off 1101", "B.Hide A.Showx A.Back"},
        {R"(views:ShowLuaNew("A", { "x" }) views:ShowLuaNew("A"))", "1202", "B.Hide A.Show A.Back"},
    };
    // Each round ends with A shown and its data replaced by the next opening, so no round inherits
    // the data of the one before. The last case shows the same within one round: the opening
    // without data wipes out "x".
    for (const auto& [open, heard, calls] : cases) {
        RunLua(open);
        views.ShowLuaNew("B");
        Heard();
        Calls();
        views.Back();
        EXPECT_EQ(Shown(), "A") << open;
        EXPECT_EQ(Heard(), heard) << open;
        EXPECT_EQ(Calls(), calls) << open;
    }

    // The data belongs to B, the view being left, so C comes back without mask or announcement.
    views.ShowLua("C", UILayer::Default, false);
    views.ShowLuaNew("B", Args{"y"});
    Heard();
    views.Back();
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(Heard(), "1202");
}

TEST(BackLinks, KeepsTenAndNeverDropsTheMainView) {
    BackLinks links;
    std::string current = "MainView";
    // Twelve steps leave the links MainView, a, b and so on to k, with l as the current view. Only
    // ten are kept, so a and b go while MainView stays at the far end: nine letters and then
    // MainView. The exchange hands over the old view and stores the new one in one go.
    for (char name = 'a'; name <= 'l'; ++name)
        links.Advance(std::exchange(current, {name}), {name});
    std::string way;
    for (int i = 0; i < 10; ++i) way += links.Pop();
    EXPECT_EQ(way, "kjihgfedcMainView");
}

TEST_F(Views, LevelUpNeedsTheConsentOfEveryShownView) {
    views.ShowLuaNew("MainView");
    // Views do not consent by default, so Popup, which never sets this field, is enough to
    // withhold it.
    RunLua("MainView.record.canShowLoadLevelUpUI = true");
    EXPECT_TRUE(views.OnlyMainViewShow());
    views.ShowLuaNew("Popup");
    EXPECT_FALSE(views.OnlyMainViewShow() || views.CheckOnlyMainViewShow(false));
    Heard();
    views.Hide("Popup");
    // With Popup gone the consent is complete again, and 2028 follows the message of the hide.
    EXPECT_EQ(Heard(), "1202 2028");
}

TEST_F(Views, WaitsForItsBundlesAndFetchesOneFromTheServer) {
    AddBundle("Art", {{"note.txt", ""}});
    const ResourceEntry remote = AddBundle("Remote", {{"Shop.json", blankTemplate}});
    const std::string bytes = ReadWholeFile(options.packageFolder / "Remote.ab");
    // The entry is turned into a download. Size and hash are taken from the very bytes that the
    // server will offer, under the name that the entry builds from its hash.
    remote->size = bytes.size();
    remote->hash = Md5Hex(bytes);
    remote->pathType = LoadPathType::Web;
    remote->isSave = true;
    WriteFile("cdn/" + remote->ResPathWithMd5(), bytes);
    DevServer server({folder / "cdn"});
    FileUtils::WebPath() = server.Http().Url();

    RunLua(
        R"(Define("Shop", UILayer.Default, { needResAssetBundle = { "Art" }, prefabPackage = "Remote" }))");
    views.ShowLuaNew("Shop", Args{"first"});
    // A second show during the wait is dropped: it sends no further messages, and the view opens
    // with "first".
    views.ShowLuaNew("Shop", Args{"second"});
    EXPECT_EQ(Heard(), "1201 1096");
    ASSERT_TRUE(RunUntil([&] { return views.IsShow("Shop"); }));
    EXPECT_THAT(Calls(), testing::EndsWith("Shop.Showfirst"));
    EXPECT_THAT(Heard(), testing::EndsWith("1201off 1101 1097"));
}

TEST_F(Views, ADestroyOfTheHiddenViewsDropsTheirWaitingShows) {
    AddBundle("Art", {{"note.txt", ""}});
    RunLua(R"(Define("Shop", UILayer.Default, { needResAssetBundle = { "Art" } }))");
    views.ShowLuaNew("Shop");
    // The mask is released at once, not when the bundle arrives. Loading Art afterwards must not
    // bring the view back, not even as far as Init.
    views.DestroyAllHideView();
    EXPECT_EQ(Heard(), "1201 1096 1201off");
    LoadNow({"Art"});
    RunFrames(2);
    EXPECT_FALSE(views.IsShow("Shop"));
    EXPECT_EQ(Calls(), "");
}

TEST_F(Views, MaskIsReleasedWhateverGoesWrong) {
    AddBundle("Lost", {{"note.txt", ""}});
    // The bundle stays listed but its file is gone, which fails at a later point than Unlisted,
    // whose bundle is not listed at all.
    std::filesystem::remove(options.packageFolder / "Lost.ab");
    RunLua(R"(
        Define("NoTemplate", UILayer.Default)
        Define("Unlisted", UILayer.Default, { prefabPackage = "Nowhere" })
        Define("Skipped", UILayer.Default, { prefabPackage = "Lost" })
        Define("NoLayer", nil))");
    const std::pair<const char*, const char*> cases[] = {
        {"NoTemplate", "NoTemplate.prefab未找到，请检查"},
        {"Unlisted", "bundle Nowhere"},
        {"Skipped", "bundle Lost"},
        {"NoModule", "NoModule"},
        {"NoLayer", "layer"}};
    for (const auto& [name, error] : cases) {
        views.ShowLuaNew(name);
        // Some failures come only after a few frames, and each look empties the list, so the
        // release is searched for in every batch.
        EXPECT_TRUE(RunUntil([&] { return Heard().find("1201off") != std::string::npos; })) << name;
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(error)));
        EXPECT_FALSE(views.IsShow(name));
    }

    views.ShowLuaNew("Unlisted");
    // Hiding a view that is still waiting releases the mask, and the end of the load must not
    // release it a second time.
    views.Hide("Unlisted");
    RunFrames();
    EXPECT_EQ(Heard(), "1201 1096 1201off");
}

TEST_F(Views, HookMayFailOrHideOrDestroyItsOwnView) {
    const struct {
        const char *hook, *action, *afterShow;
    } cases[] = {
        {"Init", "error('oops')", ""},           {"Show", "error('oops')", "A"},
        {"Hide", "error('oops')", "A"},          {"Init", "views:Destroy('A')", ""},
        {"LanguageText", "views:Hide('A')", ""}, {"Show", "views:Hide('A')", ""},
        {"Show", "views:Destroy('A')", ""},      {"Hide", "views:Hide('A')", "A"},
        {"Hide", "views:Destroy('A')", "A"},     {"Hide", "views:ShowLuaNew('A')", "A"},
        {"Dispose", "views:Destroy('A')", "A"},
    };
    // Each hook runs at its own moment: Init, LanguageText and Show while A opens, Hide when B
    // replaces it, and Dispose in DestroyAllHideView. That is why afterShow is still A for the
    // later ones.
    for (const auto& [hook, action, afterShow] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", hook, action));
        RunLua(fmt::format("A.hooks = {{ {} = function() {} end }}", hook, action));
        Heard();
        views.ShowLuaNew("A");
        EXPECT_EQ(Shown(), afterShow);
        EXPECT_THAT(Heard(), HasSubstr("1201 1201off")) << "the mask is given back";
        views.ShowLuaNew("B");
        EXPECT_EQ(Shown(), "B");
        // B goes as well, although it was shown. The next case so begins without views, and A
        // passes through Init again.
        views.DestroyAllHideView();
        EXPECT_EQ(Shown(), "");
        // The comparison with std::string compares the text; two char pointers would compare
        // addresses. A failing hook is reported exactly once, however many views change around it.
        EXPECT_EQ(TakeErrors().size(), action == std::string("error('oops')") ? 1u : 0u);
    }
}

TEST_F(Views, BlurGoesToTheLastViewThatAskedAndEndsWithItsHide) {
    RunLua(R"(
        for _, view in ipairs({ Popup, Hint }) do
            view.hooks.Show = function() view.record:CreateBlurBackground(view.node.owner:GetComponent("TextureWidget")) end
        end)");
    const auto pictureOf = [](const char* name) {
        return ViewObject(name).GetComponent<TextureWidget>()->MainTexture();
    };
    views.ShowLuaNew("Popup");
    views.ShowLuaNew("Hint");
    // Hint is held back until the picture is taken in the next frame, or it would appear in its
    // own background.
    EXPECT_FALSE(ViewObject("Hint").IsActive());
    RunFrames();
    EXPECT_EQ(Shown(), "Popup Hint");
    // Both views asked before that frame, and only the later one receives a picture.
    EXPECT_FALSE(pictureOf("Popup"));
    const Ref<Texture> picture = pictureOf("Hint");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vector2(64));

    views.ShowLuaNew("Hint");
    // The hide comes before the frame that would take the new picture, so the request has to lapse
    // with it.
    views.Hide("Hint");
    RunFrames();
    EXPECT_EQ(Shown(), "Popup");
    // The Ref tests false once its texture is destroyed, so this checks that the old picture was
    // freed and not merely taken off the widget.
    EXPECT_FALSE(picture || pictureOf("Hint"));
}

} // namespace

} // namespace tarnwick
