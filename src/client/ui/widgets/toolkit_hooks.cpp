#include "client/ui/widgets/toolkit_hooks.h"

#include "client/fx/sound/sound_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/scripting/script_calls.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/widget_settings.h"
#include "widgets/sprites/atlas.h"

namespace tarnwick {

void InstallToolkitHooks() {
    WidgetSettings& settings = WidgetSettings::Instance();
    settings.playSound = [](const std::string& name) { SoundManager::Instance().PlaySound(name); };
    settings.announceClick = [](SceneObject& clicked) {
        LuaUtils::CallFunctionNoNeedReturnValue("MissionDatabase", "RefreshOpenUIHand", {clicked});
    };
    settings.findAtlas = [](const std::string& package, const std::string& id) {
        return ResourceManager::Instance().GetAtlas(package, id);
    };
}

} // namespace tarnwick
