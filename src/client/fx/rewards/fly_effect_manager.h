#pragma once

#include <functional>
#include <map>
#include <memory>

#include "base/maths.h"
#include "base/single.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Node;
class ParticleEntity;

/// The scripts use the same numbers.
namespace FlyEffectType {
inline constexpr int Exp = 1;
inline constexpr int FightPower = 2;
inline constexpr int RankDamond = 3;
inline constexpr int PrayProperty = 4;
} // namespace FlyEffectType

/// One flight along a curve, a step each frame, to wherever its target is by then.
struct FlyEffect {
    /// Called once with the node that flew, which is empty if that is gone, however the flight
    /// ends.
    using CallBack = std::function<void(const Ref<Node>&)>;

    void Update();
    void CheckCallBack();
    void Clear();

    Ref<Node> transform;
    Vector3 startPos;
    Ref<Node> target;
    std::shared_ptr<ParticleEntity> particle;
    CallBack callBack;
    bool isRemove = false;
    Vector3 bezierOffset; ///< From the start to the point that bends the curve.
    int bezierMaxPoint = 1;
    std::int64_t bezierIndex = 0;
    bool is3D = false; ///< The start is a point of the scene.
};

/// Flies effects and objects to the target that is registered for a kind of gain. A kind that lacks
/// what a flight needs starts none.
class FlyEffectManager : public Single<FlyEffectManager> {
public:
    /// With no `particle` the kind keeps the effect that it has.
    void RegData(int type, const Ref<Node>& target, const std::optional<std::string>& particle);

    /// The kind's effect, from a point of the scene.
    void PlayPos(int type, Vector3 start, FlyEffect::CallBack callBack);
    void PlayXYZ(int type, float x, float y, float z, FlyEffect::CallBack callBack) {
        PlayPos(type, {x, y, z}, std::move(callBack));
    }

    /// An object of the interface, in `maxPoint` steps.
    void PlayTF(int type, Node& transform, FlyEffect::CallBack callBack, int maxPoint);

    void Update();
    void Clear();

    /// Also forgets what is registered.
    void Dispose();

private:
    FlyEffect& AddFlight(int type, Vector3 start, FlyEffect::CallBack callBack);

    std::map<int, Ref<Node>> targetDic;
    std::map<int, std::string> particleDic;
    std::vector<std::shared_ptr<FlyEffect>> flyEftList;
};

} // namespace tarnwick
