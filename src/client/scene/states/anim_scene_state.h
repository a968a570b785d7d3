#pragma once

#include "client/fx/cutscene/anim_control.h"
#include "client/scene/states/game_state.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Runs the opening story on the tree below its object.
class AnimSecneLogic final : public Component {
public:
    void Init();
    void Dispose();

    std::optional<AnimControl> animControl;
    std::optional<StartAnimUI> startAnimUI;

private:
    void OnDestroy() override { Dispose(); }
};

/// The opening story, which has no number in the game's machine.
class AnimSceneState final : public GameState {
public:
    void OnEnter() override;
    void Exit() override;

private:
    std::string SceneName() const override { return "Anim"; }
    void LoadSceneComplete() override;
    void TearDown() override;
};

} // namespace tarnwick
