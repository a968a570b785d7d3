/*
 * Fills a tip with an amount and plays it until its alpha tween finishes. A `SetData` builds the
 * text and passes it to `Start`, which replays the tweens; `OnLateUpdate` then holds the tip over
 * its node, if it has one. The finished tween calls `OnEnd`, where the subclass decides whether
 * the object goes back through `ResourceHarvestManager`.
 */
#include "client/fx/rewards/harvest_tips.h"

#include "client/core/global.h"
#include "client/fx/rewards/resource_harvest_manager.h"
#include "client/ui/helper/ui_geometry.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "widgets/text/label.h"
#include "widgets/tweens/value_tweens.h"

namespace tarnwick {

namespace {

const Registration<ResourceHarvestTip> tipRegistration;
const Registration<ResourceHarvestDonteTip> donationRegistration;

constexpr std::string_view plainColor = "76F74E";
constexpr int fontSize = 40;
constexpr int interfaceDepth = 10;
constexpr int sceneDepth = 11;

} // namespace

Label& RisingTip::Start(const std::string& text, const Ref<Node>& followed, Vector3 offset) {
    target = followed;
    lift = offset;
    Label& label = *Owner().FindComponent<Label>("Label");
    label.SetText(text);

    Owner().GetComponent<TweenAlpha>()->onFinished.Set(
        [self = Ref<RisingTip>(*this)] { self->OnEnd(); });
    // A tip that is used again has tweens that already ran to their end, so those of both the
    // object and its label must start over.
    for (SceneObject* object : {&Owner(), &label.Owner()}) {
        for (const Ref<Tween>& tween : object->GetComponents<Tween>()) tween->Replay();
    }
    return label;
}

void RisingTip::OnLateUpdate() {
    // A tip without a node stays where its parent puts it. Without a main camera there is nothing
    // to project with, so the frame is skipped.
    if (!target || !Global::Instance().MainCamera()) return;
    GetNode().SetPosition(GameUtils::World2UIPosition(target->Position() + lift));
}

void ResourceHarvestTip::SetData(int value, const Ref<Node>& building, bool isDouble,
                                 std::string_view color, bool inInterface) {
    resValue = value;
    isUI = inInterface;
    // An amount of 50 that is not doubled becomes "[76F74E]+50[-]"; `color` counts only for a
    // doubled one.
    const std::string text = fmt::format("[{}]+{}[-]", isDouble ? color : plainColor, value);
    Label& label = Start(text, isUI ? nullptr : building, ResourceHarvestManager::buildingTop);
    label.SetDepth(isUI ? interfaceDepth : sceneDepth);
    label.SetFontSize(fontSize);
}

void ResourceHarvestTip::OnEnd() {
    // `CheckUITip` adds `Value()` to the next amount, so a finished tip must count as 0 or old
    // gains would show again.
    resValue = 0;
    if (!isUI) ResourceHarvestManager::Instance().RemoveResTip(Owner());
}

void ResourceHarvestDonteTip::SetData(int value, const Ref<Node>& building) {
    Start(fmt::format("+{}", value), building, {});
}

void ResourceHarvestDonteTip::OnEnd() {
    ResourceHarvestManager::Instance().RemoveDonteTip(Owner());
}

} // namespace tarnwick
