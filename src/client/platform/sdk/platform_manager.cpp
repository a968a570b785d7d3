/*
 * Finds the SDK object on the Android side and keeps the one component through which the game
 * talks to it. InitPlatfrom looks up the activity and its SDK field, stores both in the shared
 * AndroidPlatformTool as the current call target, then lets SelectPlatfrom attach the component to
 * a scene object. Calls made by the Android SDK layer read that target, so it has to be set first.
 */
#include "client/platform/sdk/platform_manager.h"

#include "base/log.h"
#include "client/platform/android/android_platform_tool.h"
#include "client/platform/sdk/platfrom_base.h"
#include "engine/android/android.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

constexpr const char* hostName = "PlatfromInstance";
constexpr const char* activityField = "currentActivity";
constexpr const char* sdkField = "sdk";

} // namespace

Ref<PlatfromBase>& PlatformManager::platfrom() {
    return Instance().component;
}

std::string& PlatformManager::OSPlatfrom() {
    return Instance().osPlatfrom;
}

void PlatformManager::InitPlatfrom(PlatfromType type) {
    AndroidPlatformTool& tool = AndroidPlatformTool::Instance();
    const std::string player = AndroidSide::playerClass;
    tool.FindStaticObject(player, activityField);
    const std::string activity = player + '.' + activityField;
    tool.FindStaticObject(activity, sdkField);
    tool.curCallClass = activity;
    tool.curCallObject = sdkField;
    osPlatfrom = "android";
    SelectPlatfrom(type);
}

void PlatformManager::SelectPlatfrom(PlatfromType type) {
    if (!platfromGo) platfromGo = World::Instance().Find(hostName);
    if (!platfromGo) {
        SceneObject& host = SceneObject::Create(hostName);
        host.KeepAcrossScenes();
        platfromGo = host;
    }
    // Other types stop here: the host object exists by now, but component and platfromType keep
    // their former values.
    if (type != PlatfromType::Pavoc) return;

    Ref<PavoPlatform> pavo = platfromGo->GetComponent<PavoPlatform>();
    // Init runs only for a newly added component, so selecting Pavoc again keeps the existing one
    // with its SDK layer and records.
    if (!pavo) {
        pavo = platfromGo->AddComponent<PavoPlatform>();
        pavo->Init();
    }
    component = pavo;
    platfromType = type;
    Log::Info("platfromInit");
}

void PlatformManager::Clear() {
    if (component) component->Clear();
}

} // namespace tarnwick
