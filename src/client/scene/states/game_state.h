#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/scene/states/change_scene_manager.h"
#include "client/scene/states/fsm.h"

namespace tarnwick {

/// What the scene states share. An entry loads what the state needs, has the curtain close, and
/// changes the scene.
///
/// A departure takes two calls of `Exit`. The machine's only arms the state, whose scene is still
/// on screen; the next state makes the second once the curtain has closed, and that one tears down.
class GameState : public IFSMState, public std::enable_shared_from_this<GameState> {
public:
    void Execute(float) override {}
    void Exit() override;

protected:
    using Ids = std::vector<std::string>;

    /// None for a group that does not exist.
    static Ids GroupIds(std::string_view group);

    /// Those of the group, once each, and then those that a function of "SceneManager" names.
    static Ids GatherIds(std::string_view group, std::string_view scriptFunction);

    /// Before the scripts are asked what to load, since the session holds back while it is set.
    static void MarkChanging() { ChangeSceneManager::Instance()->isChange = true; }

    /// Marks the change as under way, and queues the ids. `LoadComplete` follows in a later frame.
    /// True when anything has to be loaded.
    bool Load(const Ids& ids, const std::string& tag);

    static bool IsLoadingViewShown();
    static void HideLoadingView();

    /// A curtain that takes the loading view's place is closed from the start.
    static eChangeAnim ReplaceLoadingView();

    void ChangeScene(std::string sceneName, eChangeAnim curtain);

    /// With the curtain as it is.
    void ChangeScene(std::string sceneName);

    /// A callback that keeps the state alive, since a restart replaces the whole machine.
    template <class State>
    std::function<void()> Then(void (State::*step)()) {
        return
            [step, self = std::static_pointer_cast<State>(shared_from_this())] { (*self.*step)(); };
    }

    virtual void LoadComplete() {}
    virtual void LoadSceneComplete() {}
    virtual void TearDown() {}

    bool isExit = false; ///< Armed.
};

/// A state that has the curtain close while it loads.
class CurtainFirstState : public GameState {
protected:
    void LoadBehindCurtain(const Ids& ids, const std::string& tag);

    /// Asked when the loading has ended.
    virtual std::string SceneName() const = 0;

private:
    void LoadComplete() final;
    void ChangeSceneAnimEnd();

    bool waitChangeSceneView = false; ///< There was nothing to load, so the curtain sets the pace.
};

} // namespace tarnwick
