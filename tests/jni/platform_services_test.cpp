/*
 * Drives the reminder, SDK and language classes against a Java machine and checks what reached the
 * Java side by asking it for its own text record. Calls go out through `LocalNotifactionManager`
 * and `PlatformManager::platfrom()`; answers come back as messages to the scene object
 * PlatfromInstance, and from there to listeners on `Message`. The classes are singletons, so a
 * test sets `isUseSdk` before the calls that are meant to reach the SDK.
 */
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/platform/android/android_platform_tool.h"
#include "client/platform/android/extend_manager.h"
#include "client/platform/sdk/platform_manager.h"
#include "client/platform/sdk/platfrom_base.h"
#include "client/platform/services/local_notification_manager.h"
#include "client/resources/files/hash_utils.h"
#include "client/resources/language/language_manager.h"
#include "engine/android/android.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "jni/java_machine.h"
#include "support/base/build_paths.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;

// Keeps a message as its command number followed by its arguments, parted by spaces: command 6003
// with the argument 0 becomes `6003 0`, and a command without arguments is the bare number.
struct Heard : IMessage {
    void RecvMsg(int cmd, const Args& data) override {
        std::string line = std::to_string(cmd);
        for (const Value& each : data) line += ' ' + each.ToText();
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

class PlatformServices : public ClientFixture {
protected:
    static void SetUpTestSuite() { StartJava(); }

    PlatformServices() {
        UseSampleBuiltins();
        std::filesystem::copy_file(BuildPaths::Content() / "package/BuildSettings.json",
                                   options.packageFolder / "BuildSettings.json");
        LanguageManager::Instance().language = "English";
        looper->Owner().AddComponent<ExtendManager>();
    }

    // The expected texts imply that a read empties the record: once `push` has been read, the next
    // read holds just the two `clear` lines.
    std::string Notifications() {
        return Android::Instance()
            .FindClass(ExtendManager::interfaceClass)
            ->CallStatic<std::string>("Notifications");
    }

    // The tool's current class and object name the receiver, so the tests call `InitPlatfrom`
    // before they read this.
    std::string SdkCalls() {
        AndroidPlatformTool& tool = AndroidPlatformTool::Instance();
        return tool.ObjectCall<std::string>(tool.curCallClass, tool.curCallObject, "Calls");
    }
};

TEST_F(PlatformServices, APauseHandsEveryReminderOverBeforeThePush) {
    // The delays show how seconds are turned: 59.9 is cut to 59, not raised to 60, and 3725 is 1
    // hour, 2 minutes and 5 seconds, logged as 01:02:05.
    OpenScripts({{"LocalNotifactionManager.lua", R"(
        LocalNotifactionManager = {}
        function LocalNotifactionManager.CreateLocalNotifaction()
            LuaUtils.AddLocalNotification("Farm", "ready", 59.9, "build")
            LuaUtils.AddLocalNotification("March", "back", 3725, "march")
        end)"}});
    RunLua("require 'LocalNotifactionManager'");
    LocalNotifactionManager::Instance().SetData();
    EXPECT_EQ(Notifications(),
              "Tarnwick|Farm|ready|59|build|0\nTarnwick|March|back|3725|march|0\npush\n");
    EXPECT_EQ(CountLogged("添加本地推送 title = Farm ,body = ready ,delay = 00:00:59"), 1);
    EXPECT_EQ(CountLogged("添加本地推送 title = March ,body = back ,delay = 01:02:05"), 1);

    LocalNotifactionManager::Instance().Clear();
    LocalNotifactionManager::Instance().Clear();
    EXPECT_EQ(Notifications(), "clear\nclear\n");
}

TEST_F(PlatformServices, ScriptsThatScheduleNothingStillPush) {
    OpenScripts();
    LocalNotifactionManager::Instance().SetData();
    EXPECT_EQ(Notifications(), "push\n");
}

TEST_F(PlatformServices, TheSdkObjectLogsInAndFillsTheAccount) {
    Heard heard;
    Message::Instance().Add(MsgCMD::SdkLoginSucess, heard);
    Global::Instance().isUseSdk = true;
    PlatformManager& manager = PlatformManager::Instance();
    manager.InitPlatfrom(PlatfromType::Pavoc);
    ASSERT_TRUE(PlatformManager::platfrom());
    EXPECT_EQ(PlatformManager::OSPlatfrom(), "android");
    EXPECT_EQ(CountLogged("platfromInit"), 1);

    PlatformManager::platfrom()->SdkInit();
    ASSERT_TRUE(RunUntil([&] { return !heard.lines.empty(); }));
    EXPECT_THAT(heard.lines, ElementsAre("6001"));
    // `SdkInit` alone leads to these three calls, in this order; the test itself asks for neither
    // the language nor the login.
    EXPECT_EQ(SdkCalls(), "SdkInit\nSetSdkLanauge English\nSdkLogin "
                          "{\"lanauge\":\"English\",\"isShowNotice\":\"1\"}\n");

    const SdkAccountInfo& account = PlatformManager::platfrom()->account;
    EXPECT_EQ(account.userid, "u42");
    EXPECT_EQ(account.loginTypeStr, "guest");
    // The ticket is the MD5 of the user id with the timestamp straight after it: `u42` and
    // `1700000000`.
    EXPECT_EQ(account.ticket, HashUtils::MD5(std::string("u421700000000")));
    EXPECT_TRUE(PlatformManager::platfrom()->isSdkInit);
    EXPECT_EQ(account.sign, "s");
    EXPECT_EQ(
        CountLogged(
            R"(OnSdkLogin {"error":"0","userid":"u42","timestamp":"1700000000","loginTypeStr":"guest"})"),
        1);

    // An answer that is no JSON object is dropped: it neither fails nor completes anything.
    Message::Instance().Add(MsgCMD::OnSdkRoleLogin, heard);
    World::Instance().SendMessage("PlatfromInstance", "OnSdkLogin", "not json");
    World::Instance().SendMessage("PlatfromInstance", "OnSdkRoleLogin", "not json");
    // Two frames let the messages arrive, so that an unchanged list means they were dropped and
    // not merely late.
    RunFrames(2);
    EXPECT_THAT(heard.lines, ElementsAre("6001"));
    EXPECT_FALSE(PlatformManager::platfrom()->sdkRoleLoginedComplate);

    World::Instance().SendMessage("PlatfromInstance", "OnSdkRoleLogin", R"({"error":"0"})");
    RunFrames(2);
    EXPECT_THAT(heard.lines, ElementsAre("6001", "6003 0"));
    EXPECT_TRUE(PlatformManager::platfrom()->sdkRoleLoginedComplate);
}

TEST_F(PlatformServices, GameCallsBecomeRecordsForTheSdkObject) {
    Global::Instance().isUseSdk = true;
    PlatformManager::Instance().InitPlatfrom(PlatfromType::Pavoc);
    PlatfromBase& platform = *PlatformManager::platfrom();
    OpenScripts();
    RunLua("LuaUtils.TrackCoustomEvent('end_update')");
    platform.SdkRoleLogin({"7", "Ada", 12, "s1", "North", 3});
    // A time of 0 is refused with a logged error and leaves no record, so `n1` is missing below
    // while `n2` with 90.5 passes.
    platform.LocalPushNotify({"n1", "Farm", "ready", "0"});
    platform.LocalPushNotify({"n2", "Farm", "ready", "90.5"});
    platform.SdkAdsWall(true, 0.5f, 2);
    platform.SdkFaq("{}");
    platform.ChangeGlobalPushState(true);
    EXPECT_TRUE(platform.GlobalPushNotifyState());
    // Numbers travel as JSON strings, such as `roleLevel` 12 as "12", but `OpenAdsWall` gets real
    // numbers, its 2 arriving as 2.0. The push state leaves no line here.
    EXPECT_EQ(SdkCalls(),
              "TrackCoustomEvent {\"eventName\":\"end_update\"}\n"
              "SdkRoleLogin {\"roleID\":\"7\",\"roleName\":\"Ada\",\"roleLevel\":\"12\","
              "\"serverCode\":\"s1\",\"serverName\":\"North\",\"vipLevel\":\"3\"}\n"
              "LocalPushNotify {\"localID\":\"n2\",\"title\":\"Farm\",\"body\":\"ready\","
              "\"time\":\"90.5\"}\n"
              "OpenAdsWall true 0.5 2.0\nSdkFaq\n");
    // Taking the error is part of the check: left in place, it would fail the test in the
    // fixture's destructor.
    EXPECT_THAT(TakeErrors(), ElementsAre("LocalPushNotify error!title = Farm,time =0"));
}

TEST_F(PlatformServices, ANewLanguageReachesTheSdkOnlyOnItsPath) {
    // The bell character parts a key from its text.
    AddBundle("DE", {{"DE.txt", "MenuCollect\aSammeln"}});
    LoadNow({"DE"});
    PlatformManager::Instance().InitPlatfrom(PlatfromType::Pavoc);
    LanguageManager& texts = LanguageManager::Instance();
    texts.SetLanguage("DE");
    EXPECT_EQ(SdkCalls(), "");
    Global::Instance().isUseSdk = true;
    // Setting the language that is already set is still passed on, so the record depends on the
    // flag and not on a change.
    texts.SetLanguage("DE");
    EXPECT_EQ(SdkCalls(), "SetSdkLanauge DE\n");
    EXPECT_EQ(texts.GetLanguage("MenuCollect"), "Sammeln");
}

} // namespace

} // namespace tarnwick
