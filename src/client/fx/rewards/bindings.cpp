#include "client/fx/rewards/bindings.h"

#include "binding/binder/binder.h"
#include "client/fx/rewards/fly_effect_manager.h"
#include "client/fx/rewards/item_harvest_manager.h"
#include "client/fx/rewards/resource_harvest_manager.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

void BindRewards(Binder& binder) {
    binder.Class<ResourceHarvestManager>("ResourceHarvestManager")
        .Doc("Flies collected resources from the castle to their counters.")
        .Instance()
        .Constructor<>()
        .Method<&ResourceHarvestManager::Init>("Init")
        .Method<&ResourceHarvestManager::AddTarget>("AddTarget")
        .Method<&ResourceHarvestManager::Play>(
            "Play", "the resource, the building, the amount and the most it holds, whether it was "
                    "given, and whether it counts double")
        .Method<&ResourceHarvestManager::PlayGetProperty>("PlayGetProperty")
        .Method<&ResourceHarvestManager::Clear>("Clear");

    using Items = ItemHarvestManager;
    using PlayCard =
        void (Items::*)(Node&, Node&, int, const std::string&, const Items::OptionalText&, int);
    using PlayDrop = void (Items::*)(Node&, Vector3);
    binder.Class<Items>("ItemHarvestManager")
        .Doc("Flies collected items and chests to their counters.")
        .Instance()
        .Constructor<>()
        .Method<static_cast<PlayCard>(&Items::PlayChest)>("PlayChest")
        .Method<static_cast<PlayDrop>(&Items::PlayChest)>("PlayChest")
        .Method<&Items::Play>("Play", "the counter, the card, its quality, sprite and atlas, the "
                                      "amount, and the bundle and template of the card that flies")
        .Method<&Items::PlayEffect>("PlayEffect")
        .Method<&Items::RemoveEffect>("RemoveEffect");

    binder.Static("FlyEffectType")
        .Doc("The kinds of reward that fly to their counters.")
        .Constant("Exp", FlyEffectType::Exp)
        .Constant("FightPower", FlyEffectType::FightPower)
        .Constant("RankDamond", FlyEffectType::RankDamond)
        .Constant("PrayProperty", FlyEffectType::PrayProperty);

    binder.Class<FlyEffectManager>("FlyEffectManager")
        .Doc("Flies reward icons from where they were won to their counters.")
        .Instance()
        .Method<&FlyEffectManager::RegData>("RegData")
        .Method<&FlyEffectManager::PlayPos>("PlayPos")
        .Method<&FlyEffectManager::PlayXYZ>("PlayXYZ", "the kind, from a point of the scene")
        .Method<&FlyEffectManager::PlayTF>(
            "PlayTF", "the kind, from an object of the interface, in that many steps")
        .Method<&FlyEffectManager::Clear>("Clear");
}

} // namespace tarnwick
