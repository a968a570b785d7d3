#pragma once

#include "base/single.h"
#include "base/text.h"
#include "client/fx/rewards/homing_flight.h"
#include "client/fx/rewards/reward_list.h"
#include "engine/scene/component.h"

namespace tarnwick {

class ResourceHarvestTip;

/// One icon on its way to the counter of its resource.
class ResourceHarvestEffect final : public Component {
public:
    /// `start` is a point of the interface's world.
    void Launch(std::string_view type, Vector3 start, const Ref<Node>& counter);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Node> target;
    std::optional<HomingFlight> flight;
};

/// Shows where collected resources go: a tip over the building, and icons that fly to their
/// counter. A resource without a counter gets no icons.
class ResourceHarvestManager : public Single<ResourceHarvestManager> {
public:
    static inline const Vector3 buildingTop{0, 2, 0};

    void Init() {}
    void AddTarget(const std::string& type, SceneObject& targetGo);

    /// A full `limit` makes 15 icons, and they go with the square root of the amount.
    void Play(const std::string& type, Node& building, int value, int limit, bool donate,
              bool isDouble);

    /// Up to five icons from a point of the interface.
    void PlayGetProperty(const std::string& type, Vector3 start, int showIndex);

    /// Shows the tip at the resource's anchor, or adds to the one that is showing there.
    void CheckUITip(const std::string& type, int value, bool isDouble);
    void PlaySound(std::string_view /*type*/, int /*showIndex*/) {}

    // Each goes back to the pool.
    void RemoveResTip(SceneObject& tip);
    void RemoveEffect(SceneObject& icon);
    void RemoveDonteTip(SceneObject& tip);
    void Clear();

    StringMap<Ref<Node>> resTFDic; ///< The anchors of `CheckUITip`.

    /// Coins in flight.
    std::size_t IconCount() const { return resEffList.Count(); }

    /// No tip and no coin is on the screen: the last of them is back in its pool.
    bool IsStill() const { return resList.Count() == 0 && resEffList.Count() == 0; }

private:
    void LaunchIcons(const std::string& type, int count, std::string_view package,
                     const Ref<Node>& parent, Vector3 start);

    /// When the last tip or coin on the screen has gone, asks for the memory their frames took.
    void AskForTrimOnceStill();

    StringMap<Ref<Node>> resTargetTFDic;
    StringMap<Ref<ResourceHarvestTip>> resDic;
    RewardList resList;
    RewardList resEffList;
    RewardList donateList;
};

} // namespace tarnwick
