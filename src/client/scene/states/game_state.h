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
/// A visit ends in two steps. When the machine leaves the state, `Leave` ends at once what must not
/// outlive the visit, while its scene is still on screen. Once its scene has loaded the state is
/// armed, and the next curtain that closes tears every armed state down, behind it. So a state is
/// torn down once for each scene it put up, however often it is left and entered meanwhile, also
/// when a number without a state or a change back to it came between.
///
/// Only the latest entry goes on: the steps of one that a later entry has overtaken do nothing. A
/// step that throws is logged, and its change goes straight on to its scene, so that no error of a
/// script leaves the curtain closed.
class GameState : public IFSMState, public std::enable_shared_from_this<GameState> {
public:
    void Enter(const Value& data) final;
    void Execute(float) override {}
    void Exit() override;

protected:
    using Ids = std::vector<std::string>;

    virtual void OnEnter() = 0;

    /// The engine's scene of the state; empty for one that changes none. Asked once the loading
    /// has ended, since the battle's depends on the time of day then.
    virtual std::string SceneName() const = 0;

    /// None for a group that does not exist.
    static Ids GroupIds(std::string_view group);

    /// Those of the group, once each, and then those that a function of "SceneManager" names. An
    /// error of that function is logged, and it names none.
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

    /// To the state's scene, once an entry: a later call does nothing. The scene is named only
    /// then, since naming it may ask the scripts.
    void ChangeScene(eChangeAnim curtain);

    /// With the curtain as it is.
    void ChangeScene();

    /// Runs `step` guarded, and tells whether the game is still where it was: this state current
    /// and this entry the latest. A script that the step ran may have moved it on.
    bool StaysAfter(const std::function<void()>& step);

    /// A step of this entry, which does nothing once a later entry has begun. It keeps the state
    /// alive, since a restart replaces the whole machine.
    template <class State>
    std::function<void()> Then(void (State::*step)()) {
        return [step, self = std::static_pointer_cast<State>(shared_from_this()), entry = entry] {
            if (ChangeSceneManager::Instance()->IsLatest(entry))
                self->RunStep([&] { (*self.*step)(); });
        };
    }

    /// What leaving the state ends at once, while its scene is still on screen.
    virtual void Leave() {}

    virtual void LoadComplete() {}
    virtual void LoadSceneComplete() {}
    virtual void TearDown() {}

    /// Takes the state's scene down now, if it is up, rather than at the next closed curtain.
    void TearDownNow();

    bool isExit = false; ///< Armed: its scene is up, and the next closed curtain takes it down.

private:
    /// The curtain has closed on the latest change.
    static void MaskComplete();

    /// The change's scene has loaded.
    void SceneLoaded();

    /// Runs a step of this entry. One that throws is logged; if the scene has not yet been asked
    /// for, the change goes on to it behind the curtain.
    void RunStep(const std::function<void()>& step);

    int entry = 0;             ///< The change that the latest entry began.
    bool isSceneAsked = false; ///< The latest entry has asked for its scene.
};

/// A state that has the curtain close while it loads.
class CurtainFirstState : public GameState {
protected:
    void LoadBehindCurtain(const Ids& ids, const std::string& tag);

private:
    void LoadComplete() final;
    void ChangeSceneAnimEnd();

    bool waitChangeSceneView = false; ///< There was nothing to load, so the curtain sets the pace.
};

} // namespace tarnwick
