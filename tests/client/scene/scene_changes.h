#pragma once

#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/resources/loading/load_manager.h"
#include "client/resources/loading/loader.h"
#include "client/scene/states/change_scene_manager.h"
#include "client/scene/states/fsm.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/scene/scene_loader.h"
#include "support/client/sample_fixture.h"

namespace tarnwick {

/// The engine's scene of each state, and the scene script that the scripts hear of.
struct StateScene {
    int state;
    std::vector<std::string_view> scenes;
    std::string_view script; ///< Empty where the scripts notice the scene by its name.
};

inline const StateScene stateScenes[] = {
    {1, {"Login"}, ""},       {2, {"MC_b_d"}, "Castle"},
    {3, {"Map"}, "Map"},      {4, {"MiniMap"}, ""},
    {5, {"ServerList"}, ""},  {6, {"Battlemap", "Battlemap_night"}, "BattleNew"},
    {7, {"AllianceWar"}, ""},
};

inline const StateScene& SceneOf(int state) {
    return *std::ranges::find(stateScenes, state, &StateScene::state);
}

/// When the second call comes: after so many frames, or once the first change has got so far.
struct When {
    enum class Phase { Frames, CurtainClosed, CurtainOpening };

    Phase phase = Phase::Frames;
    int frames = 0;

    std::string Name() const {
        switch (phase) {
            case Phase::Frames: return fmt::format("{} frames later", frames);
            case Phase::CurtainClosed: return "once the curtain has closed";
            case Phase::CurtainOpening: return "once the curtain opens";
        }
        return "";
    }
};

inline const When everyWhen[] = {
    {When::Phase::Frames, 0},  {When::Phase::Frames, 1},     {When::Phase::Frames, 2},
    {When::Phase::Frames, 10}, {When::Phase::CurtainClosed}, {When::Phase::CurtainOpening},
};

/// The player's quick hands from the castle: a change, and a second call before it has ended. Each
/// time, the game must settle in one state, on that state's scene, with each scene loaded behind a
/// closed curtain that then opens once, and the scripts must hear of each scene script that starts
/// and ends, once and in turn.
struct OverlappingChanges : SampleFixture, IMessage {
    static constexpr double curtainStep = 0.05;

    void SetUp() override {
        LogIn();
        Message::Instance().Add(MsgCMD::ChangeSceneAnimation, *this);
        sceneSwitches = SceneLoader::Instance().cleared.Connect([this] {
            ++switches;
            if (Manager().isCurtainClosed && IsShown(WindowName::ChangeSceneView)) return;
            if (IsShown(WindowName::LoadingView)) {
                ++behindLoadingView;
                return;
            }
            uncovered.push_back(SceneLoader::Instance().CurrentName());
        });
        RunLua(R"(
            heard = {}
            -- The scripts' own functions, beneath the record: a call is heard however they end.
            heardCalls = {}
            for _, scene in ipairs({ "Castle", "Map", "BattleNew" }) do
                for _, step in ipairs({ "Enter", "Exit" }) do
                    local name = step .. scene .. "Scene"
                    local path = "SceneManager." .. name
                    heardCalls[path] = SceneManager[name]
                    SceneManager[name] = function(...)
                        table.insert(heard, step .. " " .. scene)
                        return heardCalls[path](...)
                    end
                end
            end)");
    }

    void TearDown() override {
        Loader::isReadHeld = nullptr;
        SampleFixture::TearDown();
    }

    /// The reads of these entries do not end until `ReleaseReads`, as on a slow disk.
    void HoldReads(std::vector<std::string> ids) {
        Loader::isReadHeld = [ids = std::move(ids)](const ResourceConfig& entry) {
            return std::ranges::count(ids, entry.id) > 0;
        };
    }

    static void ReleaseReads() { Loader::isReadHeld = nullptr; }

    static ChangeSceneManager& Manager() { return *ChangeSceneManager::Instance(); }
    static bool IsShown(const char* view) { return UIManager::Instance().IsShow(view); }
    static int State() { return Global::Instance().CurrentSceneState(); }

    /// Counts the curtain's openings, which the end of a scene load asks for.
    void RecvMsg(int, const Args&) override {
        if (Manager().animType == eChangeAnim::EndMask) ++opens;
    }

    void Wait(When when) {
        switch (when.phase) {
            case When::Phase::Frames: return RunFrames(when.frames);
            case When::Phase::CurtainClosed:
                ASSERT_TRUE(RunUntil([] { return Manager().isCurtainClosed; }, frameTime));
                return;
            case When::Phase::CurtainOpening:
                ASSERT_TRUE(RunUntil([&] { return opens > 0; }, frameTime));
                return;
        }
    }

    /// Until no change runs or waits for its scene, no curtain or loading view is up and the load
    /// queue has nothing to do. Only the curtain needs the time that passes. And until
    /// `isAlsoDone`, when it is given.
    void Settle(const std::function<bool()>& isAlsoDone = {}) {
        ASSERT_TRUE(RunUntil(
            [&] {
                return !Manager().isChange && !Manager().IsLoadingScene() &&
                       !IsShown(WindowName::ChangeSceneView) && !IsShown(WindowName::LoadingView) &&
                       !LoadManager::Instance().HasWork() && (!isAlsoDone || isAlsoDone());
            },
            curtainStep))
            << fmt::format("in state {} on {}: change {}, loading the scene {}, curtain {}, "
                           "loading view {}, load queue {}",
                           State(), SceneLoader::Instance().CurrentName(), Manager().isChange,
                           Manager().IsLoadingScene(), IsShown(WindowName::ChangeSceneView),
                           IsShown(WindowName::LoadingView), LoadManager::Instance().HasWork());
        RunFrames(2);
    }

    /// Runs the two calls, and checks where the game has settled, after how many scene loads and
    /// openings of the curtain. A load that a later change overtakes opens no curtain, and one
    /// behind the loading view needs none.
    void Overlap(std::string_view first, When when, std::string_view second, int state,
                 int expectedSwitches, int expectedOpens = -1) {
        SCOPED_TRACE(fmt::format("{}, {}: {}", first, when.Name(), second));
        switches = opens = behindLoadingView = 0;
        uncovered.clear();
        RunLua(first);
        ASSERT_NO_FATAL_FAILURE(Wait(when));
        RunLua(second);
        ASSERT_NO_FATAL_FAILURE(Settle());
        ExpectSettledIn(state);
        EXPECT_EQ(switches, expectedSwitches);
        EXPECT_EQ(opens + behindLoadingView, expectedOpens < 0 ? expectedSwitches : expectedOpens);
    }

    void ExpectSettledIn(int state) {
        EXPECT_EQ(State(), state);
        EXPECT_THAT(SceneOf(state).scenes,
                    testing::Contains(SceneLoader::Instance().CurrentName()));
        EXPECT_THAT(uncovered, testing::IsEmpty()) << "scenes loaded in the player's view";
        ExpectHeardInTurn(SceneOf(state).script);
    }

    /// Every scene script that starts ends before the next starts; `open` is the one running now,
    /// or when `mayHaveEnded` none.
    void ExpectHeardInTurn(std::string_view open, bool mayHaveEnded = false) {
        const Value count = Eval("#heard");
        for (int i = heardChecked + 1; i <= count.AsInt(); ++i) {
            const std::string line = Eval(fmt::format("heard[{}]", i)).ToText();
            const bool isEnter = line.starts_with("Enter ");
            const std::string scene = line.substr(line.find(' ') + 1);
            if (isEnter) {
                EXPECT_EQ(openScript, "") << line << " while " << openScript << " runs";
                openScript = scene;
            } else {
                EXPECT_EQ(openScript, scene) << line;
                openScript.clear();
            }
        }
        heardChecked = count.AsInt();
        if (!mayHaveEnded || !openScript.empty()) {
            EXPECT_EQ(openScript, open);
        }
    }

    void ReturnToCastle() {
        if (State() == SceneState::Castle) return;
        SCOPED_TRACE("back to the castle");
        switches = opens = 0;
        RunLua("LuaDBHelper.SetSceneState(2)");
        ASSERT_NO_FATAL_FAILURE(Settle());
        ExpectSettledIn(SceneState::Castle);
        EXPECT_EQ(switches, 1);
    }

    /// Each first call, at each time, followed by one of `seconds` in turn. `state` is where the
    /// game settles, given the first call's state.
    void Table(const std::vector<std::string>& seconds, const std::function<int(int first)>& state,
               bool isChange) {
        std::size_t row = 0;
        const std::pair<const char*, int> firsts[] = {
            {"LuaDBHelper.SetSceneState(5)", 5},
            {"LuaDBHelper.SetSceneState(3)", 3},
            {"SceneManager.GoToBattle(false)", 6},
        };
        for (const auto& [first, firstState] : firsts) {
            for (const When when : everyWhen) {
                const bool bothLoad = isChange && when.phase == When::Phase::CurtainOpening;
                const std::string& second = seconds[row++ % seconds.size()];
                Overlap(first, when, second, state(firstState), bothLoad ? 2 : 1);
                ReturnToCastle();
                if (HasFatalFailure()) return;
            }
        }
    }

    int switches = 0;
    int opens = 0;
    int behindLoadingView = 0;
    std::vector<std::string> uncovered; ///< The scenes that were replaced in the player's view.
    Subscription sceneSwitches;
    std::string openScript = "Castle";
    int heardChecked = 0;
};

} // namespace tarnwick
