#include <random>

#include "base/clock.h"
#include "client/core/database_manager.h"
#include "client/net/client.h"
#include "client/net/session/connect_server_manager.h"
#include "client/net/session/wait_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/scene/states/fsm.h"
#include "engine/loop/frame_loop.h"
#include "scene_changes.h"

namespace tarnwick {

namespace {

/// Seeded sequences of what scripts and the player may call while scenes change, a few frames or
/// a closed curtain apart, from outside or from inside the change: each call may instead wait as
/// a one-time hook in a callback that the change runs. Bundles may be slow to read, so that a
/// change starts while one is in flight.
///
/// Whatever the sequence, the game settles: on the state's scene when the state has one, with
/// each scene script's start followed by one end, each scene put up behind a cover unless the
/// sequence took it away, with no error in the quiet frames after it but those raised on purpose,
/// logged in on a new connection after a reload, deaf to a new age outside the castle, and able to
/// change to the castle. A fault that this finds belongs in a test of the named sequences, as its
/// shortest sequence.
struct RandomChanges : OverlappingChanges, testing::WithParamInterface<int> {
    static constexpr int sequences = 6;
    static constexpr int callsPerSequence = 10;
    static constexpr int quietFrames = 30;
    static constexpr int longestRead = 40; ///< Frames.

    static constexpr const char* raisingFunctions[] = {
        "SceneManager.GatherCastleNeedRes", "SceneManager.GatherBattleNeedRes",
        "SceneManager.EnterCastleScene",    "SceneManager.ExitMapScene",
        "SceneManager.EnterBattleNewScene", "LuaHelper.IsDayOrNight",
    };

    /// The script functions that a change runs, where a hook may wait.
    static constexpr const char* hookedFunctions[] = {
        "SceneManager.EnterCastleScene",    "SceneManager.ExitCastleScene",
        "SceneManager.EnterMapScene",       "SceneManager.ExitMapScene",
        "SceneManager.EnterBattleNewScene", "SceneManager.ExitBattleNewScene",
        "SceneManager.GatherCastleNeedRes", "SceneManager.GatherBattleNeedRes",
        "LuaHelper.IsDayOrNight",
    };

    /// Bundles that a change may find in flight. The scenes' own are read anew in each sequence.
    static constexpr const char* slowBundles[] = {"WorldMap", "Battle", "Soldier"};
    static constexpr const char* rereadBundles[] = {"WorldMap", "Battle"};

    static constexpr const char* raise = "error('raised on purpose')";

    void SetUp() override {
        OverlappingChanges::SetUp();
        // Each of these raises once after it has done its work, when it is next called.
        std::string raisingNames;
        for (const char* function : raisingFunctions)
            raisingNames += fmt::format("'{}', ", function);
        std::string hookedNames;
        for (const char* function : hookedFunctions) hookedNames += fmt::format("'{}', ", function);
        RunLua(fmt::format(R"lua(
            local function Split(path)
                return path:match("(%w+)%.(%w+)")
            end

            -- A hook of a scene script's start or end goes beneath the record of the call.
            local function Get(path)
                if heardCalls[path] then
                    return heardCalls[path]
                end
                local module, name = Split(path)
                return _G[module][name]
            end
            local function Set(path, call)
                if heardCalls[path] then
                    heardCalls[path] = call
                else
                    local module, name = Split(path)
                    _G[module][name] = call
                end
            end

            raising = {{}}
            function RaiseOnce(path)
                raising[path] = true
            end
            for _, path in ipairs({{ {} }}) do
                local module, name = Split(path)
                local call = _G[module][name]
                _G[module][name] = function(...)
                    local results = {{ call(...) }}
                    if raising[path] then
                        raising[path] = nil
                        error("raised on purpose")
                    end
                    return unpack(results)
                end
            end

            -- `action` runs after the function's own work, or in place of it when `isBefore`.
            function HookOnce(path, action, isBefore)
                local call = Get(path)
                Set(path, function(...)
                    Set(path, call)
                    if isBefore then
                        action()
                    end
                    local results = {{ call(...) }}
                    if not isBefore then
                        action()
                    end
                    return unpack(results)
                end)
            end

            onClose = {{}}
            require("core.Bus").Listen(9060, function()
                local actions = onClose
                onClose = {{}}
                for _, action in ipairs(actions) do
                    action()
                end
            end)

            local originals = {{}}
            for _, path in ipairs({{ {} }}) do
                originals[path] = Get(path)
            end
            function ClearHooks()
                for path, call in pairs(originals) do
                    Set(path, call)
                end
                onClose = {{}}
                raising = {{}}
            end)lua",
                           raisingNames, hookedNames));

        restarts = FrameLoop::Instance().On(FramePhase::Input, [this] { NoteRestart(); });
    }

    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const int state : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 99})
            calls.push_back(fmt::format("LuaDBHelper.SetSceneState({})", state));
        for (const int state : {2, 3, 4, 5, 7})
            calls.push_back(fmt::format("SceneManager.Go({})", state));
        for (const char* view : {"ChangeSceneView", "LoadingView"}) {
            calls.push_back(fmt::format("UIManager.Instance:Hide('{}')", view));
            calls.push_back(fmt::format("UIManager.Instance:Destroy('{}')", view));
        }
        for (const char* function : raisingFunctions)
            calls.push_back(fmt::format("RaiseOnce('{}')", function));
        calls.insert(calls.end(), {
                                      "SceneManager.GoToBattle(true)",
                                      "SceneManager.GoToBattle(false)",
                                      "UIManager.Instance:Back()",
                                      "LuaUtils.Load('Soldier', function() end)",
                                      "LuaUtils.ReloadGame()",
                                      "LuaUtils.SendMessage(1014, {})",
                                  });
        return calls;
    }

    /// The call, or as often a hook that makes it from inside a change; a hook may raise instead.
    std::string Draw() {
        static const std::vector<std::string> calls = Calls();
        const auto pick = [&](std::size_t count) { return random() % count; };
        if (pick(2) == 0) return calls[pick(calls.size())];
        const std::string action = pick(8) == 0 ? raise : calls[pick(calls.size())];
        const bool isBefore = pick(2) == 0;
        const std::size_t where = pick(std::size(hookedFunctions) + 3);
        if (where < std::size(hookedFunctions)) {
            return fmt::format("HookOnce('{}', function() {} end, {})", hookedFunctions[where],
                               action, isBefore);
        }
        switch (where - std::size(hookedFunctions)) {
            case 0: return fmt::format("table.insert(onClose, function() {} end)", action);
            case 1: return fmt::format("LuaUtils.Load('Soldier', function() {} end)", action);
            default:
                return fmt::format("HookOnce('SceneManager.ExitCastleScene', function() {} end, "
                                   "{}) LuaUtils.SendMessage(1014, {{}})",
                                   action, isBefore);
        }
    }

    void NoteRestart() { isReloaded |= ConnectServerManager::Instance().IsRestarting(); }

    /// Also until a reload has found its way back through the login, on a connection.
    void SettleAfterAnything() {
        Settle([] {
            return !ConnectServerManager::Instance().IsRestarting() &&
                   Client::Instance().MainSocket().IsConnected() &&
                   DatabaseManager::Instance().Player().HasLogIn() &&
                   !WaitManager::Instance().IsWaiting();
        });
    }

    /// The scene script that runs on the scene that is shown.
    static std::string_view ScriptOfScene() {
        const std::string scene = SceneLoader::Instance().CurrentName();
        for (const StateScene& state : stateScenes) {
            if (std::ranges::count(state.scenes, scene) > 0) return state.script;
        }
        return "";
    }

    /// One bundle of the drawn ones is slow to read, for a drawn number of frames from now.
    void DrawSlowRead() {
        for (const char* id : rereadBundles) ResourceManager::Instance().RemoveResource(id, true);
        const std::string slow = slowBundles[random() % std::size(slowBundles)];
        const std::int64_t until = Clock::Instance().FrameCount() + random() % longestRead;
        Loader::isReadHeld = [slow, until](const ResourceConfig& entry) {
            return entry.id == slow && Clock::Instance().FrameCount() < until;
        };
    }

    /// Calls that take a change's cover away: the login state has none of its own, and a script
    /// may hide the curtain or the loading view.
    static bool TakesCoverAway(std::string_view call) {
        if (call.find("SetSceneState(1)") != std::string_view::npos) return true;
        for (const char* view : {"ChangeSceneView", "LoadingView"}) {
            for (const char* verb : {"Hide", "Destroy"}) {
                if (call.find(fmt::format("{}('{}')", verb, view)) != std::string_view::npos)
                    return true;
            }
        }
        return false;
    }

    /// The castle is built anew, behind its cover.
    void ReturnToCastleByAChange() {
        SCOPED_TRACE("back to the castle");
        switches = opens = 0;
        uncovered.clear();
        RunLua(State() == SceneState::Castle ? "LuaUtils.SendMessage(1014, {})"
                                             : "LuaDBHelper.SetSceneState(2)");
        ASSERT_NO_FATAL_FAILURE(Settle());
        ExpectSettledIn(SceneState::Castle);
        EXPECT_EQ(switches, 1);
    }

    /// A call, and how long the game runs before the next.
    struct Step {
        enum class Pause { None, Frames, CurtainClosed };

        std::string call;
        Pause pause = Pause::None;
        int frames = 0;

        std::string Text() const {
            switch (pause) {
                case Pause::None: return call;
                case Pause::Frames: return fmt::format("{} [{} frames]", call, frames);
                case Pause::CurtainClosed: return call + " [until the curtain has closed]";
            }
            return call;
        }
    };

    std::vector<Step> DrawSteps() {
        std::vector<Step> steps;
        for (int i = 0; i < callsPerSequence; ++i) {
            Step& step = steps.emplace_back(Draw());
            switch (random() % 4) {
                case 0: break;
                case 1: step.pause = Step::Pause::Frames, step.frames = 1; break;
                case 2: step.pause = Step::Pause::Frames, step.frames = 1 + random() % 10; break;
                case 3: step.pause = Step::Pause::CurtainClosed;
            }
        }
        return steps;
    }

    void RunSequence(std::uint32_t seed) {
        random.seed(seed);
        DrawSlowRead();
        const std::vector<Step> steps = DrawSteps();
        std::string sequence;
        const int connections = server.Game().CountConnections();
        isReloaded = false;
        uncovered.clear();
        for (const Step& step : steps) {
            sequence += fmt::format("{}{}", sequence.empty() ? "" : "; ", step.Text());
            RunLua(step.call);
            NoteRestart();
            if (step.pause == Step::Pause::Frames) RunFrames(step.frames);
            if (step.pause == Step::Pause::CurtainClosed) {
                ASSERT_TRUE(RunUntil(
                    [] { return Manager().isCurtainClosed || !Manager().isChange; }, frameTime))
                    << sequence;
            }
        }
        SCOPED_TRACE(fmt::format("seed {}: {}", seed, sequence));
        ASSERT_NO_FATAL_FAILURE(SettleAfterAnything());
        RunLua("ClearHooks()");
        Loader::isReadHeld = nullptr;
        // Under a number without a state the last scene stays, and a teardown may have ended it.
        const bool hasState = Global::Instance().sceneFSM->Has(State());
        if (hasState) {
            EXPECT_THAT(SceneOf(State()).scenes,
                        testing::Contains(SceneLoader::Instance().CurrentName()));
        }
        ExpectHeardInTurn(ScriptOfScene(), !hasState);
        if (!TakesCoverAway(sequence)) {
            EXPECT_THAT(uncovered, testing::IsEmpty()) << "scenes put up in the player's view";
        }
        if (isReloaded) {
            EXPECT_GT(server.Game().CountConnections(), connections) << "no new connection";
            EXPECT_TRUE(DatabaseManager::Instance().Player().HasLogIn());
        }
        for (const std::string& error : TakeErrors())
            EXPECT_THAT(error, testing::HasSubstr("raised on purpose"));

        RunFrames(quietFrames);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "in the quiet frames";

        if (State() != SceneState::Castle) {
            SCOPED_TRACE(fmt::format("a new age outside the castle, in state {} on {}", State(),
                                     SceneLoader::Instance().CurrentName()));
            switches = 0;
            RunLua("LuaUtils.SendMessage(1014, {})");
            RunFrames(5);
            EXPECT_EQ(switches, 0);
            EXPECT_FALSE(Manager().isChange)
                << "in state " << State() << " on " << SceneLoader::Instance().CurrentName();
        }
        ReturnToCastleByAChange();
    }

    std::mt19937 random;
    bool isReloaded = false; ///< A restart or a reload has begun in the sequence.
    Subscription restarts;
};

TEST_P(RandomChanges, EndSound) {
    for (int i = 0; i < sequences && !HasFatalFailure(); ++i) RunSequence(GetParam() * 100 + i);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomChanges, testing::Range(1, 12));

} // namespace

} // namespace tarnwick
