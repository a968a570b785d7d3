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

void ChangeSceneManager::ChangeScene(std::string name, CallBack onMask, CallBack onLoad) {
    // A load that this change overtakes must not report its scene as the new one.
    loading.Stop();
    Clock::Instance().SetTimeScale(1);
    sceneName = std::move(name);
    maskCallBack = std::move(onMask);
    loadSceneCallBack = std::move(onLoad);
    isChange = true;
    IsCurtainShown() ? MaskAniCallBack() : PlayCurtain([this] { MaskAniCallBack(); });
}

void ChangeSceneManager::PlayCurtain(CallBack onEnd) {
    UIManager::Instance().Show(WindowName::ChangeSceneView);
    Message::Instance().Send(MsgCMD::ChangeSceneAnimation, onEnd ? Args{std::move(onEnd)} : Args{});
}

void ChangeSceneManager::MaskAniCallBack() {
    CallOnce(maskCallBack);
    loading = StartRoutine(LoadScene());
}

Routine ChangeSceneManager::LoadScene() {
    co_await WaitUntil(SceneLoader::Instance().LoadAcrossFrames(sceneName));
    GameUtils::LogWarning(fmt::format("MsgCMD.ChangeSceneAnimation {}",
                                      EnumMembers<eChangeAnim>()[static_cast<int>(animType)].name));
    CallOnce(loadSceneCallBack);
    if (IsCurtainShown()) {
        animType = eChangeAnim::EndMask;
        Message::Instance().Send(MsgCMD::ChangeSceneAnimation);
    } else {
        isChange = false;
    }
}

} // namespace tarnwick
