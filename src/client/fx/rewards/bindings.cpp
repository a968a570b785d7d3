/*
 * Makes the reward flights available to the scripts: three managers, and the constants that name
 * the kinds of flight. Each manager is registered with its instance access, its methods and a
 * short text for each entry. The C++ methods are template arguments, so a renamed or missing one
 * stops the build, whereas a changed string is noticed only by the scripts that use it.
 */
#include "client/fx/rewards/bindings.h"

#include "binding/binder/binder.h"
#include "client/fx/rewards/fly_effect_manager.h"
#include "client/fx/rewards/item_harvest_manager.h"
#include "client/fx/rewards/resource_harvest_manager.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

// The quoted names are the interface to the scripts and need not follow the C++ names. Change one
// only together with the scripts that call it.
void BindRewards(Binder& binder) {
    // AddTarget belongs before Play and PlayGetProperty, since a resource without a counter gets
    // no icons.
    binder.Class<ResourceHarvestManager>("ResourceHarvestManager")
        .Doc("Flies collected resources from the castle to their counters.")
        .Instance()
        .Constructor<>()
        .Method<&ResourceHarvestManager::Init>("Init", "does nothing")
        .Method<&ResourceHarvestManager::AddTarget>(
            "AddTarget", "the counter of that resource; one without a counter gets no icons")
        .Method<&ResourceHarvestManager::Play>(
            "Play", "the resource, the building, the amount and the most it holds, whether it was "
                    "given, and whether it counts double")
        .Method<&ResourceHarvestManager::PlayGetProperty>(
            "PlayGetProperty",
            "the resource, a point of the interface, and how many icons, up to five")
        .Method<&ResourceHarvestManager::Clear>("Clear", "ends every flight and tip");

    using Items = ItemHarvestManager;
    using PlayCard =
        void (Items::*)(Node&, Node&, int, const std::string&, const Items::OptionalText&, int);
    using PlayDrop = void (Items::*)(Node&, Vector3);
    // PlayChest has two overloads, so its bare address would be ambiguous. The casts to the
    // aliases above pick one each, and both go under the same script name, with the text of the
    // first covering the two. If a parameter of either overload changes, its alias must change
    // with it.
    binder.Class<Items>("ItemHarvestManager")
        .Doc("Flies collected items and chests to their counters.")
        .Instance()
        .Constructor<>()
        .Method<static_cast<PlayCard>(&Items::PlayChest)>(
            "PlayChest", "the counter, the card, its quality, sprite and atlas, and the amount; or "
                         "the counter and a point of the scene for a battle's drop")
        .Method<static_cast<PlayDrop>(&Items::PlayChest)>("PlayChest")
        .Method<&Items::Play>("Play", "the counter, the card, its quality, sprite and atlas, the "
                                      "amount, and the bundle and template of the card that flies")
        .Method<&Items::PlayEffect>("PlayEffect",
                                    "the effect, its target and start, how far below the target it "
                                    "ends, and its speed; nothing while its bundle is not loaded")
        .Method<&Items::RemoveEffect>("RemoveEffect",
                                      "gives a card or effect back to the pool of that name");

    // The values come from the C++ constants, so the kind that a script passes is the key under
    // which RegData files the counter and the effect. The spelling RankDamond is part of the
    // script interface.
    binder.Static("FlyEffectType")
        .Doc("The kinds of reward that fly to their counters.")
        .Constant("Exp", FlyEffectType::Exp)
        .Constant("FightPower", FlyEffectType::FightPower)
        .Constant("RankDamond", FlyEffectType::RankDamond)
        .Constant("PrayProperty", FlyEffectType::PrayProperty);

    // No constructor is bound here, unlike for the two managers above, so scripts go through the
    // instance. Update and Dispose are not bound either. RegData has to come before a flight of
    // its kind, because without a counter nothing flies.
    binder.Class<FlyEffectManager>("FlyEffectManager")
        .Doc("Flies reward icons from where they were won to their counters.")
        .Instance()
        .Method<&FlyEffectManager::RegData>(
            "RegData",
            "the kind, its counter, and its effect; without one it keeps the effect that it has")
        .Method<&FlyEffectManager::PlayPos>(
            "PlayPos",
            "the kind, from a point of the scene; the call gets the node that flew, or nil")
        .Method<&FlyEffectManager::PlayXYZ>("PlayXYZ", "the kind, from a point of the scene")
        .Method<&FlyEffectManager::PlayTF>(
            "PlayTF", "the kind, from an object of the interface, in that many steps")
        .Method<&FlyEffectManager::Clear>("Clear", "ends every flight");
}

} // namespace tarnwick
