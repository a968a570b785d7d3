#pragma once

#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/scene/states/game_state.h"

namespace tarnwick {

/// The older battle, which has no scene of its own and no number in the game's machine.
class BattleSceneState final : public GameState {
public:
    void OnEnter() override { ChangeSceneManager::Instance()->isChange = true; }

    void LoadComplete() override {
        const eChangeAnim curtain = ReplaceLoadingView();
        const bool isFromLogin = Global::Instance().CurrentSceneState() == SceneState::Login;
        ChangeSceneManager::Instance()->animType = isFromLogin ? eChangeAnim::Mask : curtain;
    }

    void LoadSceneComplete() override { PlayerDatabase::CheckSceneMusic(); }

    /// It changes no scene of its own.
    std::string SceneName() const override { return {}; }
};

} // namespace tarnwick
