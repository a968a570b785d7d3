#include "client/scene/states/scene_states.h"

#include "base/log.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/core/timer_manager.h"
#include "client/core/utils/debug_tools_utils.h"
#include "client/core/utils/log.h"
#include "client/fx/sound/sound_manager.h"
#include "client/net/session/connect_server_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/scene/scripts/battle_new_scene.h"
#include "client/scene/scripts/castle_scene.h"
#include "client/scene/scripts/map_scene.h"
#include "client/scene/states/game_state.h"
#include "client/scripting/script_calls.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

/// Empty when the scene has no such object.
template <class Script>
Ref<Script> AddScript(std::string_view objectPath) {
    const Ref<SceneObject> object = World::Instance().Find(objectPath);
    return object ? object->AddComponent<Script>() : nullptr;
}

// The steps of a teardown each run on their own: one that fails leaves the others to go.

template <class Script>
void DisposeScript(std::string_view objectName) {
    Guarded([&] {
        const Ref<SceneObject> object = World::Instance().Find(objectName);
        if (const Ref<Script> script = object ? object->GetComponent<Script>() : nullptr)
            script->Dispose();
    });
}

void HideViews(std::initializer_list<const char*> names) {
    for (const char* name : names) Guarded([&] { UIManager::Instance().Hide(name); });
}

class LoginSceneState final : public GameState {
    static constexpr float loadingViewDelay = 0.1f;

    void OnEnter() override {
        isLoginStepTaken = false;
        if (isFirst) SoundManager::Instance().PlayMusic("bgm_loading");
        ChangeScene(eChangeAnim::None);
    }

    std::string SceneName() const override { return "Login"; }

    void LoadSceneComplete() override {
        if (IsLoadingViewShown()) return Login();
        UIManager::Instance().Show(WindowName::LoadingView);
        TimerManager::Instance().Add([login = Then(&LoginSceneState::Login)](int) { login(); },
                                     loadingViewDelay, 1, false);
    }

    // The start-up chain goes on by itself. But a run that opens with the cut scene does not come
    // here until it first loses its connection.
    void Login() {
        if (std::exchange(isLoginStepTaken, true)) return;
        ConnectServerManager& session = ConnectServerManager::Instance();
        if (!std::exchange(isFirst, false) || session.IsRestarting()) session.ReStartGameCallback();
    }

    /// A restart does not wait for a scene that a script replaced on the way: the game would be
    /// left with no connection.
    void Leave() override {
        if (ConnectServerManager::Instance().IsRestarting()) Login();
    }

    void TearDown() override { UIManager::Instance().Destroy(WindowName::LoginView); }

    bool isFirst = true;
    bool isLoginStepTaken = false; ///< By this visit.
};

class CastleSceneState final : public GameState, IMessage {
    static constexpr const char* group = "Castle1";
    static constexpr const char* timingKey = "EnterCastle";

    void OnEnter() override {
        Message::Instance().Add(MsgCMD::UpgradeAge, *this);
        MarkChanging();
        const Ids ids = GatherIds(group, "GatherCastleNeedRes");
        DebugToolsUtils::StartRecordCostTime(timingKey);
        if (!Load(ids, group)) return;
        UIManager::Instance().Show(WindowName::LoadingView, isUpgradeAge ? Args{"", true} : Args{});
    }

    void LoadComplete() override {
        const bool isCovered = IsLoadingViewShown();
        if (isCovered) Global::Instance().loadStep = Global::loadStepOver;
        ChangeScene(isCovered ? eChangeAnim::None : eChangeAnim::BeginMask);
    }

    std::string SceneName() const override { return "MC_b_d"; }

    void LoadSceneComplete() override {
        HideLoadingView();
        PlayerDatabase::CheckSceneMusic();
        if (const auto script = AddScript<CastleScene>("CastleSceneCommon/Main")) script->Init();
        DebugToolsUtils::LogTime(timingKey);
    }

    /// A castle that has been left has no age to change.
    void Leave() override { Message::Instance().Remove(MsgCMD::UpgradeAge, *this); }

    void TearDown() override {
        DisposeScript<CastleScene>("Main");
        HideViews({WindowName::MainView});
    }

    /// A new age: the castle is built anew, and the machine hears nothing of it. Unless the scripts
    /// that its teardown runs have moved the game on, to another state or a change of their own.
    void RecvMsg(int, const Args&) override {
        isUpgradeAge = true;
        if (StaysAfter([this] { TearDownNow(); })) Enter({});
    }

    /// Builds the castle again once the resources of the age `downloadAge` are on the device.
    void DownloadComplete() {
        if (ResourceManager::Instance().IsDownload(downloadAge)) Enter({});
    }

    // The steps of an age's change that the castle leaves to its scripts.
    void ReleaseOldAgeResource() {}
    void SetCastleLogic() {}
    void AgeAniEndCallback() {}

    std::string downloadAge;
    bool isUpgradeAge = false;
};

class MapSceneState final : public CurtainFirstState {
    void OnEnter() override { LoadBehindCurtain(GroupIds("Map"), "Map"); }
    std::string SceneName() const override { return "Map"; }

    void LoadSceneComplete() override {
        PlayerDatabase::CheckSceneMusic();
        const Ref<MapScene> script = AddScript<MapScene>("Main");
        UIManager::Instance().ShowLuaNew(WindowName::MainView);
        if (script) script->Init();
    }

    void TearDown() override {
        using namespace WindowName;
        DisposeScript<MapScene>("Main");
        HideViews({MainView, MapOperateView, MapMoveCityView, MarchQueueView});
    }

    // The map's search box and opening sound are the scripts' own.
    void CheckShowSearch() {}
    void PlayStartSound() {}
};

class MiniMapSceneState final : public GameState {
    void OnEnter() override {
        GameUtils::Log("enter MiniMap");
        ChangeScene(eChangeAnim::BeginMask);
    }

    std::string SceneName() const override { return "MiniMap"; }

    void LoadSceneComplete() override { UIManager::Instance().ShowLuaNew(WindowName::MiniMapView); }

    void Exit() override {
        GameUtils::Log("exit MiniMap");
        GameState::Exit();
    }
};

class ServerListSceneState final : public GameState {
    void OnEnter() override { ChangeScene(ReplaceLoadingView()); }
    std::string SceneName() const override { return "ServerList"; }
};

class BattleNewSceneState final : public CurtainFirstState {
    void OnEnter() override {
        MarkChanging();
        LoadBehindCurtain(GatherIds("Battle", "GatherBattleNeedRes"), "Battle");
    }

    /// The day's, when the scripts cannot say.
    std::string SceneName() const override {
        bool isDay = true;
        Guarded([&] { isDay = LuaUtils::InvokeFunction<bool>("LuaHelper", "IsDayOrNight"); });
        return isDay ? "Battlemap" : "Battlemap_night";
    }

    void LoadSceneComplete() override {
        PlayerDatabase::CheckSceneMusic();
        if (const auto script = AddScript<BattleNewScene>("BattleNewScene")) script->Init();
    }

    void TearDown() override { DisposeScript<BattleNewScene>("BattleNewScene"); }
};

class AllianceWarSceneState final : public GameState {
    void OnEnter() override {
        if (Load(GroupIds("Map"), "Map")) UIManager::Instance().Show(WindowName::LoadingView);
    }

    void LoadComplete() override { ChangeScene(ReplaceLoadingView()); }
    std::string SceneName() const override { return "AllianceWar"; }
    void TearDown() override {
        HideViews({WindowName::AllianceWarMainView, WindowName::WarMarchQueueView});
    }
};

} // namespace

std::shared_ptr<FSM> MakeSceneStates() {
    const auto states = std::make_shared<FSM>();
    states->Add<LoginSceneState>(SceneState::Login);
    states->Add<CastleSceneState>(SceneState::Castle);
    states->Add<MapSceneState>(SceneState::Map);
    states->Add<MiniMapSceneState>(SceneState::MiniMap);
    states->Add<BattleNewSceneState>(SceneState::Battle);
    states->Add<ServerListSceneState>(SceneState::ServerList);
    states->Add<AllianceWarSceneState>(SceneState::AllianceWarMap);
    return states;
}

} // namespace tarnwick
