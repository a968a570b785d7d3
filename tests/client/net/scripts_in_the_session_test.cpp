/*
 * Hooks script functions that the session calls during reload and login, makes them fail or reload
 * the game, and checks that the player still gets back in. A hook acts once, so the following
 * attempt runs the untouched function. Connections are counted from 1, the one made in SetUp, and
 * each recovery is expected to use exactly the next number. Besides the state of the session, the
 * tests compare the whole list of errors, so an additional failure would show up too.
 */
#include "client/core/database_manager.h"
#include "client/net/net_fixture.h"
#include "client/scene/states/fsm.h"

namespace tarnwick {

namespace {

/// Script functions that the session runs as steps of its own, hooked once from the castle as a
/// game's script may hook them. Whatever they do, the session ends logged in on a new connection,
/// or in a dialog that leads there.
struct ScriptsInTheSession : NetFixture {
    // The login has to be over before the counter is installed, so accountChecks starts at 0 with
    // the first check already past. The wrapper still calls the handler it replaces.
    void SetUp() override {
        LogIn();
        // Counts the replies to the account check that reach the scripts.
        RunLua(R"(
            accountChecks = 0
            local handle = LuaReceiver.Handler
            LuaReceiver.Handler = function(id)
                if id == 1001 then accountChecks = accountChecks + 1 end
                return handle(id)
            end
            LuaProto.ResetLuaHandlerFun())");
    }

    /// Replaces `function` once: the replacement runs `action` before or after the original.
    void HookOnce(const std::string& function, const std::string& before,
                  const std::string& after = "") {
        // The pattern splits a name such as "LuaMain.ClearDB" into table and function. The
        // original is put back before `before` runs, so even a hook that raises is gone
        // afterwards. An error in `before` keeps the original from running, while one in `after`
        // comes when its work is done.
        RunLua(fmt::format(R"lua(
            local module, name = ("{0}"):match("(%w+)%.(%w+)")
            local original = _G[module][name]
            _G[module][name] = function(...)
                _G[module][name] = original
                {1}
                original(...)
                {2}
            end)lua",
                           function, before, after));
    }

    /// Runs the scripts' `chunk` from a coroutine that goes on yielding, and working, each frame.
    void RunInACoroutine(const std::string& chunk) {
        // The chunk runs once, in the first frame that resumes the coroutine; after that each
        // resume is one round of the loop. Doubled braces are how fmt writes a single one.
        RunLua(fmt::format(R"(
            local Frame = require("core.Frame")
            coroutineRounds = 0
            local steps = coroutine.wrap(function()
                {}
                local sum = 0
                while true do
                    for i = 1, 100 do
                        if i % 3 == 0 then sum = sum + i else sum = sum - 1 end
                        local kept = {{ i, sum, tostring(i) }}
                    end
                    coroutineRounds = coroutineRounds + 1
                    coroutine.yield()
                end
            end)
            Frame.updates:Add(function() steps() end))",
                           chunk));
    }

    // The pcall keeps an error in the reload from ending the coroutine, which has to go on
    // afterwards.
    void ReloadFromACoroutine() { RunInACoroutine("pcall(LuaUtils.ReloadGame)"); }
    void DropTheConnection() { game.DropConnections(); }

    /// Logged in on connection `connection`, with the castle shown. Only the time-outs need time.
    void ExpectLoggedInAgain(int connection) {
        // The new connection is awaited first, because the player may still count as logged in
        // from the old one. The count is compared again at the end to rule out a further
        // reconnect.
        ASSERT_TRUE(RunUntil([&] { return game.CountConnections() >= connection; }, 0.05));
        ASSERT_TRUE(RunUntil(
            [] {
                return DatabaseManager::Instance().Player().HasLogIn() &&
                       !WaitManager::Instance().IsWaiting();
            },
            0.05));
        EXPECT_TRUE(AwaitScene("MC_b_d"));
        EXPECT_EQ(Global::Instance().CurrentSceneState(), SceneState::Castle);
        EXPECT_EQ(game.CountConnections(), connection);
    }
};

TEST_F(ScriptsInTheSession, AFailedClearingOfTheScriptsDoesNotStopAReload) {
    const struct {
        const char* name;
        void (ScriptsInTheSession::*reload)();
        std::vector<std::string> otherErrors;
    } cases[] = {
        {"from a coroutine", &ScriptsInTheSession::ReloadFromACoroutine, {}},
        {"after a lost connection",
         &ScriptsInTheSession::DropTheConnection,
         {"OnRead Socket Receive Error."}},
    };
    int connection = 1;
    for (const auto& [name, reload, otherErrors] : cases) {
        SCOPED_TRACE(name);
        log.clear();
        // Set anew in each case, since the hook is used up by one call.
        HookOnce("LuaMain.ClearDB", "error('no clearing today')");
        (this->*reload)();
        // The restart has to be seen before the login is awaited, and the load step must be over
        // even though clearing the scripts failed.
        ASSERT_TRUE(RunUntil([] { return Global::Instance().CurrentSceneState() == 1; }));
        EXPECT_EQ(Global::Instance().loadStep, Global::loadStepOver);
        ExpectLoggedInAgain(++connection);
        ExpectLoggedOnceWithTraceback("no clearing today");
        // The socket's thread logs the drop, which the main thread may hear of after the reload.
        std::vector<std::string> errors = otherErrors;
        errors.push_back("test:6: no clearing today");
        EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(errors));
    }
    // The coroutine started in the first case has by now lived through two reloads. Three frames
    // must add exactly three rounds, so it is resumed once a frame, neither lost nor doubled.
    const int rounds = Eval("coroutineRounds").AsInt();
    RunFrames(3);
    EXPECT_EQ(Eval("coroutineRounds"), rounds + 3) << "the coroutine goes on";
}

TEST_F(ScriptsInTheSession, AFailedLoginRequestEndsInTheDialogUnlessThePlayerGotIn) {
    const struct {
        const char *name, *before, *after;
        bool isSent;
    } cases[] = {
        {"raising before the request", "error('no login today')", "", false},
        {"raising after the request", "", "error('no login today')", true},
    };
    int connection = 1;
    for (const auto& [name, before, after, isSent] : cases) {
        SCOPED_TRACE(name);
        log.clear();
        // Both counts go on from case to case, so each case compares with its own starting values.
        const std::size_t logins = game.Requests(101).size();
        const int checks = Eval("accountChecks").AsInt();
        HookOnce("LuaSender.LoginRequest", before, after);
        game.DropConnections();
        // Each connection sends one account check, so the number of checks wanted equals the
        // number of the connection.
        AwaitRequests(1001, ++connection);
        AwaitReplies();
        ExpectLoggedOnceWithTraceback("no login today");
        EXPECT_EQ(Eval("accountChecks"), checks + 1) << "the scripts hear of the account check";
        // If the request went out before the error, its reply logs the player in and the dialog
        // must stay away even after 8.1 seconds.
        if (isSent) {
            ExpectLoggedInAgain(connection);
            Pass(8.1, 2);
            EXPECT_FALSE(Views().IsShow("UI_Reatart"));
        } else {
            // With no request sent, no reply can come. The dialog is absent at 7.9 seconds and up
            // at 8.1, and its button leads to one more connection.
            Pass(7.9, 2);
            EXPECT_FALSE(Views().IsShow("UI_Reatart"));
            Pass(0.2, 2);
            ASSERT_TRUE(Views().IsShow("UI_Reatart")) << "as when the answer never comes";
            EXPECT_EQ(game.Requests(101).size(), logins);
            Click("UI_Reatart", "BT_YES");
            ExpectLoggedInAgain(++connection);
        }
        // One more in both cases: either the request sent before the error, or the one made after
        // the dialog.
        EXPECT_EQ(game.Requests(101).size(), logins + 1);
        EXPECT_THAT(TakeErrors(),
                    testing::UnorderedElementsAre("OnRead Socket Receive Error.",
                                                  testing::EndsWith("no login today")));
    }
}

TEST_F(ScriptsInTheSession, ALoginRequestThatReloadsEndsItsConnection) {
    // The reload happens inside the login of connection 2, which the drop brought about, so the
    // player gets in on connection 3.
    HookOnce("LuaSender.LoginRequest", "LuaUtils.ReloadGame()");
    game.DropConnections();
    ExpectLoggedInAgain(3);
    EXPECT_EQ(Eval("accountChecks"), 1) << "only the last connection's answer reaches the scripts";
    // One from SetUp and a single one for the two connections after it.
    EXPECT_EQ(game.Requests(101).size(), 2u);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("OnRead Socket Receive Error."));
}

} // namespace

} // namespace tarnwick
