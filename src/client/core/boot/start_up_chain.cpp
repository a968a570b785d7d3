#include "client/core/boot/start_up_chain.h"

#include "base/error.h"
#include "client/core/boot/game.h"
#include "client/core/boot/game_config.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/core/msg_cmd.h"
#include "client/core/utils/debug_tools_utils.h"
#include "client/core/utils/log.h"
#include "client/devtools/log_console.h"
#include "client/fx/sound/sound_manager.h"
#include "client/net/records/battle_record_load_manager.h"
#include "client/net/session/connect_server_manager.h"
#include "client/platform/android/desktop_side.h"
#include "client/platform/android/extend_manager.h"
#include "client/platform/capture_manager.h"
#include "client/platform/orix_interface.h"
#include "client/platform/services/log_report_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/language/language_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/resources/pictures/head_icon_manager.h"
#include "client/resources/update/check_version_manager.h"
#include "client/scene/states/change_scene_manager.h"
#include "client/scene/states/fsm.h"
#include "client/scene/states/scene_states.h"
#include "client/scripting/facade/widget_looks.h"
#include "client/scripting/lua_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "client/ui/widgets/font_tracker.h"
#include "engine/device/preferences.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

constexpr const char* timingKey = "LoadCostTime";

void LogStep(const char* step) {
    if (Global::Instance().isTestTimeUse) DebugToolsUtils::LogStepTime(timingKey, step);
}

const std::string& LoadedText(const std::string& id) {
    const std::string* text = ResourceManager::Instance().GetResource<std::string>(id);
    if (!text) throw Error("{}.txt cannot be read from the package", id);
    return *text;
}

} // namespace

void StartUpChain::Begin() {
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetInt("enterCG") == 0) {
        // Stored at once, so that a run which is cut short does not play it again.
        preferences.SetInt("enterCG", 1);
        enterCG = SceneLoader::Instance().Load("CG");
    }
    LoadGameConfig();
}

void StartUpChain::BackFromCGScene() {
    if (!std::exchange(enterCG, false)) return;
    SceneLoader::Instance().Load("Login");
    Message::Instance().Send(MsgCMD::SetLoadingViewObjectEnable, {true});
    if (!Global::Instance().isUseOrix) {
        AskForLogin();
    } else if (waitCGBackOrixLogin) {
        ORIXInterface::SendCmd(ORIXInterface::loginCommand);
    }
    if (waitCGBackLoadResourceGroup) LoadResGroup();
}

void StartUpChain::LoadGameConfig() {
    if (!enterCG) UIManager::Instance().Show(WindowName::StartView);
    LoadPackagedText("GameConfig", &StartUpChain::LoadGameConfigCallback);
}

void StartUpChain::LoadGameConfigCallback() {
    const std::string text = LoadedText("GameConfig");
    ResourceManager::Instance().Remove("GameConfig");
    ApplyGameConfig(text);

    InitComponent();
    Global::Instance().CheckLowDevice();
    Message::Instance().Add(MsgCMD::PlayerLoginSucess, Game::Instance());
    SoundManager::Instance().ApplyStoredSwitches();
    ConfigManager::CreateInstance(
        [](const std::string& table) { return ResourceManager::Instance().GetConfigText(table); });
    InitGameLogin();
}

void StartUpChain::InitComponent() {
    std::unique_ptr<AndroidSide>& side = Android::Instance().side;
    if (!side) side = std::make_unique<DesktopSide>();

    SceneObject& looper = Game::Instance().Owner();
    looper.AddComponent<ExtendManager>();
    looper.AddComponent<ORIXInterface>();
    looper.AddComponent<ChangeSceneManager>();
    looper.AddComponent<CaptureManager>();
    looper.AddComponent<HeadIconManager>();
    looper.AddComponent<DynamicFontTextureRebuildTracker>();
    looper.AddComponent<LogReportManager>();
    looper.AddComponent<BattleRecordLoadManager>();
    if (Global::Instance().isRelease) return;
    looper.AddComponent<LogConsole>()->SetEnabled(false);
    looper.AddComponent<FrameRateMeter>();
}

void StartUpChain::InitGameLogin() {
    GameUtils::LogWarning("Is Release Version");
    const Global& global = Global::Instance();
    if (global.isUseSdk || global.isUseOrix) {
        InitLoad();
    } else if (!global.isRelease && !enterCG) {
        AskForLogin();
    }
}

void StartUpChain::AskForLogin() {
    UIManager::Instance().Show(WindowName::LoginView);
    Message::Instance().Add(MsgCMD::InitLoad, Game::Instance());
}

void StartUpChain::InitLoad() {
    Global& global = Global::Instance();
    global.sceneFSM = MakeSceneStates();
    if (!enterCG) global.sceneFSM->SetState(SceneState::Login);
    Message::Instance().Remove(MsgCMD::InitLoad, Game::Instance());
    UIManager::Instance().Hide(WindowName::LoginView);
    UIManager::Instance().Show(WindowName::LoadingView);
    if (enterCG) Message::Instance().Send(MsgCMD::SetLoadingViewObjectEnable, {false});
    LoadStreamingVersion();
}

void StartUpChain::LoadStreamingVersion() {
    LoadPackagedText("Version", &StartUpChain::InitVersion);
}

void StartUpChain::InitVersion() {
    sVersion = LoadedText("Version");
    CheckVersionManager::Instance().InitVersion(sVersion);
    LoadResource();
}

void StartUpChain::LoadResource() {
    const Global& global = Global::Instance();
    const std::string id =
        global.isRelease || global.isCheckVersionUpdate ? "ResourceFull" : "Resource";
    ResourceManager::Instance().resourceConfigFileName = id;
    LoadPackagedText(id, &StartUpChain::LoadUpdate);
}

void StartUpChain::LoadUpdate() {
    ResourceManager& resources = ResourceManager::Instance();
    LoadedText(resources.resourceConfigFileName);
    resources.InitResource();
    CheckVersionManager::Instance().CheckResourceUpdate(Then(&StartUpChain::LoadResGroup));
}

void StartUpChain::LoadResGroup() {
    waitCGBackLoadResourceGroup = enterCG;
    if (enterCG) return;
    LoadManager::Instance().Load("ResGroup", Then(&StartUpChain::LoadResGroupCallback));
}

void StartUpChain::LoadResGroupCallback() {
    LoadManager::Instance().SetResGroup();
    UIManager& views = UIManager::Instance();
    if (!views.IsShow(WindowName::LoadingView)) views.Show(WindowName::LoadingView);
    Global::Instance().loadStep = 2;
    LoadManifest();
}

void StartUpChain::LoadManifest() {
    if (Global::Instance().isTestTimeUse) DebugToolsUtils::StartRecordCostTime(timingKey);
    LoadManager::Instance().LoadGroup("Manifest", Then(&StartUpChain::LoadInitRes), "Manifest");
}

void StartUpChain::LoadInitRes() {
    Global::Instance().loadStep = 3;
    ResourceManager::Instance().InitManifest();
    LoadManager::Instance().Load(LanguageManager::Instance().language);
    LoadManager::Instance().LoadGroup("InitRes", Then(&StartUpChain::LoadNeedRes), "InitRes");
}

void StartUpChain::LoadNeedRes() {
    LogStep("Load InitRes");
    Global::Instance().loadStep = 4;
    LanguageManager::Instance().SetLanguage(LanguageManager::Instance().language);
    LogStep("SetLanguage");
    LuaManager::Instance().Init();
    LogStep("LuaManager Init");
    ConnectServerManager::Instance().Init();
    LoadManager::Instance().LoadGroup("NeedRes", Then(&StartUpChain::StartGame), "NeedRes");

    const Global& global = Global::Instance();
    if (global.isUseOrix) {
        waitCGBackOrixLogin = enterCG;
        if (!enterCG) ORIXInterface::SendCmd(ORIXInterface::loginCommand);
    } else if (!global.isUseSdk && !global.isTestSdkLogin) {
        ConnectServerManager::Instance().Connect(false);
    }
}

void StartUpChain::StartGame() {
    if (Global::Instance().isUseSdk) {
        if (const Ref<LogReportManager> log = LogReportManager::Instance())
            log->UploadExceptionLog();
    }
    LogStep("LoadNeedRes");
    ORIXInterface::SendCustomEvent("end_update");
    Global& global = Global::Instance();
    global.loadStep = 5;
    global.isFinish = true;
    LuaUtils::SetCustomFont("", "Arial_EN_BORD");
    if (DatabaseManager::Instance().Player().HasLogIn())
        global.sceneFSM->SetState(SceneState::Castle);
}

void StartUpChain::LoadPackagedText(const std::string& id, Step next) {
    const ResourceEntry entry = ResourceManager::Instance().Add(id, "", ".txt");
    LoadManager::Instance().Load(*entry, Then(next), "", false);
}

std::function<void()> StartUpChain::Then(Step step) {
    return [this, step] {
        try {
            (this->*step)();
        } catch (const std::exception& error) {
            Application::Instance().Abort(error.what());
        }
    };
}

} // namespace tarnwick
