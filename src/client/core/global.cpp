/*
 * Implements the shared state that needs more than a plain field: stored preferences, the main
 * camera, the notch test and the layout around the resource bar. Preferences are read from the
 * store on first use and then kept in memory; their setters update memory, application and store
 * together. The height and the offset of a view both rest on IsShowResBar, so the two agree on
 * whether the bar takes up space.
 */
#include "client/core/global.h"

#include "client/devtools/log_console.h"
#include "client/platform/android/platform_common.h"
#include "client/scene/states/fsm.h"
#include "client/scripting/lua_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/loop/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

constexpr std::string_view notchedModels[] = {"iPhone10,3", "iPhone10,6", "iPhone11,2",
                                              "iPhone11,4", "iPhone11,6", "iPhone11,8"};
// Compared as a prefix, so it covers every model number that begins this way.
constexpr std::string_view notchedFamily = "iPhone12";
constexpr float notchedAspect = 1.86f;

constexpr int resBarHeight = 20;
constexpr UILayer screenLayers[] = {UILayer::Default, UILayer::Secondary};
constexpr std::string_view viewsWithoutResBar[] = {"LoadingView", "MapOperateView", "LoginView",
                                                   "BattleMainView", "BattleResoultView"};

/// A stored 0 counts as none.
int ReadOrStoreDefault(const std::string& key, int defaultValue) {
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetInt(key) == 0) preferences.SetInt(key, defaultValue);
    return preferences.GetInt(key);
}

} // namespace

int Global::FrameRate() {
    // 0 marks the value as not yet read, so a rate of 0 does not last: the next call stores and
    // returns 60.
    if (frameRate == 0) frameRate = ReadOrStoreDefault("FrameRate", 60);
    return frameRate;
}

void Global::SetFrameRate(int rate) {
    Application::Instance().targetFrameRate = frameRate = rate;
    Preferences::Instance().SetInt("FrameRate", rate);
}

int Global::Quality() {
    if (quality == 0) quality = ReadOrStoreDefault("Quality", 3);
    return quality;
}

void Global::SetQuality(int level) {
    Application::Instance().qualityLevel = quality = level;
    Preferences::Instance().SetInt("Quality", level);
}

Ref<Node> Global::MainCameraTF() {
    // The reference tests false once its object is destroyed, which starts a new search. A search
    // that finds nothing is repeated on the next call, so asking before the camera exists does no
    // harm.
    if (mainCameraTf) return mainCameraTf;
    const Ref<SceneObject> tagged = World::Instance().FindWithTag("MainCamera");
    return mainCameraTf = tagged ? Ref<Node>(tagged->GetNode()) : nullptr;
}

Ref<Camera> Global::MainCamera() {
    const Ref<Node> node = MainCameraTF();
    return node ? node->Owner().GetComponent<Camera>() : nullptr;
}

int Global::CurrentSceneState() const {
    return sceneFSM ? sceneFSM->State() : 0;
}

void Global::ShowLog() const {
    // The console is created on the first call and reused afterwards. Until the game looper is
    // set, the call does nothing.
    if (gameLooper) gameLooper->GetOrAddComponent<LogConsole>()->SetEnabled(true);
}

void Global::CheckLowDevice() {
    // `isLowDevice` stays false until this has run, so call it before anything depends on the
    // flag.
    isLowDevice = PlatformCommon::IsLowLevelDevice();
}

std::string Global::GetAndClearNotificationTypeStrings() {
    return PlatformCommon::GetNotificationsStringData();
}

bool Global::NeedScreenFixed() {
    const std::string& model = Device::Instance().model;
    // One match is enough. The ratio is width to height: 2340 by 1080 gives about 2.17 and counts
    // as notched, 1920 by 1080 gives about 1.78 and does not.
    return std::ranges::count(notchedModels, model) > 0 || model.starts_with(notchedFamily) ||
           Screen::Size().x / Screen::Size().y > notchedAspect;
}

bool Global::IsShowFixedBarView(std::string_view viewName) {
    return viewName != "LoadingView" && viewName != "LoginView";
}

bool Global::IsShowResBar(std::string_view viewName, int layer) {
    LuaManager& scripts = LuaManager::Instance();
    // These tests come before the rule is looked up, so no script function is requested while the
    // script system is closed.
    if (!scripts.IsLuaSystemOpen() || viewName == "MainResBarView" ||
        CurrentSceneState() == SceneState::Battle) {
        return false;
    }
    // ClearResCheckLuaFunc empties the optional, and the next call that gets this far looks the
    // function up again.
    if (!resBarRule)
        resBarRule = scripts.Lua().Function("LuaHelper.GetNotShowResView", IfMissing::Log);

    // The rule names the exceptions: screens without the bar, and other views with it.
    const auto isException = [&, rule = *resBarRule] { return rule.Invoke<bool>(viewName); };
    // The same answer means opposite things: a view for which the rule returns true has the bar
    // here, but loses it on the two screen layers.
    if (std::ranges::count(screenLayers, static_cast<UILayer>(layer)) == 0) return isException();
    // The fixed list is checked first, so the scripts are not asked about the views named in it.
    return std::ranges::count(viewsWithoutResBar, viewName) == 0 && !isException();
}

int Global::GetViewHeightByName(std::string_view name, int layer) {
    // With a device height of 1080, a view under the bar gets 1060.
    return IsShowResBar(name, layer) ? deviceHeight - resBarHeight : deviceHeight;
}

Vector2 Global::GetPixelOffestByName(std::string_view name, int layer) {
    if (!IsShowResBar(name, layer)) return pixelOffest;
    // The bar's height is divided by the camera's orthographic size: at a size of 10, the 20 units
    // lower the anchor by 2. The UI camera is needed only when the bar shows.
    return pixelOffest -
           Vector2(0, resBarHeight / UIManager::Instance().UICamera()->orthographicSize);
}

} // namespace tarnwick
