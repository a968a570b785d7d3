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
/// on screen; once the curtain of the next change has closed, every state that was left and is
/// still armed gets the second, which tears it down. Changes may overlap, so that need not be the
/// state that the latest one replaced.
///
/// Only the latest entry goes on: the steps of one that a later entry has overtaken do nothing.
class GameState : public IFSMState, public std::enable_shared_from_this<GameState> {
public:
    void Enter(const Value& data) final;
    void Execute(float) override {}
    void Exit() override;

protected:
    using Ids = std::vector<std::string>;

    virtual void OnEnter() = 0;

    /// None for a group that does not exist.
    static Ids GroupIds(std::string_view group);

    /// Those of the group, once each, and then those that a function of "SceneManager" names.
    static Ids GatherIds(std::string_view group, std::string_view scriptFunction);

    /// Before the scripts are asked what to load, since the session holds back while it is set.
    static void MarkChanging() { ChangeSceneManager::Instance()->isChange = true; }

    /// Whether a later entry has begun, maybe from a script that this one called. An overtaken
    /// entry goes no further: the helpers below do nothing for it.
    bool IsOvertaken() const { return !ChangeSceneManager::Instance()->IsLatest(entry); }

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

    /// A step of this entry, which does nothing once a later entry has begun. It keeps the state
    /// alive, since a restart replaces the whole machine.
    template <class State>
    std::function<void()> Then(void (State::*step)()) {
        return [step, self = std::static_pointer_cast<State>(shared_from_this()), entry = entry] {
            if (ChangeSceneManager::Instance()->IsLatest(entry)) (*self.*step)();
        };
    }

    /// What leaving the state ends at once, before its scene goes.
    virtual void Leave() {}

    virtual void LoadComplete() {}
    virtual void LoadSceneComplete() {}
    virtual void TearDown() {}

    bool isExit = false; ///< Armed.

private:
    /// The curtain has closed on the latest change.
    static void MaskComplete();

    int entry = 0; ///< The change that the latest entry began.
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
