#include "client/core/boot/game.h"

#include "base/error.h"
#include "base/log.h"
#include "client/core/boot/hot_fix.h"
#include "client/core/build_settings.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/core/msg_cmd.h"
#include "client/core/newest.h"
#include "client/core/timer_manager.h"
#include "client/core/utils/log.h"
#include "client/devtools/log_console.h"
#include "client/fx/particles/particle_manager.h"
#include "client/fx/rewards/fly_effect_manager.h"
#include "client/fx/sound/sound_manager.h"
#include "client/fx/sprites/animation_manager.h"
#include "client/fx/widget_ani/ani_play_manager.h"
#include "client/net/client.h"
#include "client/net/login/login_flow.h"
#include "client/net/login/sign_up.h"
#include "client/net/session/connect_server_manager.h"
#include "client/net/session/wait_manager.h"
#include "client/platform/android/platform_common.h"
#include "client/platform/services/local_notification_manager.h"
#include "client/resources/language/language_manager.h"
#include "client/resources/loading/http_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/resources/pictures/image_manager.h"
#include "client/resources/update/check_version_manager.h"
#include "client/scene/movers/move_manager.h"
#include "client/scripting/script_calls.h"
#include "client/ui/manager/ui_manager.h"
#include "client/ui/widgets/font_tracker.h"
#include "client/ui/widgets/toolkit_hooks.h"
#include "engine/device/screen.h"
#include "engine/loop/application.h"
#include "engine/object/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "fmt/ranges.h"
#include "transport/cryptography.h"
#include "widgets/core/widget_settings.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

const Registration<Game> registration;

constexpr int pausedFrameRate = 2;
constexpr int notchWidth = 44;

SceneObject& FindInBootScene(std::string_view name) {
    const Ref<SceneObject> object = World::Instance().Find(name);
    if (!object) throw Error("the boot scene has no object \"{}\"", name);
    return *object;
}

/// An author may leave a screen lying in the boot scene while working on it.
void HideAuthoredViews() {
    for (const Ref<Node>& child : FindInBootScene("UI Root").GetNode().CopyChildren()) {
        SceneObject& object = child->Owner();
        if (!object.IsActive() || object.GetComponent<Camera>()) continue;
        object.SetActive(false);
        GameUtils::Log("隐藏编辑中的UI " + object.Name());
    }
}

} // namespace

Game& Game::Instance() {
    return *Newest<Game>();
}

void Game::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("fontLabel", fontLabel);
    fields("testLeftNotch", testLeftNotch);
    fields("testRightNotch", testRightNotch);
}

void Game::OnCreate() {
    try {
        SetUp();
    } catch (const std::exception& error) {
        Application::Instance().Abort(error.what());
    }
}

void Game::SetUp() {
    Newest<Game>() = *this;
    RecentLog::Instance();
    SetUpLogin();
    PlatformCommon::CheckNotificationAuthorization();
    KeepMainObjects();
    SetUpScreen();
    SetUpNotch();
    InitManagers();

    Application& application = Application::Instance();
    pauseWatch = application.pauseChanged.Connect([this](bool isPaused) {
        Log::Info("OnApplicationPause {}", isPaused);
        isPaused ? OnPause() : OnResume();
    });
    quitWatch = application.quitting.Connect([this] { OnQuit(); });
    Message::Instance().Add(MsgCMD::InitLoadFromRestartGame, *this);
    startUp.Begin();
}

void Game::SetUpLogin() {
    const BuildSettings& settings = BuildSettings::Instance();
    Global::Instance().isUseOrix = true;
    ConnectServerManager::Instance().SetIP(settings.Get("serverHost"));
    ConnectServerManager::Instance().SetPORT(ConnectServerManager::usualPort);
    Cryptography::Instance().AESKEY = settings.Get("packetKey");
}

void Game::KeepMainObjects() {
    Global& global = Global::Instance();
    Owner().KeepAcrossScenes();
    global.gameLooper = Owner();
    HideAuthoredViews();

    SceneObject& effects = FindInBootScene("GameEffect");
    effects.KeepAcrossScenes();
    global.gameEffect = effects.GetNode();
}

void Game::SetUpScreen() {
    Global& global = Global::Instance();
    Screen::SetKeptAwake(true);
    Screen::SetAllowedOrientations({.portrait = false, .portraitUpsideDown = false});
    Application::Instance().targetFrameRate = global.FrameRate();

    // A rounding error must not count as one unit more.
    const Vector2 size = UIManager::Instance().ToInterfaceUnits(Screen::Size()) - 0.01f;
    global.deviceWidth = CeilToInt(size.x);
    global.deviceHeight = global.deviceRealyHeight = CeilToInt(size.y);
    global.pixelOffest = global.pixelOffestBottom = {};
    PlatformCommon::SetStatusBarHidden(true);
    global.font = fontLabel ? fontLabel->GetFont() : Font::Default();
    InstallToolkitHooks();
}

void Game::SetUpNotch() {
    WidgetSettings& anchors = WidgetSettings::Instance();
    const bool hasNotch = Global::NeedScreenFixed();
    Global::Instance().isNotchFixAtLandscape = anchors.isNotchFixAtLandscape = hasNotch;
    anchors.isNotchFixAtLeft = testLeftNotch;
    anchors.isNotchFixAtRight = testRightNotch;
    if (hasNotch || testLeftNotch || testRightNotch) anchors.notchFixPixelOffset = notchWidth;
}

void Game::InitManagers() {
    LanguageManager::Instance().Init();
    HttpManager::Instance().Init(GetNode());
    LoadManager::Instance().Init(GetNode());
    SoundManager::Instance().Init(GetNode());
    ImageManager::Instance().Init(GetNode());
}

void Game::OnUpdate() {
    Client::Instance().Update();
    WaitManager::Instance().Update();
    HttpManager::Instance().Update();
    ImageManager::Instance().Update();
    SoundManager::Instance().Update();
    ParticleManager::Instance().Update();
    AniPlayManager::Instance().Update();
    TimerManager::Instance().Update();
    LoadManager::Instance().Update();
    UIManager::Instance().Update();
    LuaUtils::LuaUpdate();
}

void Game::OnLateUpdate() {
    AnimationManager::Instance().Update();
    MoveManager::Instance().Update();
    FlyEffectManager::Instance().Update();
    LuaUtils::LuaLateUpdate();
}

void Game::OnPause() {
    Application::Instance().targetFrameRate = pausedFrameRate;
    Global::GetAndClearNotificationTypeStrings();
    SoundManager::Instance().Pause(SoundType::Music);
    SoundManager::Instance().Pause(SoundType::Sound);
    if (Global::Instance().isFinish) LocalNotifactionManager::Instance().SetData();
    Client::Instance().MarkBackgroundTime();
}

void Game::OnResume() {
    PlatformCommon::CheckNotificationAuthorization();
    Global& global = Global::Instance();
    Application::Instance().targetFrameRate = global.FrameRate();
    SoundManager::Instance().Play(SoundType::Music);
    SoundManager::Instance().Play(SoundType::Sound);
    if (!global.isFinish) return;

    LocalNotifactionManager::Instance().Clear();
    DynamicFontTextureRebuildTracker::Instance()->RefreshFont();
    Client::Instance().CheckPlayerLongTimeOffLine();
    if (global.isRelease) CheckVersionManager::Instance().CheckForceUpdate(nullptr);
}

void Game::OnQuit() {
    Client::Instance().Close();
    LoadManager::Instance().StopDownload();
}

Routine Game::NextFrameLogin(float time) {
    co_await WaitSeconds(time);
}

std::string Game::CheckSdkDoubleLogin() const {
    constexpr std::size_t suspiciousLogins = 3;
    const std::vector<std::string>& lines = Global::Instance().sdkLoginReport;
    return lines.size() < suspiciousLogins ? "" : fmt::format("{}", fmt::join(lines, "\r\n"));
}

void Game::RecvMsg(int cmd, const Args& data) {
    switch (cmd) {
        case MsgCMD::InitLoad:
        case MsgCMD::InitLoadFromRestartGame: return startUp.InitLoad();
        case MsgCMD::ReloadHotFix: return ReloadHotFixData();
        case MsgCMD::PlayerLoginSucess:
            DatabaseManager::Instance().Player().hasLogin = true;
            return LoginFlow::OnPlayerLogined();
        case MsgCMD::OnSdkRoleLogin: return LoginFlow::OnSdkRoleLogin(ArgAt(data, 0).ToText());
        case MsgCMD::OnSdkLogout:
            return LoginFlow::OnSdkLogout(ArgAt(data, 0).ToText(), ArgAt(data, 1).ToText());
        case MsgCMD::ChangeServer: return SignUp::Instance().GetServerInfo(ArgAt(data, 0).AsInt());
    }
}

} // namespace tarnwick
