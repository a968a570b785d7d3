/*
 * Moves reward icons along a curve to their counters, one step per update. RegData files a counter
 * and an effect by kind, and PlayPos or PlayTF then adds a flight that starts from them.
 * FlyEffectManager::Update advances the flights. One that has arrived or lost its target marks
 * itself and calls back, and the next update takes it off the list and returns its effect to the
 * pool.
 */
#include "client/fx/rewards/fly_effect_manager.h"

#include "base/random.h"
#include "client/core/geometry/directions.h"
#include "client/core/global.h"
#include "client/fx/particles/particle_manager.h"
#include "client/ui/helper/ui_geometry.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {
constexpr int effectSteps = 40;
}

void FlyEffect::Update() {
    // Read anew each time, because the effect gets its transform only when its template has
    // loaded.
    if (particle) transform = particle->transform;
    // An empty transform that still has an identity did exist and is gone, which ends the flight.
    // One without an identity has not arrived yet, and the flight goes on.
    const bool isLost = !target || (!transform && transform.Identity()) ||
                        (is3D && !Global::Instance().MainCamera());
    if (isLost || bezierIndex > bezierMaxPoint) {
        isRemove = true;
        return CheckCallBack();
    }

    // With a bezierMaxPoint of 40, t runs 0, 0.025 and so on up to 1, which makes 41 places. The
    // index also advances while the effect loads, so a late one joins its flight midway.
    const float t = static_cast<float>(bezierIndex++) / bezierMaxPoint;
    if (!transform) return; // The effect is still loading.
    const auto inInterface = [this](Vector3 point) {
        // Points of the scene are converted at every step, so the path keeps up with a moving
        // camera.
        return is3D ? GameUtils::World2UIPosition(point) : point;
    };
    transform->SetPosition(GameUtils::GetBezier2Pos(
        inInterface(startPos), inInterface(startPos + bezierOffset), target->Position(), t));
}

void FlyEffect::CheckCallBack() {
    // Emptied before the call, so arriving and then being cleared reports only once.
    if (const CallBack pending = std::exchange(callBack, nullptr)) pending(Ref<Node>(transform));
}

void FlyEffect::Clear() {
    // Before the transform is dropped, because the callback receives it.
    CheckCallBack();
    transform = target = nullptr;
    ParticleManager::Instance().Remove(std::exchange(particle, nullptr));
}

void FlyEffectManager::RegData(int type, const Ref<Node>& target,
                               const std::optional<std::string>& particle) {
    targetDic[type] = target;
    // The counter is replaced in any case, but a missing or empty name keeps the effect filed
    // earlier.
    if (particle && !particle->empty()) particleDic[type] = *particle;
}

void FlyEffectManager::PlayPos(int type, Vector3 start, FlyEffect::CallBack callBack) {
    // For a kind without a counter or an effect nothing flies, and the callback is not called.
    if (!targetDic[type] || !particleDic.contains(type)) return;
    const Vector3 firstPlace = GameUtils::World2UIPosition(start);
    const std::string& id = particleDic[type];

    FlyEffect& flight = AddFlight(type, start, std::move(callBack));
    // The id serves as package and entry alike. The effect is untimed, since the flight decides
    // when it ends.
    flight.particle = ParticleManager::Instance().Add(id, id, ParticleEntity::untimed,
                                                      Global::Instance().gameEffect, false, true);
    flight.transform = flight.particle->transform;
    flight.bezierMaxPoint = effectSteps;
    flight.bezierOffset = {Random::Instance().Range(-3, 3), 5, 0};
    flight.is3D = true;
    if (flight.transform) flight.transform->SetPosition(firstPlace);
}

void FlyEffectManager::PlayTF(int type, Node& transform, FlyEffect::CallBack callBack,
                              int maxPoint) {
    if (!targetDic[type]) return;
    FlyEffect& flight = AddFlight(type, transform.Position(), std::move(callBack));
    flight.transform = transform;
    // At least 1, as Update divides by it. A maxPoint of 0 still gives two places, the start and
    // the counter.
    flight.bezierMaxPoint = std::max(maxPoint, 1);
    flight.bezierOffset = {Random::Instance().Range(-0.5f, 0.5f), 0.5f, 0};
}

// The reference is to the flight itself and not to its slot, so it stays valid when the list
// grows.
FlyEffect& FlyEffectManager::AddFlight(int type, Vector3 start, FlyEffect::CallBack callBack) {
    FlyEffect& flight = *flyEftList.emplace_back(std::make_shared<FlyEffect>());
    flight.startPos = start;
    flight.target = targetDic[type];
    flight.callBack = std::move(callBack);
    return flight;
}

void FlyEffectManager::Update() {
    // A callback may start flights and clear them all.
    for (std::size_t i = 0; i < flyEftList.size();) {
        // This copy keeps the flight alive after it is erased, or when a callback clears the list.
        const std::shared_ptr<FlyEffect> flight = flyEftList[i];
        if (flight->isRemove) {
            flyEftList.erase(flyEftList.begin() + i);
            flight->Clear();
        } else {
            // Advanced before the call, so the loop simply ends if a callback empties the list.
            ++i;
            flight->Update();
        }
    }
}

void FlyEffectManager::Clear() {
    // Flights cut short here still make their callbacks.
    for (const std::shared_ptr<FlyEffect>& flight : std::exchange(flyEftList, {})) flight->Clear();
}

void FlyEffectManager::Dispose() {
    Clear();
    targetDic.clear();
    particleDic.clear();
}

} // namespace tarnwick
