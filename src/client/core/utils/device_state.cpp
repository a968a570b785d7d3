/*
 * Tells the kind of network in use and frees memory on request.
 */
#include "client/core/utils/device_state.h"

#include "client/fx/particles/particle_manager.h"
#include "client/fx/sound/sound_manager.h"
#include "client/resources/pools/pool_manager.h"
#include "client/scripting/lua_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/device/device.h"

namespace tarnwick::GameUtils {

bool IsWifi() {
    // This and `IsData` are both false for any other state of the network.
    return Device::Instance().GetReachability() == Reachability::LocalNetwork;
}

bool IsData() {
    return Device::Instance().GetReachability() == Reachability::MobileData;
}

void GC(bool clearAll) {
    // The order matters: the managers let go of their objects first, then the scripts' garbage is
    // collected, and only then can the library find those assets unused.
    if (clearAll) {
        ParticleManager::Instance().Clear();
        PoolManager::Instance().Clear();
        SoundManager::Instance().Clear();
    }
    // An asset counts as used while a script's garbage still holds it.
    LuaManager::Instance().Lua().CollectGarbage();
    AssetLibrary::Instance().UnloadUnused();
}

} // namespace tarnwick::GameUtils
