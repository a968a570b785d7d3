#include "client/scene/states/change_scene_manager.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/type_name.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/core/utils/log.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/object/object_type.h"
#include "engine/scene/scene_loader.h"

namespace tarnwick {

namespace {

const Registration<ChangeSceneManager> registration;

bool IsCurtainShown() {
    return UIManager::Instance().IsShow(WindowName::ChangeSceneView);
}

void CallOnce(ChangeSceneManager::CallBack& slot) {
    if (const auto callBack = std::exchange(slot, nullptr)) Guarded(callBack);
}

} // namespace

int ChangeSceneManager::StartChange() {
    ++steps;
    StopLoad();
    isPending = false;
    maskCallBack = loadSceneCallBack = nullptr;
    return ++latestChange;
}

void ChangeSceneManager::ChangeScene(std::string name, CallBack onMask, CallBack onLoad) {
    ++steps;
    // A load that this change overtakes must not report its scene as the new one.
    StopLoad();
    Clock::Instance().SetTimeScale(1);
    sceneName = std::move(name);
    maskCallBack = std::move(onMask);
    loadSceneCallBack = std::move(onLoad);
    isChange = isPending = true;
    curtainChange = latestChange;
    // A curtain that is still closing, or opening on an earlier change, is closed first.
    if (IsCurtainShown() && isCurtainClosed) return MaskAniCallBack();
    PlayCurtain([manager = Ref<ChangeSceneManager>(*this)] {
        if (manager) manager->MaskAniCallBack();
    });
}

void ChangeSceneManager::PlayCurtain(CallBack onEnd) {
    if (const auto manager = Instance()) manager->curtainChange = manager->latestChange;
    UIManager::Instance().Show(WindowName::ChangeSceneView);
    Message::Instance().Send(MsgCMD::ChangeSceneAnimation, onEnd ? Args{std::move(onEnd)} : Args{});
}

void ChangeSceneManager::MaskAniCallBack() {
    if (!std::exchange(isPending, false)) return;
    // The teardown may run scripts that begin the next change, which then takes over.
    const int step = steps;
    CallOnce(maskCallBack);
    if (step == steps) loading = StartRoutine(LoadScene());
}

void ChangeSceneManager::CurtainHidden() {
    isCurtainClosed = false;
    if (curtainChange == latestChange) isChange = false;
}

void ChangeSceneManager::StopLoad() {
    loading.Stop();
}

Routine ChangeSceneManager::LoadScene() {
    // Across frames, as the engine's own load. The scene's state hears of its scene in the step
    // that puts it up, so that no change can begin in between and find a scene up that no state
    // would take down.
    co_await NextFrame();
    co_await NextFrame();
    SceneLoader::Instance().Load(sceneName);
    GameUtils::LogWarning(fmt::format("MsgCMD.ChangeSceneAnimation {}",
                                      EnumMembers<eChangeAnim>()[static_cast<int>(animType)].name));
    const int step = steps;
    CallOnce(loadSceneCallBack);
    if (step != steps) co_return; // The new scene's scripts have begun another change.
    if (IsCurtainShown()) {
        animType = eChangeAnim::EndMask;
        Message::Instance().Send(MsgCMD::ChangeSceneAnimation);
    } else {
        isChange = false;
    }
}

} // namespace tarnwick
