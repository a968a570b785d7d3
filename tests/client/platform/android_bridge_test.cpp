/*
 * Puts a recorder in place of the Java side and checks both directions of the bridge. Calls from
 * scripts and C++ end in the recorder's list as a method name with its texts. Reports from the
 * device take the other way, as messages to the scene object that carries the two receiving
 * components, and from there reach stored values, the script bus or the server connection. The
 * recorder must be in place before those components are added, because they already call it.
 */
#include "client/core/global.h"
#include "client/net/client.h"
#include "client/net/session/connect_server_manager.h"
#include "client/platform/android/android_platform_tool.h"
#include "client/platform/android/desktop_side.h"
#include "client/platform/android/extend_manager.h"
#include "client/platform/android/platform_common.h"
#include "client/platform/orix_interface.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;

/// Notes every call with its texts, and sends nothing back.
struct RecordingSide : DesktopSide {
    // Counting the lookups shows whether class handles are kept between calls.
    AndroidHandle FindClass(const std::string& name) override {
        ++lookups;
        return DesktopSide::FindClass(name);
    }

    // The result arrives holding the type that the caller expects. A number gets the chosen core
    // count, and other types stay as they came. Arguments that are not text are left out of the
    // note, so a copy of "b" reads "CopyTextToClipboard|b".
    void Answer(const std::string& method, const AndroidArgs& args, AndroidValue& result) override {
        std::string& call = calls.emplace_back(method);
        for (const AndroidValue& argument : args) {
            if (const auto* text = std::get_if<std::string>(&argument)) call += '|' + *text;
        }
        if (std::holds_alternative<int>(result)) result = cores;
    }

    std::vector<std::string> calls;
    int lookups = 0;
    int cores = 0;
};

struct AndroidBridge : ClientFixture {
    AndroidBridge() {
        UseSampleBuiltins();
        // The bridge takes ownership of the recorder here. The fixture's own pointer is just for
        // looking, and must not be deleted.
        Android::Instance().side.reset(side);
        looper->Owner().AddComponent<ExtendManager>();
        looper->Owner().AddComponent<ORIXInterface>();
        OpenScripts();
        // A bare listener will do, since a TCP connect succeeds as soon as the port listens,
        // without any reply.
        ConnectServerManager::Instance().SetData("", "127.0.0.1", gameServer.Port());
    }

    // The body runs before the members are destroyed, so the client lets go of its connection
    // while the listener still exists.
    ~AndroidBridge() override { Client::Instance().Close(); }

    void Report(std::string_view method, const std::string& text) {
        World::Instance().SendMessage("GameLooper", method, text);
    }

    RecordingSide* side = new RecordingSide;
    TcpListener gameServer;
};

TEST_F(AndroidBridge, CallsReachTheInterfaceClassAndTheActivity) {
    RunLua(
        R"(LuaUtils.SendOrixCmd("pay", "{}") LuaUtils.CopyTextToClipboard("a") LuaUtils.CopyTextToClipboard("b"))");
    // The first three calls come from the set-up, before the script has run.
    EXPECT_THAT(
        side->calls,
        ElementsAre(
            "CheckNotificationAuthorization", "RegisterSDKCallBack|SDKCallBack|GameLooper",
            R"(SendORIXCmd|sdkcmd_customevent_analytics|{"customeEventName":"start_update","other":""})",
            "SendORIXCmd|pay|{}", "CopyTextToClipboard|a", "CopyTextToClipboard|b"));
    // Six calls needed two lookups, so the handles are kept after their first use.
    EXPECT_EQ(side->lookups, 2);
    EXPECT_EQ(Device::Instance().Clipboard(), "b");

    side->calls.clear();
    // Once the interface class is cleared, the question is answered with false and a log line,
    // without reaching the Java side.
    ExtendManager::Instance()->Clear();
    EXPECT_FALSE(PlatformCommon::IsPackageUseSDK());
    EXPECT_EQ(CountLogged("jc == null  IsSdkPackage"), 1);
    EXPECT_FALSE(AndroidPlatformTool::Instance().StaticObjectCall<bool>("Missing", "field", "Ask"));
    EXPECT_THAT(side->calls, testing::IsEmpty());
}

TEST_F(AndroidBridge, LowEndIsLittleMemoryOrFewCores) {
    // Memory below 3000 is low however many cores there are. From 3000 on the cores decide: 4 are
    // still few, 5 are not.
    const std::tuple<int, int, bool> cases[] = {{2999, 8, true}, {3000, 4, true}, {3000, 5, false}};
    for (auto [memory, cores, isLow] : cases) {
        Device::Instance().memoryMegabytes = memory;
        side->cores = cores;
        EXPECT_EQ(PlatformCommon::IsLowLevelDevice(), isLow) << memory << ' ' << cores;
    }
}

TEST_F(AndroidBridge, ReportsAreKept) {
    // The odd height forces a rounding: half of 751 is 375.5, kept as 376. The report "tall" is no
    // number and leaves that value alone.
    Global::Instance().deviceHeight = 751;
    Report("GetKeyboardHeight", std::to_string(options.height / 2));
    Report("GetKeyboardHeight", "tall");
    Report("GetMac", "00:11");
    EXPECT_EQ(ExtendManager::Instance()->keyboardHeight, 376);
    EXPECT_EQ(PlatformCommon::GetMac(), "00:11");
    EXPECT_EQ(PlatformCommon::GetNetwork(), "");
}

TEST_F(AndroidBridge, AKeyboardHeightIsAWholeNumberWhateverTheReport) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // The report is a share of the window's height, scaled to the device: half of 750 is 375, and
    // three quarters, 562.5, round to 563. The two ends of int must come out as they are instead
    // of wrapping.
    const std::tuple<int, std::string, int> cases[] = {
        {750, std::to_string(options.height / 2), 375},
        {750, std::to_string(options.height / 4 * 3), 563},
        {750, "0", 0},
        {750, std::to_string(most), most},
        {750, std::to_string(least), least},
        {most, std::to_string(options.height), most},
        {750, "1e3", 0},
    };
    for (const auto& [deviceHeight, report, height] : cases) {
        // Starting from zero keeps a height of the case before from passing for the result of a
        // report that is ignored, such as "1e3".
        ExtendManager::Instance()->keyboardHeight = 0;
        Global::Instance().deviceHeight = deviceHeight;
        Report("GetKeyboardHeight", report);
        EXPECT_EQ(ExtendManager::Instance()->keyboardHeight, height)
            << deviceHeight << ' ' << report;
    }

    // On a screen not measured yet, a share is infinite, or not a number when there is no keyboard.
    const std::pair<int, int> unmeasured[] = {{1, most}, {-1, least}, {0, 0}};
    // Converting an infinity or a NaN to int is undefined in C++, so the bounds have to be applied
    // before the cast: 1/0 gives the largest int, -1/0 the smallest, 0/0 zero.
    for (const auto& [pixels, height] : unmeasured)
        EXPECT_EQ(ExtendManager::KeyboardHeight(pixels, 0, 750), height) << pixels;
}

TEST_F(AndroidBridge, OnlyWholeRepliesGoOnTheBusAndOnlyASuccessfulLoginConnects) {
    // In turn an array, no JSON, no data, no command, and a code that is not whole. The single
    // entry heard further down shows that none of them was passed on.
    for (const char* reply :
         {"[]", "no", R"({"cmd": "a", "code": 0})", R"({"code": 0, "data": ""})",
          R"({"cmd": "a", "code": 0.5, "data": ""})"}) {
        Report("SDKCallBack", reply);
    }
    // A code given as text is accepted too. Being other than 0, it goes to the scripts but opens
    // no connection.
    Report("SDKCallBack", R"({"cmd": "sdkcmd_login", "code": "1", "data": "{\"userId\": 7}"})");
    ExpectTrue(
        {"#heard == 1", R"(table.concat(heard[1], " ") == '1099 sdkcmd_login 1 {"userId": 7}')"});
    EXPECT_FALSE(Client::Instance().MainSocket().IsConnected());

    // The data is JSON inside a string, and its numeric user id is kept as text.
    Report("SDKCallBack", R"({"cmd": "sdkcmd_login", "code": 0, "data": "{\"userId\": 7}"})");
    EXPECT_EQ(ORIXInterface::Login().platformId, "7");
    EXPECT_TRUE(Client::Instance().MainSocket().IsConnected());
    EXPECT_EQ(side->calls.back(), "SendORIXCmd|sdkcmd_startpush|");
}

TEST_F(AndroidBridge, ThePushTokenGoesOutOnlyAfterTheLogin) {
    ConnectServerManager::Instance().Connect(false);
    // Frames are counted by their sequence ids: the next id less one is the number sent.
    const auto sentFrames = [] { return Packet::GetNextSeqId() - 1; };
    const std::string token =
        R"({"cmd": "sdkcmd_startpush", "code": 0, "data": {"googlePushToken": "t"}})";
    Report("SDKCallBack", token);
    EXPECT_EQ(sentFrames(), 0);
    // The token that came too early was held back and goes out now. A later one goes out on
    // arrival.
    ORIXInterface::PlayerLoginEnd();
    EXPECT_EQ(sentFrames(), 1);
    Report("SDKCallBack", token);
    EXPECT_EQ(sentFrames(), 2);
}

} // namespace

} // namespace tarnwick
