/*
 * Flies cards, drops and particle effects to a point near a target node and gives them back once
 * they arrive. The manager gets an object from the object pool or from `ParticleManager`, keeps it
 * in `itemEffList` and calls `Launch` on its `ItemHarvestEffect`, which from then on moves itself
 * in each late update. On arrival the component takes the object off the list and returns it to
 * where it came from. The goal is computed once at launch, so a target that moves later is not
 * followed.
 */
#include "client/fx/rewards/item_harvest_manager.h"

#include "base/clock.h"
#include "client/core/geometry/nodes.h"
#include "client/fx/particles/particle_manager.h"
#include "client/scripting/facade/widget_looks.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<ItemHarvestEffect> registration;

const Vector3 burstSpeed{0, 0.5f, 0};
const Vector3 aboveTarget{0, 0.2f, 0};
constexpr int effectRenderQueue = 5800;
constexpr float effectStayTime = 0.5f;

// Holds references to the caller's sprite name and atlas, so it must not outlive the call that it
// is built for.
struct CardFace {
    int quality;
    const std::string& spriteName;
    const ItemHarvestManager::OptionalText& atlas;
    int value;
};

/// The paths, below `card`, of the widgets that show it.
struct CardLayout {
    const char* frame;
    const char* icon;
    const char* amount;
};

void Show(const CardFace& face, SceneObject& card, const CardLayout& layout) {
    if (const Ref<SceneObject> name = card.FindChild("name")) name->SetActive(false);
    // Quality 3 gives "image_propbg_03".
    card.FindComponent<SpriteWidget>(layout.frame)
        ->SetSpriteName(fmt::format("image_propbg_0{}", face.quality));
    card.FindComponent<Label>(layout.amount)->SetText(std::to_string(face.value));

    SpriteWidget& icon = *card.FindComponent<SpriteWidget>(layout.icon);
    // An atlas that is absent and one that is empty are treated alike: both fall back to
    // "CommonNew".
    if (face.atlas && !face.atlas->empty()) {
        LuaUtils::SetSpriteNameByPackageName(icon, "ItemIcon", face.atlas, face.spriteName);
    } else {
        LuaUtils::SetSpriteName(icon, "CommonNew", face.spriteName);
    }
}

} // namespace

// The component stays on its object and is used again, so this overwrites every field; a leftover
// `particle` would send a card to the wrong pool.
void ItemHarvestEffect::Launch(const Course& course, std::string poolName,
                               const std::shared_ptr<ParticleEntity>& effect) {
    GetNode().SetPosition(course.start);
    flight.emplace(burstSpeed, course.burstTime, course.homingAcceleration);
    target = course.goal;
    timeToStay = course.delayTime;
    pool = std::move(poolName);
    particle = effect;
}

void ItemHarvestEffect::OnLateUpdate() {
    if (!flight || !flight->Step(GetNode(), target)) return;
    // Without a stay the flight ends in the frame of its arrival. Otherwise each further frame
    // takes its time off: 0.5 s with frames of 0.2 s leaves 0.3, then 0.1, and ends on the third.
    if (timeToStay > 0 && (timeToStay -= Clock::Instance().DeltaTime()) > 0) return;

    // With no flight the update returns at once, so the object is not handed back a second time.
    flight.reset();
    ItemHarvestManager& manager = ItemHarvestManager::Instance();
    if (!particle) return manager.RemoveEffect(Owner(), pool);
    // An effect belongs to `ParticleManager`, so it is only taken off the list here, not put into
    // the object pool. The exchange leaves this component without a hold on the entity.
    manager.itemEffList.Forget(Owner());
    ParticleManager::Instance().Remove(std::exchange(particle, nullptr));
}

void ItemHarvestManager::Play(Node& target, Node& item, int quality, const std::string& spriteName,
                              const OptionalText& atlas, int value, std::string_view package,
                              const std::string& templateName) {
    const Ref<SceneObject> card = Launch(package, templateName, item.Position(), target);
    if (card)
        Show({quality, spriteName, atlas, value}, *card, {"cell", "cell/Sprite", "cell/cr/Label"});
}

void ItemHarvestManager::PlayChest(Node& target, Node& item, int quality,
                                   const std::string& spriteName, const OptionalText& atlas,
                                   int value) {
    const Ref<SceneObject> chest = Launch("UIActivity", "Activity_Chest", item.Position(), target);
    if (!chest) return;
    // Only the child "prop" becomes the card; its siblings under "Center" are hidden.
    for (const Ref<Node>& child : chest->GetNode().Find("Center")->CopyChildren()) {
        if (child->Name() == "prop") {
            Show({quality, spriteName, atlas, value}, child->Owner(), {"", "icon", "num"});
        } else {
            child->Owner().SetActive(false);
        }
    }
}

void ItemHarvestManager::PlayChest(Node& target, Vector3 start) {
    Launch("UIIdleBattle", "BattleDropUiItem", start, target);
}

void ItemHarvestManager::PlayEffect(const std::string& effectName, Node& target, Node& start,
                                    float offsety, float speed) {
    ParticleManager& effects = ParticleManager::Instance();
    const auto effect = effects.Add(effectName, effectName, ParticleEntity::untimed, start, false,
                                    true, nullptr, effectRenderQueue);
    // One that came later would hang at its start for good.
    if (!effect->obj) return effects.Remove(effect);

    // Listed by hand because it did not come through `Take`; this is what makes `FlightCount`
    // include effects.
    itemEffList.Add(*effect->obj);
    GameUtils::Reset(effect->transform, UIManager::Instance().GetLayer(UILayer::Tip));
    // No burst, so homing starts at once, and `speed` is used as the acceleration. With an
    // `offsety` of 0.5 the goal is 0.3 below the target.
    const ItemHarvestEffect::Course course{start.Position(),
                                           target.Position() + aboveTarget - Axis::up * offsety, 0,
                                           speed, effectStayTime};
    effect->obj->GetOrAddComponent<ItemHarvestEffect>()->Launch(course, effect->obj->Name(),
                                                                effect);
}

Ref<SceneObject> ItemHarvestManager::Launch(std::string_view package, const std::string& name,
                                            Vector3 start, Node& target) {
    const Ref<SceneObject> object =
        itemEffList.Take(package, name, UIManager::Instance().GetLayer(UILayer::Tip));
    // The defaults of `Course` apply: a burst of 0.5 s that lifts the object by roughly 0.125,
    // homing from 0.4 s on, and no stay at the goal.
    if (object)
        object->GetOrAddComponent<ItemHarvestEffect>()->Launch(
            {start, target.Position() + aboveTarget}, name);
    return object;
}

} // namespace tarnwick
