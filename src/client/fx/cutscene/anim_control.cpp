/*
 * Runs the opening story as a chain of camera shots, and shows the scrolling preface. When a shot
 * ends, either the next one starts or a group of dialog lines opens; from there
 * `MsgCMD::DialogComplete` moves the story on, line by line and then to the next shot. Both paths
 * meet in `SetCurrentId`, which replaces the one pending timer. That timer calls back into the
 * object, so `Dispose` has to remove it before the object goes.
 */
#include "client/fx/cutscene/anim_control.h"

#include "client/core/msg_cmd.h"
#include "client/core/timer_manager.h"
#include "client/core/utils/log.h"
#include "client/resources/language/language_id.h"
#include "client/resources/language/language_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/scene_object.h"
#include "widgets/text/label.h"
#include "widgets/tweens/value_tweens.h"

namespace tarnwick {

namespace {

// Five lines follow shot 3, two follow shot 4 and two follow shot 6; shots 1, 2 and 5 run straight
// on.
constexpr int shotsBeforeDialog[] = {3, 4, 6};
constexpr float minShotSeconds = 0.01f;

std::string ShotName(int id) {
    return fmt::format("Camera{}", id);
}

Ref<SceneObject> FindInTree(Node& root, std::string_view name) {
    Ref<SceneObject> found;
    root.ForEachInTree([&](Node& node) {
        if (!found && node.Name() == name) found = node.Owner();
    });
    return found;
}

} // namespace

AnimControl::AnimControl(Node& root) {
    Node& miniMap = *root.Find("MiniMap");
    Node& home = *root.Find("Home");
    anim1 = miniMap.Owner().GetComponent<ClipPlayer>();
    anim2 = home.Owner().GetComponent<ClipPlayer>();
    dragonAnim = FindInTree(home, "Dragon_yanbi")->GetComponent<Animator>();
    for (int id = firstAnimId; id <= maxAnimId; ++id) {
        cameraGoList.push_back(FindInTree(id == firstAnimId ? miniMap : home, ShotName(id)));
    }
    Message::Instance().Add(MsgCMD::DialogComplete, *this);
    SetCurrentId(firstAnimId);
}

void AnimControl::SetCurrentId(int id) {
    currentId = id;
    // Goes before the new shot starts, or after a jump the old timer would end that shot too
    // early.
    TimerManager::Instance().Remove(timeId);
    for (const Ref<SceneObject>& camera : cameraGoList) {
        if (camera) camera->SetActive(camera->Name() == ShotName(id));
    }
    PlayCameraAnimation();
    if (id == 4 || id == 5) dragonAnim->SetBool(fmt::format("c{}", id), true);
}

void AnimControl::PlayCameraAnimation() {
    // The last shot plays no clip: its camera is on by now, and its dialog opens at once.
    if (currentId >= maxAnimId) return AnimComplete();
    ClipPlayer& player = *(currentId == firstAnimId ? anim1 : anim2);
    player.CrossFade(ShotName(currentId));
    // A shot without a state still gets a timer, of 0.01 seconds, so the story does not stop
    // there.
    const ClipPlayer::State* shot = player.FindState(ShotName(currentId));
    timeId =
        TimerManager::Instance().Add([this](int) { AnimComplete(); },
                                     std::max(shot ? shot->Length() : 0, minShotSeconds), 1, false);
}

void AnimControl::AnimComplete() {
    if (currentId > maxAnimId) return GameUtils::LogError("超了");
    std::ranges::count(shotsBeforeDialog, currentId) > 0 ? SetDialog()
                                                         : SetCurrentId(currentId + 1);
}

void AnimControl::SetDialog() {
    if (dialogs.empty()) return;
    // Cuts the last character, so "story1_1" gives "story1_", which fits line numbers of one
    // digit. The view outlives the pop because it points into a string literal.
    currentDialog = dialogs.front().substr(0, dialogs.front().size() - 1);
    dialogs.pop_front();
}

void AnimControl::RecvMsg(int, const Args&) {
    if (currentDialog.empty()) return;
    if (dialogs.empty()) return GameUtils::Log("跳转场景");
    // With "story1_" current, "story1_2" at the front continues the group, while "story2_1" ends
    // it and starts shot 4.
    dialogs.front().starts_with(currentDialog) ? SetDialog() : SetCurrentId(currentId + 1);
}

void AnimControl::Dispose() {
    TimerManager::Instance().Remove(timeId);
    Message::Instance().Remove(MsgCMD::DialogComplete, *this);
    anim1 = anim2 = nullptr;
    dragonAnim = nullptr;
    cameraGoList.clear();
}

StartAnimUI::StartAnimUI() {
    const auto original =
        AssetLibrary::Instance().LoadBuiltin<SceneObject>("Prefabs/UI/StartAnimUI");
    if (!original) return;
    go = SceneObject::Instantiate(*original, UIManager::Instance().GetLayer(UILayer::Default));

    SceneObject& text = *go->FindChild("Panel/Anim");
    TweenPosition& scroll = *text.GetComponent<TweenPosition>();
    scroll.onFinished.Set([screen = go] { screen->Destroy(); });
    scroll.Replay();
    const std::string preface = LanguageManager::Instance().GetLanguage(LanguageId::Preface, true);
    text.GetComponent<Label>()->SetText(ReplaceAll(preface, "<br>", "\n"));
}

void StartAnimUI::Dispose() {
    // Empties `go` first, so a second call, such as the destructor's, finds nothing to destroy.
    if (const Ref<SceneObject> screen = std::exchange(go, nullptr)) screen->Destroy();
}

} // namespace tarnwick
