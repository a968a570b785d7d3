/*
 * Calls Java classes from C++ and takes messages back, on a real Java machine that is started
 * before the first test. Arguments and results cross by their C++ types, and Java exceptions come
 * back as C++ errors. Messages sent from Java reach a component by the name of its object.
 */
#include <thread>

#include "engine/android/android.h"
#include "engine/scene/scene_object.h"
#include "jni/java_machine.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {

namespace {

// Keeps the thread as well as the text, to show where the message was delivered.
struct Receiver : Component {
    bool OnMessage(std::string_view method, const std::string& text) override {
        received = fmt::format("{}: {}", method, text);
        thread = std::this_thread::get_id();
        return true;
    }

    std::string received;
    std::thread::id thread;
};

class JavaSideTest : public EngineFixture {
protected:
    static void SetUpTestSuite() { StartJava(); }

    Android& android = Android::Instance();
    AndroidHandle game = android.FindClass("com.tarnwick.stageactivity.CustomInterface");
};

TEST_F(JavaSideTest, CallsByTheTypesOfArgumentsAndResult) {
    EXPECT_TRUE(game->CallStatic<bool>("IsSdkPackage"));
    EXPECT_EQ(game->CallStatic<int>("getNumberOfCPUCores"), 6);
    EXPECT_EQ(game->CallStatic<float>("Scale", {true, 3, 1.5f}), -4.5f);

    const AndroidHandle activity =
        android.FindClass(AndroidSide::playerClass)->Field("currentActivity");
    EXPECT_EQ(activity->Call<std::string>("Clipboard"), "");
    // The castle lies beyond 16 bits: Java holds it as two units, and JNI's own form of UTF-8
    // differs from the usual one there. A plain copy of the bytes would spoil it.
    activity->Call("CopyTextToClipboard", {"城 🏰"});
    EXPECT_EQ(activity->Call<std::string>("Clipboard"), "城 🏰");
    EXPECT_EQ(activity->Field("sdk")->Call<std::string>("toString"), "the SDK");
    EXPECT_THAT([&] { activity->Field("nothing"); }, ThrowsWith("is null"));
}

TEST_F(JavaSideTest, FailuresOverThereAreErrorsHere) {
    // A missing class gives an empty handle, whereas a missing method or field is an error.
    EXPECT_FALSE(android.FindClass("com.tarnwick.Missing"));
    EXPECT_THAT([&] { game->CallStatic("SendORIXCmd", {"", ""}); }, ThrowsWith("no command"));
    EXPECT_THAT([&] { game->CallStatic("SendORIXCmd", {1}); }, ThrowsWith("NoSuchMethodError"));
    EXPECT_THAT([&] { game->Call("hashCode"); }, ThrowsWith("needs an object"));
    EXPECT_THAT([&] { game->Field("missing"); }, ThrowsWith("NoSuchFieldException"));
    // A Java exception left pending would upset the next JNI call, so an ordinary call has to work
    // after all these failures.
    EXPECT_TRUE(game->CallStatic<bool>("IsSdkPackage"));
}

TEST_F(JavaSideTest, MessagesFromJavaThreadsArriveOnTheMainThread) {
    const Ref<Receiver> receiver = SceneObject::Create("GameLooper").AddComponent<Receiver>();
    game->CallStatic("RegisterSDKCallBack", {"SDKCallBack", "GameLooper"});
    game->CallStatic("SendORIXCmd", {"echo", "🏰"});
    // The message waits for the main thread, so frames have to run before it arrives.
    ASSERT_TRUE(RunUntil([&] { return !receiver->received.empty(); }));
    EXPECT_EQ(receiver->received, "SDKCallBack: echo 🏰 1");
    EXPECT_EQ(receiver->thread, std::this_thread::get_id());
}

} // namespace

} // namespace tarnwick
