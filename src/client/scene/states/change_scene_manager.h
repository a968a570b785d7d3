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
class ChangeSceneManager final : public Component {
public:
    using CallBack = std::function<void()>;

    /// Empty until the boot object has added it.
    static Ref<ChangeSceneManager> Instance() { return Newest<ChangeSceneManager>(); }

    /// Plays `animType` unless the curtain is shown already. An error in a callback is logged, and
    /// the change goes on, so that the curtain always opens again.
    void ChangeScene(std::string sceneName, CallBack maskCallBack, CallBack loadSceneCallBack);

    /// Shows the curtain and has it play `animType`.
    static void PlayCurtain(CallBack onEnd);

    /// The curtain has closed.
    void MaskAniCallBack();

    bool isChange = false; ///< Until the curtain hides, or without one until the scene has loaded.
    eChangeAnim animType = eChangeAnim::None;

private:
    void OnCreate() override { Newest<ChangeSceneManager>() = *this; }
    Routine LoadScene();

    std::string sceneName;
    CallBack maskCallBack;
    CallBack loadSceneCallBack;
    RoutineHandle loading;
};

} // namespace tarnwick
