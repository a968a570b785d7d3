#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/maths.h"
#include "base/single.h"
#include "binding/runtime/lua_function.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Camera;
class Font;
class FSM;
class Node;
class SceneController;
class SceneObject;

/// What the whole client shares: build flags, the progress of the start, screen metrics and the
/// main objects of the run. A hot-fix reload keeps all of it.
class Global : public Single<Global> {
public:
    /// The values of `loadStep` that are not steps of the start-up chain.
    static constexpr int loadStepUpdating = 1;
    static constexpr int loadStepOver = 100;

    /// The stored preference, which is 60 until one is set. Only setting it applies it.
    int FrameRate();
    void SetFrameRate(int rate);

    /// The stored preference, which is 3 until one is set. Only setting it applies it.
    int Quality();
    void SetQuality(int level);

    /// Of the object tagged "MainCamera". The answer stays the same until that object is destroyed.
    Ref<Node> MainCameraTF();
    Ref<Camera> MainCamera();

    /// 0 until the machine exists and has a state.
    int CurrentSceneState() const;

    void CheckLowDevice();

    /// Opens the log console, in a release build too.
    void ShowLog() const;
    static std::string GetAndClearNotificationTypeStrings();

    static bool IsLowProfile() { return false; }

    /// Whether the screen needs the landscape notch offset.
    static bool NeedScreenFixed();
    static bool IsShowFixedBarView(std::string_view viewName);

    /// Whether the resource bar shows over a view on that `UILayer`.
    bool IsShowResBar(std::string_view viewName, int layer);
    int GetViewHeightByName(std::string_view name, int layer);

    /// For a view's top anchor: `pixelOffest`, moved below the resource bar where that shows.
    Vector2 GetPixelOffestByName(std::string_view name, int layer);
    void ClearResCheckLuaFunc() { resBarRule.reset(); }

    // The build.
    bool isRelease = false;
    bool isLog = true;
    bool isCheckVersionUpdate = false;
    bool isDownLoadPackage = true;
    bool isTestTimeUse = true;
    bool ChineseVersion = false;
    int packageVersion = 1;
    std::string platform = "android";

    // The way in.
    bool isUseSdk = false;  ///< Through the SDK object.
    bool isUseOrix = false; ///< Through the SDK command channel.
    bool isTestSdkLogin = false;
    bool IsOuterNet = false;
    bool isIntranetSSO = false;
    std::string sdkAccountId;
    std::vector<std::string> sdkLoginReport;
    bool isNewPlayer = false;
    int playerCreatedAt = 0;

    // The start.
    int loadStep = 0;
    int loginStat = 0;
    bool isFinish = false;

    // The screen, in interface units.
    int designWidth = 1920;
    int designHeight = 1080;
    int deviceWidth = 0;
    int deviceHeight = 0;
    int deviceRealyHeight = 0;
    Vector2 pixelOffest;
    Vector2 pixelOffestBottom;
    int leftAnchorOffset = 0;
    int rightAnchorOffset = 0;
    bool isPadScreen = false;
    bool isNotchFixAtLandscape = false;
    bool isLowDevice = false;

    Ref<Font> font;
    Ref<Font> normalFont;
    Ref<Font> boldFont;

    Ref<SceneObject> gameLooper;
    Ref<Node> gameEffect;
    Ref<SceneController> sceneCtrl;
    std::shared_ptr<FSM> sceneFSM;
    bool luaCastle = true; ///< The scripts drive the castle and the world map.

    // Server messages so far, and the seconds spent on them.
    int csharpMsgRcvCount = 0;
    float csharpMsgUseTime = 0;
    int luaMsgRcvCount = 0;
    float luaMsgUseTime = 0;

private:
    int frameRate = 0; ///< 0 until read.
    int quality = 0;
    Ref<Node> mainCameraTf;
    std::optional<LuaFunction> resBarRule; ///< Looked up once, even when it is missing.
};

} // namespace tarnwick
