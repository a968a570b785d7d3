/*
 * Announces the battle scene's start and end to the scripts' SceneManager, handing itself over on
 * entry; the exit call is guarded, so the GC call after it still runs when that script throws.
 */
#include "client/scene/scripts/battle_new_scene.h"

#include "base/log.h"
#include "client/core/utils/device_state.h"
#include "client/scripting/script_calls.h"
#include "engine/object/object_type.h"

namespace tarnwick {

namespace {
const Registration<BattleNewScene> registration;
}

void BattleNewScene::Init() {
    LuaUtils::CallFunctionNoNeedReturnValue("SceneManager", "EnterBattleNewScene", {*this});
}

void BattleNewScene::Dispose() {
    // The scene goes however its scripts end.
    Guarded([] { LuaUtils::CallFunctionNoNeedReturnValue("SceneManager", "ExitBattleNewScene"); });
    GameUtils::GC(true);
}

} // namespace tarnwick
