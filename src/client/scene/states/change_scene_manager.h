#pragma once

#include <functional>
#include <string>

#include "client/core/newest.h"
#include "engine/loop/routine.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// What the curtain does next.
enum class eChangeAnim {
    None,      ///< Counts as closed at once, and hides.
    Mask,      ///< Is closed at once.
    BeginMask, ///< Closes.
    EndMask,   ///< Opens, and hides.
};

/// Changes the engine's scene behind the curtain, "ChangeSceneView". The boot object carries it,
/// and the scene loads in its routine.
///
/// Changes may overlap: the latest wins. A change that a later one overtakes loads no scene, runs
/// none of its callbacks and leaves the curtain closed for the one that follows.
class ChangeSceneManager final : public Component {
public:
    using CallBack = std::function<void()>;

    /// Empty until the boot object has added it.
    static Ref<ChangeSceneManager> Instance() { return Newest<ChangeSceneManager>(); }

    /// A scene state is entered: what an earlier change has yet to do is dropped. Gives the new
    /// change's number.
    int StartChange();

    /// Whether no change has started since that one.
    bool IsLatest(int change) const { return change == latestChange; }

    /// Plays `animType` unless the curtain is closed already, and waits for it to close. An error
    /// in a callback is logged, and the change goes on, so that the curtain always opens again.
    void ChangeScene(std::string sceneName, CallBack maskCallBack, CallBack loadSceneCallBack);

    /// Shows the curtain and has it play `animType`.
    static void PlayCurtain(CallBack onEnd);

    /// The curtain has closed. Only the first call for a change does anything.
    void MaskAniCallBack();

    /// The curtain has gone. That ends the change that last played it, unless a later one has
    /// begun meanwhile.
    void CurtainHidden();

    /// A change waits for the curtain to close, or its scene to load.
    bool IsLoadingScene() const { return isPending || loading.IsRunning(); }

    bool isChange = false; ///< Until the curtain hides, or without one until the scene has loaded.
    eChangeAnim animType = eChangeAnim::None;
    bool isCurtainClosed = false; ///< The curtain's bars rest closed; the curtain writes it.

private:
    void OnCreate() override { Newest<ChangeSceneManager>() = *this; }
    void StopLoad();
    Routine LoadScene();

    std::string sceneName;
    CallBack maskCallBack;
    CallBack loadSceneCallBack;
    bool isPending = false; ///< `ChangeScene` has stored a change that waits for the curtain.
    int latestChange = 0;   ///< Counts the entries.
    int curtainChange = 0;  ///< The change that last played the curtain.
    int steps = 0;          ///< Counts the entries and the calls of `ChangeScene`.
    RoutineHandle loading;
};

} // namespace tarnwick
