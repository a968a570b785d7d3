/*
 * Makes the client's calls into the scripts fail one after the other and checks that it survives
 * each failure. A table pairs a chunk that plants the error with the fixture method that leads the
 * client to it. The loop then expects one logged error with a traceback, and afterwards a client
 * that still updates, talks to the server and changes scenes. One login serves the whole table, so
 * each round has to leave the client in the castle for the next.
 */
#include "base/clock.h"
#include "client/core/global.h"
#include "client/net/lua_proto.h"
#include "client/scene/states/fsm.h"
#include "client/scripting/script_calls.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/loop/application.h"
#include "support/client/sample_fixture.h"

namespace tarnwick {

namespace {

/// Each way in which the client calls into the scripts, with a script that raises there once. The
/// error is logged once, with the scripts' traceback, and the client goes on: frames run, the
/// server is heard, and the scene changes.
struct EntryPoints : SampleFixture {
    struct Entry {
        const char* name;
        const char* raising; ///< A chunk that makes the entry raise "raised here" once.
        // A pointer to a method, so that the table can choose the action while the loop calls it
        // on the running fixture.
        void (EntryPoints::*reach)();
        // The start of a second error that the client logs along with the script's; null where
        // there is none.
        const char* otherError = nullptr;
    };

    // RaiseOnce splits "LuaMain.Update" at the last dot, finds the table LuaMain among the globals
    // and replaces its Update. The wrapper sets its flag before it raises, so the next call
    // already reaches the original. The two counters added last let the tests see from outside
    // that updates and the server's answers arrive.
    void SetUp() override {
        LogIn();
        RunLua(R"lua(
            function RaiseOnce(path)
                local module, name = path:match("(.+)%.(%w+)")
                local owner = _G[module]
                local original, hasRaised = owner[name], false
                owner[name] = function(...)
                    if not hasRaised then
                        hasRaised = true
                        error("raised here")
                    end
                    return original(...)
                end
            end
            function RaisingCall()
                return function() error("raised here") end
            end
            frames, collects = 0, 0
            require("core.Frame").updates:Add(function() frames = frames + 1 end)
            require("core.Bus").Listen(require("core.Bus").GoldCollected, function()
                collects = collects + 1
            end))lua");
    }

    void Frames() { RunFrames(2); }
    // The client holds on to some script functions. Without fetching them again it would go on
    // calling the one from before RaiseOnce.
    void Refetch() {
        LuaUtils::Init();
        LuaProto::Instance().ResetLuaHandlerFun();
    }
    void FramesAfterRefetching() {
        Refetch();
        RunFrames(2);
    }
    void Collect() {
        Refetch();
        // Taken before the request, so that an answer to an earlier one does not count.
        const int before = Eval("collects").AsInt();
        RunLua("LuaSender.Collect()");
        ASSERT_TRUE(RunUntil([&] { return Eval("collects").AsInt() > before; }));
    }
    void AskTheServer() {
        Refetch();
        RunLua("LuaSender.Collect()");
        // Waits for the error and not for the counter, since the handler raises on the very answer
        // that would have raised the count.
        ASSERT_TRUE(RunUntil([&] { return CountLogged("raised here") > 0; }));
    }
    void ShowTheMask() { UIManager::Instance().ShowMask(0); }
    void PauseAndResume() {
        Application::Instance().SetPaused(true);
        Application::Instance().SetPaused(false);
    }
    // Ends the castle's script and starts the map's, and so serves two entries of the table.
    void MoveToTheMap() {
        Global::Instance().sceneFSM->SetState(SceneState::Map);
        ASSERT_TRUE(AwaitScene("Map"));
    }
    void ReloadAndLogIn() {
        // The pcall keeps an error that comes out of the reload from ending the chunk, so the wait
        // for the login still follows.
        RunLua("pcall(LuaUtils.ReloadGame)");
        AwaitLogin();
    }
    // The count is taken on entry, so this has to be called before the new connection is made, or
    // the wait would run for one more.
    void AwaitLogin() {
        const int connections = server.Game().CountConnections();
        ASSERT_TRUE(RunUntil([&] { return server.Game().CountConnections() > connections; }, 0.05));
        ASSERT_TRUE(AwaitScene("MC_b_d"));
    }
    void RunOut() {
        // The countdown is set to end one second after the present time, so two seconds take it
        // past its end.
        Clock::Instance().Advance(2);
        RunFrames(2);
    }

    /// Frames, the server's answers and a change of scene, back to the castle.
    void ExpectTheClientGoesOn(const char* entry) {
        const int frames = Eval("frames").AsInt();
        RunFrames(3);
        // Exactly one update for each frame: a lost update and a doubled one both fail.
        EXPECT_EQ(Eval("frames"), frames + 3) << entry;
        Collect();
        // Brings the client back from the map where an entry has gone there; the next entries
        // expect to start from the castle.
        Global::Instance().sceneFSM->SetState(SceneState::Castle);
        EXPECT_TRUE(AwaitScene("MC_b_d")) << entry;
    }
};

TEST_F(EntryPoints, EachLogsAScriptErrorOnceAndGoesOn) {
    const Entry entries[] = {
        {"the frame's update", "RaiseOnce('LuaMain.Update')", &EntryPoints::FramesAfterRefetching},
        {"the frame's late update", "RaiseOnce('LuaMain.LateUpdate')",
         &EntryPoints::FramesAfterRefetching},
        {"the server's messages", "RaiseOnce('LuaReceiver.Handler')", &EntryPoints::AskTheServer,
         "Client,Packet Error"},
        {"the message bus", "RaiseOnce('SceneManager.TransmitGlobalMessage')",
         &EntryPoints::ShowTheMask},
        {"the notifications of a pause",
         "RaiseOnce('LocalNotifactionManager.CreateLocalNotifaction')",
         &EntryPoints::PauseAndResume},
        {"a scene script's end", "RaiseOnce('SceneManager.ExitCastleScene')",
         &EntryPoints::MoveToTheMap},
        {"a scene script's start", "RaiseOnce('SceneManager.EnterMapScene')",
         &EntryPoints::MoveToTheMap},
        {"the clearing of the scripts", "RaiseOnce('LuaMain.ClearDB')",
         &EntryPoints::ReloadAndLogIn},
        {"a load's callback", "LuaUtils.Load('MapAllianceFlagTex', RaisingCall())",
         &EntryPoints::Frames},
        {"a countdown's end",
         "LuaUtils.AddTimer('probe', nil, nil, 0, LuaDBHelper.SysTime + 1, RaisingCall())",
         &EntryPoints::RunOut},
    };
    for (const auto& [name, raising, reach, otherError] : entries) {
        SCOPED_TRACE(name);
        // Clears what earlier rounds have logged, as the count of the message is meant for this
        // entry alone.
        log.clear();
        RunLua(raising);
        (this->*reach)();
        ExpectLoggedOnceWithTraceback("raised here");
        std::vector<std::string> errors = TakeErrors();
        // The accompanying error must be there, and is then taken out so that the strict check
        // below can be the same for all entries.
        if (otherError) {
            EXPECT_THAT(errors, testing::Contains(testing::StartsWith(otherError)));
            std::erase_if(errors,
                          [&](const std::string& error) { return error.starts_with(otherError); });
        }
        // Compares the end of the message, because Lua puts the position before it. A second error
        // of any kind fails here.
        EXPECT_THAT(errors, testing::ElementsAre(testing::EndsWith("raised here")));
        ExpectTheClientGoesOn(name);
        // The work done since must have logged nothing new.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

} // namespace

} // namespace tarnwick
