/*
 * Carries a scene state's visit from entry through loading and the curtain to its scene, and later
 * to its teardown. Enter draws a change number, and the steps wrapped by Then compare it with the
 * latest, so callbacks of an overtaken visit fall silent. ChangeScene hands MaskComplete and
 * SceneLoaded to the change manager: the first tears down the armed states, the second arms this
 * one.
 */
#include "client/scene/states/game_state.h"

#include "base/log.h"
#include "client/core/global.h"
#include "client/resources/loading/load_manager.h"
#include "client/scripting/script_calls.h"
#include "client/ui/manager/ui_manager.h"

namespace tarnwick {

void GameState::Enter(const Value&) {
    // The number is drawn before OnEnter, since the helpers called from there check it.
    entry = ChangeSceneManager::Instance()->StartChange();
    isSceneAsked = false;
    RunStep([this] { OnEnter(); });
}

void GameState::Exit() {
    Leave();
}

void GameState::TearDownNow() {
    // Disarmed before the teardown runs, so that a script which leads back here does not run it
    // twice.
    if (std::exchange(isExit, false)) TearDown();
}

void GameState::MaskComplete() {
    // Not only the state that this change replaced: when changes overlap, or a number without a
    // state came between, scenes of states left earlier may still be up, and so may this state's
    // last one. Each teardown is a step of its own: one that fails leaves the others to go.
    for (const std::shared_ptr<IFSMState>& state : Global::Instance().sceneFSM->States()) {
        if (const auto left = std::dynamic_pointer_cast<GameState>(state))
            Guarded([&] { left->TearDownNow(); });
    }
}

void GameState::SceneLoaded() {
    // Armed first, so that a scene whose LoadSceneComplete throws is still torn down later.
    isExit = true;
    LoadSceneComplete();
}

void GameState::RunStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        ChangeScene(eChangeAnim::BeginMask);
    }
}

bool GameState::StaysAfter(const std::function<void()>& step) {
    const int before = entry;
    Guarded(step);
    const std::shared_ptr<FSM>& states = Global::Instance().sceneFSM;
    // The number is compared too, because a re-entry leaves the same state current under a new
    // entry.
    return entry == before && !IsOvertaken() && states && states->IsCurrent(*this);
}

GameState::Ids GameState::GroupIds(std::string_view group) {
    const Ids* ids = LoadManager::Instance().GetResGroup(group);
    return ids ? *ids : Ids{};
}

GameState::Ids GameState::GatherIds(std::string_view group, std::string_view scriptFunction) {
    Ids ids;
    for (std::string& id : GroupIds(group)) {
        if (std::ranges::count(ids, id) == 0) ids.push_back(std::move(id));
    }
    Value named;
    // After an error the value is still nil, which is no table, so no ids are added.
    Guarded([&] { named = LuaUtils::InvokeFunction<Value>("SceneManager", scriptFunction); });
    for (const Value& id : named.IsTable() ? named.AsArgs() : Args{}) ids.push_back(id.ToText());
    return ids;
}

bool GameState::Load(const Ids& ids, const std::string& tag) {
    MarkChanging();
    // The scripts asked for ids may have begun another change. False therefore also means
    // overtaken, not just that there is nothing to load.
    return !IsOvertaken() && LoadManager::Instance().Load(ids, Then(&GameState::LoadComplete), tag);
}

bool GameState::IsLoadingViewShown() {
    return UIManager::Instance().IsShow(WindowName::LoadingView);
}

void GameState::HideLoadingView() {
    if (IsLoadingViewShown()) UIManager::Instance().Hide(WindowName::LoadingView);
}

eChangeAnim GameState::ReplaceLoadingView() {
    const bool wasShown = IsLoadingViewShown();
    HideLoadingView();
    return wasShown ? eChangeAnim::Mask : eChangeAnim::BeginMask;
}

void GameState::ChangeScene(eChangeAnim curtain) {
    if (IsOvertaken() || isSceneAsked) return;
    ChangeSceneManager::Instance()->animType = curtain;
    ChangeScene();
}

void GameState::ChangeScene() {
    if (IsOvertaken() || isSceneAsked) return;
    std::string sceneName = SceneName();
    // Naming the scene may run scripts, so the checks are repeated. The flag is set last: an empty
    // name does not use up the entry's one request.
    if (IsOvertaken() || sceneName.empty() || std::exchange(isSceneAsked, true)) return;
    ChangeSceneManager::Instance()->ChangeScene(std::move(sceneName), MaskComplete,
                                                Then(&GameState::SceneLoaded));
}

void CurtainFirstState::LoadBehindCurtain(const Ids& ids, const std::string& tag) {
    waitChangeSceneView = !Load(ids, tag);
    if (IsOvertaken()) return;
    ChangeSceneManager::Instance()->animType = eChangeAnim::BeginMask;
    ChangeSceneManager::PlayCurtain(
        waitChangeSceneView ? Then(&CurtainFirstState::ChangeSceneAnimEnd) : nullptr);
}

void CurtainFirstState::LoadComplete() {
    // With nothing to load, this can be called before the curtain has closed; the flag then holds
    // the change back until ChangeSceneAnimEnd.
    if (!waitChangeSceneView) ChangeScene();
}

void CurtainFirstState::ChangeSceneAnimEnd() {
    // Cleared first, or LoadComplete would return without changing the scene.
    waitChangeSceneView = false;
    LoadComplete();
}

} // namespace tarnwick
