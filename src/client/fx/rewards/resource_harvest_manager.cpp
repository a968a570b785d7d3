/*
 * Shows a collection as a rising tip and a swarm of icons whose number grows with the amount.
 * `Play` and `PlayGetProperty` launch icons through `LaunchIcons`, which needs a counter
 * registered with `AddTarget` beforehand; each icon then steers itself and calls `RemoveEffect`
 * when it arrives. `CheckUITip` needs an anchor in `resTFDic` and remembers one tip for each
 * resource in `resDic`. Returning a tip or icon may leave both lists empty, and then a memory trim
 * is asked for.
 */
#include "client/fx/rewards/resource_harvest_manager.h"

#include "base/random.h"
#include "client/fx/rewards/harvest_tips.h"
#include "client/ui/helper/ui_geometry.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/loop/idle_trim.h"
#include "engine/scene/scene_object.h"
#include "widgets/sprites/atlas_animation.h"
#include "widgets/sprites/sprite_widget.h"

namespace tarnwick {

namespace {

const Registration<ResourceHarvestEffect> registration;

constexpr const char* tipName = "ResourceHarvestTip";
constexpr const char* iconName = "ResourceHarvestEffect";
constexpr const char* donationName = "ResourceHarvestDonteTip";
constexpr std::string_view doubledColor = "FFCB17";

constexpr std::pair<std::string_view, const char*> iconSprites[] = {
    {"food", "item_01"}, {"wood", "item_02"}, {"silver", "item_03"},
    {"ore", "item_04"},  {"coal", "item_05"}, {"electricity", "item_06"}};
constexpr float iconSide = 110;
constexpr int iconFrameRate = 22;
constexpr float burstTime = 0.4f;
constexpr float homingAcceleration = 32;

constexpr int iconsAtLimit = 15;
constexpr int maxIcons = 256;
constexpr int maxPropertyIcons = 5;

const char* SpriteOf(std::string_view type) {
    for (const auto& [name, sprite] : iconSprites) {
        if (name == type) return sprite;
    }
    // Any type that is not in the table, not just gold, gets this sprite.
    return "Gold";
}

// The count is 15 times the root of `value / limit`: 400 of 10000 gives 3, a full limit 15, four
// times the limit 30. The product is taken in double, so a large amount cannot overflow an int. A
// limit of 0 or less would spoil the division and gives one icon, as an amount of 0 does.
int CountIcons(int value, int limit) {
    if (limit <= 0) return 1;
    return std::clamp(TruncateToInt(std::sqrt(double{iconsAtLimit * iconsAtLimit} * value / limit)),
                      1, maxIcons);
}

} // namespace

void ResourceHarvestEffect::Launch(std::string_view type, Vector3 start, const Ref<Node>& counter) {
    GetNode().SetPosition(start);
    SpriteWidget& sprite = *Owner().GetComponent<SpriteWidget>();
    sprite.SetSpriteName(SpriteOf(type));
    sprite.SetSize(Vector2(iconSide));
    target = counter;

    // A random direction and speed spread icons that start at the same point. An angle of 90
    // degrees at speed 0.5 bursts straight up, and homing begins after 0.32 s.
    const float angle = glm::radians<float>(Random::Instance().Integer(0, 359));
    const float speed = Random::Instance().Range(0.23f, 0.6f);
    flight.emplace(Vector3(std::cos(angle), std::sin(angle), 0) * speed, burstTime,
                   homingAcceleration);
}

void ResourceHarvestEffect::OnCreate() {
    // The animation is optional in the template; an icon without one just stays a still sprite.
    if (const auto animation = Owner().GetComponent<AtlasAnimation>())
        animation->framesPerSecond = iconFrameRate;
}

void ResourceHarvestEffect::OnLateUpdate() {
    // The counter's position is read anew each frame, so the icon follows one that moves. If the
    // counter is gone, the icon is returned at once instead of hanging on the screen.
    if (!flight || (target && !flight->Step(GetNode(), target->Position()))) return;
    flight.reset();
    ResourceHarvestManager::Instance().RemoveEffect(Owner());
}

void ResourceHarvestManager::AddTarget(const std::string& type, SceneObject& targetGo) {
    // Registering a type again replaces its counter; icons already in flight keep the old one.
    resTargetTFDic[type] = targetGo.GetNode();
}

void ResourceHarvestManager::Play(const std::string& type, Node& building, int value, int limit,
                                  bool, bool isDouble) {
    const Ref<Node> layer = UIManager::Instance().GetLayer(UILayer::Default);
    if (const Ref<SceneObject> tip = resList.Take("MainUI", tipName, layer)) {
        tip->GetOrAddComponent<ResourceHarvestTip>()->SetData(value, building, isDouble,
                                                              doubledColor, false);
    }
    LaunchIcons(type, CountIcons(value, limit), "MainUI", layer,
                GameUtils::World2UIPosition(building.Position() + buildingTop));
}

void ResourceHarvestManager::PlayGetProperty(const std::string& type, Vector3 start,
                                             int showIndex) {
    // A `showIndex` of 8 launches five icons, 3 launches three, and 0 or less none.
    LaunchIcons(type, std::min(showIndex, maxPropertyIcons), "View",
                UIManager::Instance().GetLayer(UILayer::Tip), start);
}

void ResourceHarvestManager::LaunchIcons(const std::string& type, int count,
                                         std::string_view package, const Ref<Node>& parent,
                                         Vector3 start) {
    // The lookup yields an empty reference for a type that was never registered, and the loop then
    // takes nothing from the pool.
    const Ref<Node> counter = resTargetTFDic[type];
    for (int i = 0; counter && i < count; ++i) {
        const Ref<SceneObject> icon = resEffList.Take(package, iconName, parent);
        if (icon) icon->GetOrAddComponent<ResourceHarvestEffect>()->Launch(type, start, counter);
    }
}

void ResourceHarvestManager::CheckUITip(const std::string& type, int value, bool isDouble) {
    const Ref<Node> anchor = resTFDic[type];
    if (!anchor) return;
    // A reference to the map's slot, so the assignment below also stores the new tip for the next
    // call.
    Ref<ResourceHarvestTip>& tip = resDic[type];
    if (!tip) {
        const Ref<SceneObject> object = resList.Take("MainUI", tipName, anchor);
        if (!object) return;
        tip = object->GetOrAddComponent<ResourceHarvestTip>();
    } else {
        // If +30 is still showing and 20 arrives, the tip restarts with +50. After it has ended
        // `Value()` is 0 and it shows +20.
        value += tip->Value();
    }
    tip->SetData(value, anchor, isDouble, doubledColor, true);
}

void ResourceHarvestManager::RemoveResTip(SceneObject& tip) {
    // The return has to come first: `IsStill` counts this tip until it has left the list.
    resList.Return(tip, tipName);
    AskForTrimOnceStill();
}

void ResourceHarvestManager::RemoveEffect(SceneObject& icon) {
    resEffList.Return(icon, iconName);
    AskForTrimOnceStill();
}

void ResourceHarvestManager::AskForTrimOnceStill() {
    // The tips and coins themselves stay parked for the next collection; what their frames needed
    // besides is free now.
    if (IsStill()) IdleTrim::Instance().Ask();
}

void ResourceHarvestManager::RemoveDonteTip(SceneObject& tip) {
    donateList.Return(tip, donationName);
}

void ResourceHarvestManager::Clear() {
    // These tips are about to go back to the pool; a kept entry would let `CheckUITip` write to a
    // parked one. Registered counters and anchors stay.
    resDic.clear();
    resList.ReturnAll(tipName);
    resEffList.ReturnAll(iconName);
    donateList.ReturnAll(donationName);
}

} // namespace tarnwick
