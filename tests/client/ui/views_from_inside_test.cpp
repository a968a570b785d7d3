#include <random>

#include "base/text.h"
#include "client/resources/loading/load_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "support/client/sample_fixture.h"
#include "support/client/shown_views.h"

namespace tarnwick {

namespace {

/// The sample's views that the player opens from the castle, and whether each is a whole screen.
constexpr std::pair<const char*, bool> sampleViews[] = {
    {"MainView", true},  {"RankView", true},  {"MailView", true},      {"NewsView", true},
    {"CrestView", true}, {"WheelView", true}, {"SettingsView", false}, {"WebView", false},
};

/// The sample in the castle, whose views' own code calls the view manager.
struct ViewsFromInside : SampleFixture {
    void SetUp() override {
        LogIn();
        RunLua("View = require('views.View')");
    }

    /// As a game's script may: the function does its work, then `action` runs, once. A view
    /// keeps the functions that it has looked up, so the view is made anew first, and shown
    /// again if it was; the hook stays its function until it is destroyed.
    void HookOnce(std::string_view view, std::string_view function, std::string_view action) {
        const std::string name(view);
        const bool wasShown = UIManager::Instance().IsShow(name);
        UIManager::Instance().Destroy(name);
        if (wasShown) Run(fmt::format("View.Open('{}')", name));
        RunLua(fmt::format(R"(
            require("{0}")
            local call, isDone = {0}.{1}, false
            {0}.{1} = function(...)
                {0}.{1} = call
                call(...)
                if not isDone then
                    isDone = true
                    {2}
                end
            end)",
                           view, function, action));
    }

    /// Runs `chunk`, then frames until the bundles that it asked for are in and their views shown.
    void Run(std::string_view chunk) {
        RunLua(chunk);
        ASSERT_TRUE(RunUntil([] { return !LoadManager::Instance().HasWork(); }));
        RunFrames(2);
    }

    /// Also checks that the view manager agrees with the objects.
    static std::string Shown() {
        std::vector<std::string> shown;
        for (const auto& [name, isScreen] : sampleViews) {
            const bool isShown = UIManager::Instance().IsShow(name);
            if (isShown) shown.push_back(name);
            bool isActive = false;
            try {
                isActive = ViewObject(name).IsActive();
            } catch (const Error&) {
            }
            EXPECT_EQ(isShown, isActive) << name;
        }
        return fmt::to_string(fmt::join(shown, " "));
    }
};

/// What a view's own code asks of the view manager while it is shown or hidden ends as the same
/// calls made from outside, one after the other, would. `screens` is what is shown at the end of
/// the sequence, and then after each back action, one a line.
TEST_F(ViewsFromInside, CallsFromAViewsCodeEndAsFromOutside) {
    const struct {
        const char *view, *function, *action, *sequence, *screens;
    } cases[] = {
        {"MailView", "Show", "View.Back()", "View.Open('MailView')", "MainView"},
        {"MailView", "Init", "View.Back()", "View.Open('MailView')", "MainView"},
        {"MainView", "Hide", "View.Back()", "View.Open('MailView')", "MainView"},
        {"MailView", "Show", "View.Open('NewsView')", "View.Open('MailView')",
         "NewsView\nMailView\nMainView"},
        {"MainView", "Hide", "View.Open('RankView')", "View.Open('NewsView')",
         "NewsView\nRankView\nMainView"},
        {"NewsView", "Hide", "View.Back()",
         "View.Open('MailView') View.Open('NewsView') View.Back()", "MainView"},
        // The way back passes over a screen that is no more.
        {"", "", "",
         "View.Open('RankView') View.Open('MailView') UIManager.Instance:Destroy('RankView')",
         "MailView\nMainView"},
    };
    for (const auto& [view, function, action, sequence, screens] : cases) {
        SCOPED_TRACE(fmt::format("{}.{}: {}; {}", view, function, action, sequence));
        if (*view) HookOnce(view, function, action);
        Run(sequence);
        const std::vector<std::string_view> way = Split(screens, '\n');
        EXPECT_EQ(Shown(), way.front());
        for (std::size_t back = 1; back < way.size(); ++back) {
            Run("View.Back()");
            EXPECT_EQ(Shown(), way[back]);
        }
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

/// A view whose set-up raises is not kept half built: the error is logged once, and the next open
/// builds it anew. Whether the set-up had done its work or not.
TEST_F(ViewsFromInside, AViewWhoseInitRaisesIsBuiltAnewAtItsNextOpen) {
    const struct {
        const char *view, *init, *shown;
    } cases[] = {
        {"SettingsView", "error('raised on purpose') call(...)", "MainView SettingsView"},
        {"MailView", "call(...) error('raised on purpose')", "MailView"},
    };
    for (const auto& [view, init, shown] : cases) {
        SCOPED_TRACE(init);
        RunLua(fmt::format(R"(
            require("{0}")
            local call = {0}.Init
            {0}.Init = function(...)
                {0}.Init = call
                {1}
            end)",
                           view, init));
        Run(fmt::format("View.Open('{}')", view));
        EXPECT_EQ(Shown(), "MainView");
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("raised on purpose")));
        ExpectLoggedOnceWithTraceback("raised on purpose");
        log.clear();

        Run(fmt::format("View.Open('{}')", view));
        EXPECT_EQ(Shown(), shown);
        Run("View.Back()");
        EXPECT_EQ(Shown(), "MainView");
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

/// Seeded sequences of the view manager's calls, made from outside and from inside the views' own
/// code as it is shown, hidden and set up, a raise among them. Whatever the sequence, at most one
/// whole screen is shown, every view that is shown is whole, the back action leads to the main
/// view and no error is logged but those raised on purpose. A fault that this finds belongs in a
/// table above, as its shortest sequence.
struct RandomViewCalls : ViewsFromInside, testing::WithParamInterface<int> {
    static constexpr int sequences = 40;
    static constexpr int callsPerSequence = 8;
    static constexpr int maxBacks = 12;

    /// Each view's "Init", "Show" and "Hide" run the action that `Hook` has put in their way
    /// once, after their own work, or a raise before or after it. A view is whole once its last
    /// "Init" has ended without an error, which `built` tells. `mainViewGone` is set while the
    /// main view is not whole.
    static constexpr const char* hookScripts = R"lua(
        hooks, built = {}, {}
        function Hook(path, action, raisesBefore)
            hooks[path] = { action = action, raisesBefore = raisesBefore }
        end
        for _, name in ipairs(viewNames) do
            require(name)
            for _, step in ipairs({ "Init", "Show", "Hide" }) do
                local path, call = name .. "." .. step, _G[name][step]
                _G[name][step] = function(...)
                    local hook = hooks[path]
                    hooks[path] = nil
                    if step == "Init" then
                        built[name] = nil
                        mainViewGone = mainViewGone or name == "MainView"
                    end
                    if hook and hook.raisesBefore then error("raised on purpose") end
                    call(...)
                    if hook then hook.action() end
                    if step == "Init" then
                        built[name] = true
                        mainViewGone = mainViewGone and name ~= "MainView"
                    end
                end
            end
        end)lua";

    void SetUp() override {
        ViewsFromInside::SetUp();
        std::string names;
        for (const auto& [name, isScreen] : sampleViews) names += fmt::format("'{}', ", name);
        // The main view has run its functions already, and keeps them: it is made again.
        UIManager::Instance().Destroy("MainView");
        RunLua(fmt::format("viewNames = {{ {} }}", names));
        RunLua(hookScripts);
        Run("View.Open('MainView')");
        ASSERT_EQ(Shown(), "MainView");
    }

    /// Each sets `tookScreens` when it may leave no whole screen shown, and `mainViewGone` when it
    /// destroys the main view, as only a script does.
    static std::vector<std::string> Actions() {
        std::vector<std::string> actions = {
            "UIManager.Instance:Back()",
            "tookScreens, mainViewGone = true, true UIManager.Instance:DestroyAllHideView()",
        };
        for (const auto& [name, isScreen] : sampleViews) {
            const char* took = isScreen ? "tookScreens = true " : "";
            const char* destroys = name == std::string("MainView") ? "mainViewGone = true " : "";
            actions.push_back(name == std::string("WebView")
                                  ? "View.Open('WebView', 'https://example.org/help')"
                                  : fmt::format("View.Open('{}')", name));
            actions.push_back(fmt::format("{}UIManager.Instance:Hide('{}')", took, name));
            actions.push_back(
                fmt::format("{}{}UIManager.Instance:Destroy('{}')", took, destroys, name));
        }
        return actions;
    }

    /// The views of the sample that are shown: all, or the whole screens.
    static std::vector<std::string> ShownViews(bool screensOnly) {
        std::vector<std::string> shown;
        for (const auto& [name, isScreen] : sampleViews) {
            if ((isScreen || !screensOnly) && UIManager::Instance().IsShow(name))
                shown.push_back(name);
        }
        return shown;
    }

    /// `Shown` checks that the objects agree.
    void ExpectWhole() {
        const std::string shown = Shown();
        EXPECT_LE(ShownViews(true).size(), 1u) << shown;
        for (const std::string& name : ShownViews(false)) {
            EXPECT_EQ(Eval(fmt::format("built.{}", name)), Value(true))
                << name << " is shown, but not whole";
        }
    }

    /// Where a sequence begins, also when the one before has failed.
    void StartFromTheMainView() {
        if (Shown() == "MainView") return;
        for (const std::string& name : ShownViews(false)) UIManager::Instance().Hide(name);
        Run("View.Open('MainView')");
        ASSERT_EQ(Shown(), "MainView");
    }

    void RunSequence(std::uint32_t seed) {
        static const std::vector<std::string> actions = Actions();
        ASSERT_NO_FATAL_FAILURE(StartFromTheMainView());
        SCOPED_TRACE(fmt::format("seed {}", seed));
        std::mt19937 random(seed);
        std::string sequence;
        RunLua("tookScreens, mainViewGone = false, false");
        for (int i = 0; i < callsPerSequence; ++i) {
            const std::string& action = actions[random() % actions.size()];
            const auto& [view, isScreen] = sampleViews[random() % std::size(sampleViews)];
            const char* step = std::array{"Init", "Show", "Hide"}[random() % 3];
            const char* raise = std::array{"", "", "", "", "", "", "before", "after"}[random() % 8];
            if (random() % 3 == 0) {
                sequence += fmt::format("{}; ", action);
                RunLua(action);
            } else {
                const std::string hooked =
                    *raise ? fmt::format("a raise {} its work", raise) : action;
                sequence += fmt::format("in {}.{}: {}; ", view, step, hooked);
                RunLua(fmt::format("Hook('{}.{}', function() {} end, {})", view, step,
                                   *raise ? "error('raised on purpose')" : action,
                                   raise == std::string("before")));
            }
            if (random() % 2 == 0) {
                ASSERT_NO_FATAL_FAILURE(Run(""));
            }
        }
        SCOPED_TRACE(sequence);
        ASSERT_NO_FATAL_FAILURE(Run("hooks = {}"));
        for (const std::string& error : TakeErrors())
            EXPECT_THAT(error, testing::HasSubstr("raised on purpose"));
        ExpectWhole();
        // The game opens the main view again when a script has destroyed it or taken every
        // screen away. The way back cannot lead to a view that is no more.
        if (Eval("mainViewGone").AsBool() ||
            (Eval("tookScreens").AsBool() && ShownViews(true).empty()))
            Run("View.Open('MainView')");
        EXPECT_EQ(ShownViews(true).size(), 1u) << "the main view, or one other: " << Shown();
        for (int backs = 0;
             backs < maxBacks && ShownViews(false) != std::vector<std::string>{"MainView"};
             ++backs) {
            ASSERT_NO_FATAL_FAILURE(Run("View.Back()"));
            ExpectWhole();
        }
        EXPECT_EQ(Shown(), "MainView") << "after the back action";
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
};

TEST_P(RandomViewCalls, EndSound) {
    for (int i = 0; i < sequences && !HasFatalFailure(); ++i) RunSequence(GetParam() * 100 + i);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomViewCalls, testing::Range(1, 6));

} // namespace

} // namespace tarnwick
