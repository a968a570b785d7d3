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
        const auto logged = std::ranges::find_if(log, [](const LogEntry& entry) {
            return entry.condition.find("raised on purpose") != std::string::npos;
        });
        ASSERT_NE(logged, log.end());
        EXPECT_THAT(logged->trace, testing::HasSubstr("stack traceback"));
        log.clear();

        Run(fmt::format("View.Open('{}')", view));
        EXPECT_EQ(Shown(), shown);
        Run("View.Back()");
        EXPECT_EQ(Shown(), "MainView");
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

} // namespace

} // namespace tarnwick
