/*
 * Hands out effect handles and takes them back. Create uses a pooled handle if one fits and
 * otherwise makes a new one, which waits in loadList until the LoadComplete message if its package
 * is not there yet. Update ends the timed effects and steps the fades, and both finish in Remove,
 * which either destroys an effect or pools it. poolDic finds a parked handle by its key and pooled
 * tells whether a handle is parked, so the two must change together.
 */
#include "client/fx/particles/particle_manager.h"

#include "base/clock.h"
#include "client/core/msg_cmd.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/resources/pools/pool_manager.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

constexpr float fadeStepsPerSecond = 30;

/// An instance whose render queue has been rewritten is of use only to others that force one.
std::string PoolKey(const std::string& id, int renderQueue) {
    // "spark" with a queue of 3100 is kept under "spark_with_queue", and with a queue of 0 under
    // "spark".
    return renderQueue > 0 ? id + "_with_queue" : id;
}

} // namespace

ParticleManager::ParticleManager()
    : poolTransform(SceneObject::Create("Particle", PoolManager::Instance().PoolRoot()).GetNode()) {
    Message::Instance().Add(MsgCMD::LoadComplete, *this);
}

ParticleManager::Handle ParticleManager::Add(const std::string& package, const std::string& id,
                                             float time, const Ref<Node>& parent, bool isDestroy,
                                             bool isUI, ParticleEntity::OnPlayEnd endCall,
                                             int renderQueue) {
    return Create(package, id, time, parent, isDestroy, isUI, std::move(endCall), renderQueue);
}

ParticleManager::Handle ParticleManager::Create(const std::string& package, const std::string& id,
                                                float time, const Ref<Node>& parent, bool isDestroy,
                                                bool isUI, ParticleEntity::OnPlayEnd endCall,
                                                int renderQueue) {
    Handle handle = TakePooled(PoolKey(id, renderQueue));
    if (!handle) {
        handle = std::make_shared<ParticleEntity>(package, id, isUI, std::move(endCall));
        if (ResourceManager::Instance().HasResource(package)) {
            handle->Create();
        } else {
            // Listed before the request, so that a message sent during Load would already find it.
            loadList.push_back(handle);
            LoadManager::Instance().Load(id);
        }
    }
    // An untimed effect is not listed, so it lasts until someone removes it.
    if (time != ParticleEntity::untimed) particleList.push_back(handle);
    // On a waiting handle this only stores the values, and LoadComplete applies them.
    handle->SetData(time, parent, isDestroy, renderQueue);
    return handle;
}

// Takes the handle by value, since Update passes an element of the very lists that are erased from
// here.
void ParticleManager::Remove(Handle handle) {
    if (!handle || pooled.contains(handle)) return;
    for (auto* list : {&particleList, &loadList, &RemoveWaitTimeList}) std::erase(*list, handle);
    // A handle still without an instance is never pooled, as it has nothing to offer the next
    // user.
    if (handle->isDestroy || !handle->obj) return handle->Disopse();

    // In the pool before the reset, whose callback may remove it again.
    poolDic[PoolKey(handle->id, handle->RenderQueueIndex())].push_back(handle);
    pooled.insert(handle);
    // This sets the render queue index back to 0, so the pool key had to be made before it.
    handle->Clear();
}

bool ParticleManager::RemoveWaitTime(const Handle& handle, float seconds) {
    // A pooled effect is refused as well.
    if (pooled.contains(handle) || std::ranges::count(RemoveWaitTimeList, handle) > 0) return false;
    RemoveWaitTimeList.push_back(handle);
    // 2 seconds become 60 steps, of which each Update takes one. SetReduceList divides by this
    // number, so it is set first.
    handle->DeadWatiTime = seconds * fadeStepsPerSecond;
    handle->SetReduceList();
    return true;
}

void ParticleManager::Update() {
    // An end callback may start and remove any effect, so the lists are walked by index.
    const double now = Clock::Instance().GameTime();
    for (std::size_t i = 0; i < particleList.size();) {
        const double end = particleList[i]->time;
        // Passes over 0, an effect whose play time is not resolved yet, and -1, one that loops.
        if (end > 0 && end < now) {
            // The index stays, because the next handle has moved into this place.
            Remove(particleList[i]);
        } else {
            ++i;
        }
    }
    for (std::size_t i = 0; i < RemoveWaitTimeList.size();) {
        if (RemoveWaitTimeList[i]->DeadTimeToRemove() == 0) {
            Remove(RemoveWaitTimeList[i]);
        } else {
            ++i;
        }
    }
}

void ParticleManager::Clear() {
    RemoveWaitTimeList.clear();
    // The list is emptied before the walk, so callbacks that start or remove effects do not
    // disturb it.
    for (const Handle& handle : std::exchange(particleList, {})) handle->Disopse();
    poolDic.clear();
    for (const Handle& handle : std::exchange(pooled, {})) handle->Disopse();
}

void ParticleManager::RecvMsg(int, const Args& data) {
    LoadComplete(ArgAt(data, 0).ToText());
}

void ParticleManager::LoadComplete(std::string_view resId) {
    for (const Handle& handle : std::vector(loadList)) {
        // Walks a copy, as the list shrinks on the way. A handle that has left the list in the
        // meantime is not created.
        if (handle->id != resId || std::erase(loadList, handle) == 0) continue;
        handle->Create();
        handle->SetData();
    }
}

// Gives back the handle that was parked last. Those whose instance is gone are dropped and the
// search goes on, until one fits or the stack is empty.
ParticleManager::Handle ParticleManager::TakePooled(const std::string& key) {
    const auto stack = poolDic.find(key);
    if (stack == poolDic.end()) return nullptr;
    Handle handle;
    while (!handle && !stack->second.empty()) {
        handle = std::move(stack->second.back());
        stack->second.pop_back();
        // From here on Remove accepts the handle again.
        pooled.erase(handle);
        if (!handle->obj) handle = nullptr;
    }
    if (stack->second.empty()) poolDic.erase(stack);
    return handle;
}

} // namespace tarnwick
