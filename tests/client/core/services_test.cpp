/*
 * Checks the client's core singletons: the message bus, the timers, the session's clock and
 * stores, and the rule for the resource bar. The aliases of ClientFixture only group the tests by
 * name. Time is moved by hand, through Clock or RunFor, before a test looks at the outcome.
 */
#include "base/clock.h"
#include "base/error.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/timer_manager.h"
#include "client/scene/states/fsm.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;

struct Listener : IMessage {
    explicit Listener(std::function<void()> action) : action(std::move(action)) {}
    void RecvMsg(int, const Args&) override { action(); }

    std::function<void()> action;
};

using Bus = ClientFixture;

TEST_F(Bus, CallsListenersInOrderAndThenTheScripts) {
    OpenScripts();
    Message& bus = Message::Instance();
    std::string calls;
    Listener late([&] { calls += 'l'; });
    Listener skipped([&] { calls += 's'; });
    Listener last([&] { calls += fmt::format("z{}", Eval("#heard").AsInt()); });
    Listener first([&] {
        calls += 'a';
        bus.Remove(7, first);
        bus.Remove(7, skipped);
        bus.Add(7, late);
        bus.Send(7, {"inner"});
    });
    // The second Add of last must not make it hear a message twice.
    for (Listener* listener : {&first, &skipped, &last, &last}) bus.Add(7, *listener);
    {
        Listener ended([&] { calls += 'e'; });
        bus.Add(7, ended);
    }

    // The inner send runs to its end inside 'a': z0, the newly added 'l', then the scripts. The
    // outer one resumes with z1 and passes over late, which was added after it began. Nothing is
    // heard from skipped, already removed, or from ended, which its destruction took off the bus.
    bus.Send(7, {true, 2.5});
    EXPECT_EQ(calls, "az0lz1");
    ExpectTrue(
        {"heard[1][2] == 'inner'", "heard[2][1] == 7 and heard[2][2] and heard[2][3] == 2.5"});
}

using Timers = ClientFixture;

TEST_F(Timers, CountWholePeriodsAndKeepTheirPhase) {
    TimerManager& timers = TimerManager::Instance();
    std::vector<int> calls;
    timers.Add([&](int periods) { calls.push_back(periods); }, 1, 3, true);
    // The leading 1 is the immediate call and does not use up the three. At 2.5 s two periods
    // arrive as one call, at 2.9 s none, and at 3.1 s the third, because periods count from the
    // start and not from the last call.
    for (const double step : {0.9, 1.6, 0.4, 0.2, 5.0}) {
        Clock::Instance().Advance(step);
        timers.Update();
        calls.push_back(0);
    }
    EXPECT_THAT(calls, ElementsAre(1, 0, 2, 0, 0, 1, 0, 0));
    EXPECT_THAT([&] { timers.Add([](int) {}, 0, 1, false); }, ThrowsWith("above zero"));
}

TEST_F(Timers, KeptIdStartsOneTimerWhichMayRemoveItselfAndThrow) {
    TimerManager& timers = TimerManager::Instance();
    int id = -1;
    int calls = 0;
    const auto callBack = [&](int) {
        ++calls;
        timers.Remove(id);
        throw Error("broken");
    };
    // The first call fills in id; the second finds it taken and starts nothing.
    timers.Add(id, callBack, 0.1f, TimerManager::forever, false);
    timers.Add(id, callBack, 0.1f, TimerManager::forever, false);
    RunFor(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(id, -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

using Session = ClientFixture;

TEST_F(Session, ServerClockRunsOnBetweenTimeStamps) {
    DatabaseManager& session = DatabaseManager::Instance();
    // This is 21:59:28 on the second day, with an hour's offset in milliseconds. After 2.6 s
    // SysTime drops the fraction: 165,568 + 2 = 165,570.
    session.SetLoginTime(86'400 + 21 * 3600 + 59 * 60 + 28, 3'600'000);
    Clock::Instance().Advance(2.6);
    EXPECT_EQ(session.SysTime(), 165'570);
    EXPECT_EQ(session.ServerTime(), "1970-01-02 22:59:30");
    EXPECT_EQ(session.NextDayTime(), "01:00:29");
}

TEST_F(Session, LogoutClearsTheStoresButOnlyAHotFixTheLogin) {
    // Deriving from DataBaseClear is all it takes to be cleared.
    struct Store : DataBaseClear {
        void Clear() override { isCleared = true; }
        bool isCleared = false;
    } store;
    OpenScripts();
    RunLua("function LuaMain.ClearDB() cleared = true end");
    DatabaseManager& session = DatabaseManager::Instance();
    session.Player() = {"key", true};

    session.Clear();
    ExpectTrue({"cleared"});
    EXPECT_TRUE(store.isCleared && session.Player().sessionKey.empty() &&
                session.Player().HasLogIn());
    session.ClearAllDataBase();
    EXPECT_FALSE(session.Player().HasLogIn());
}

using ResourceBar = ClientFixture;

TEST_F(ResourceBar, RuleNamesTheExceptionsOfEachLayer) {
    Global& global = Global::Instance();
    EXPECT_FALSE(global.IsShowResBar("Shop", 3));
    OpenScripts();
    RunLua("LuaHelper = { GetNotShowResView = function(name) return name == 'Odd' end }");
    // Layers 3 and 4 show the bar unless the script names the view; layer 5 turns that round.
    // LoginView and MainResBarView go without it though the script does not name them.
    const std::tuple<const char*, int, bool> cases[] = {
        {"Shop", 3, true}, {"Shop", 4, true},       {"Shop", 5, false},          {"Odd", 3, false},
        {"Odd", 5, true},  {"LoginView", 3, false}, {"MainResBarView", 3, false}};
    for (const auto& [name, layer, shows] : cases)
        EXPECT_EQ(global.IsShowResBar(name, layer), shows) << name << layer;

    global.deviceHeight = 1080;
    EXPECT_EQ(global.GetViewHeightByName("Shop", 3), 1060);
    global.sceneFSM = std::make_shared<FSM>();
    global.sceneFSM->SetState(SceneState::Battle);
    EXPECT_EQ(global.GetViewHeightByName("Shop", 3), 1080);
}

} // namespace

} // namespace tarnwick
