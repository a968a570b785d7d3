#pragma once

#include "base/single.h"
#include "client/fx/rewards/homing_flight.h"
#include "client/fx/rewards/reward_list.h"
#include "engine/scene/component.h"

namespace tarnwick {

class ParticleEntity;

/// A card, a drop or an effect on its way to a point of the interface.
class ItemHarvestEffect final : public Component {
public:
    struct Course {
        Vector3 start;
        Vector3 goal;
        float burstTime = 0.5f;
        float homingAcceleration = 32;
        float delayTime = 0; ///< How long it stays at the goal.
    };

    /// At the end its object goes back to the object pool as `poolName`, or, if it is the instance
    /// of `effect`, to the pool of effects.
    void Launch(const Course& course, std::string poolName,
                const std::shared_ptr<ParticleEntity>& effect = nullptr);

private:
    void OnLateUpdate() override;

    std::optional<HomingFlight> flight;
    Vector3 target;
    float timeToStay = 0;
    std::string pool;
    std::shared_ptr<ParticleEntity> particle;
};

/// Flies what the player has gained to where it is kept, on the layer of tips.
class ItemHarvestManager : public Single<ItemHarvestManager> {
public:
    using OptionalText = std::optional<std::string>;

    /// An item's card. Its sprite is in `atlas` of the bundle "ItemIcon", or else in "CommonNew".
    void Play(Node& target, Node& item, int quality, const std::string& spriteName,
              const OptionalText& atlas, int value, std::string_view package,
              const std::string& templateName);

    /// A chest's card.
    void PlayChest(Node& target, Node& item, int quality, const std::string& spriteName,
                   const OptionalText& atlas, int value);

    /// A battle's drop.
    void PlayChest(Node& target, Vector3 start);

    /// Does nothing while the effect's bundle is not loaded.
    void PlayEffect(const std::string& effectName, Node& target, Node& start, float offsety,
                    float speed);

    void RemoveEffect(SceneObject& object, const std::string& poolName) {
        itemEffList.Return(object, poolName);
    }

    /// Cards, drops and effects in flight.
    std::size_t FlightCount() const { return itemEffList.Count(); }

private:
    friend class ItemHarvestEffect;

    /// Empty when there is no such template.
    Ref<SceneObject> Launch(std::string_view package, const std::string& name, Vector3 start,
                            Node& target);

    RewardList itemEffList;
};

} // namespace tarnwick
