/*
 * Plays the Android side by turning each call on a handle into a call of Answer on one shared
 * DesktopSide. RegisterSDKCallBack has to come before SendORIXCmd, because it stores the object
 * and method that replies go to. RunCommand sends its reply from within the call that brought the
 * command.
 */
#include "client/platform/android/desktop_side.h"

#include "base/clock.h"
#include "base/json.h"
#include "base/log.h"
#include "client/platform/android/extend_manager.h"
#include "engine/device/device.h"

namespace tarnwick {

class DesktopSide::Handle final : public AndroidObject {
public:
    explicit Handle(DesktopSide& side) : side(side) {}

    // Any field name gives a handle, so a chain of fields never ends in null once its class was
    // found.
    AndroidHandle Field(const std::string&) override { return std::make_shared<Handle>(side); }

private:
    void Invoke(Receiver, const std::string& method, const AndroidArgs& args,
                AndroidValue& result) override {
        side.Answer(method, args, result);
    }

    // A plain reference: the side must outlive its handles, also those that AndroidPlatformTool
    // keeps in its cache.
    DesktopSide& side;
};

AndroidHandle DesktopSide::FindClass(const std::string& name) {
    const bool exists = name == playerClass || name == ExtendManager::interfaceClass;
    return exists ? std::make_shared<Handle>(*this) : nullptr;
}

void DesktopSide::Answer(const std::string& method, const AndroidArgs& args, AndroidValue& result) {
    // The argument must be held as a std::string, since std::get converts nothing.
    const auto text = [&](int index) { return std::get<std::string>(args.at(index)); };
    if (method == "RegisterSDKCallBack") {
        receiverMethod = text(0);
        receiverObject = text(1);
    } else if (method == "SendORIXCmd") {
        RunCommand(text(0));
    } else if (method == "getNumberOfCPUCores") {
        result = Device::Instance().coreCount;
    } else {
        Log::Info("Android stand-in: {}", method);
    }
}

void DesktopSide::RunCommand(const std::string& cmd) {
    if (cmd == "sdkcmd_login") {
        const std::time_t now = std::chrono::system_clock::to_time_t(Clock::Instance().WallTime());
        Reply(cmd, MakeJsonObject({{"userId", "Steward"},
                                   {"orix_sign", "desktop-signature"},
                                   {"orix_login_time", std::to_string(now)}}));
    } else if (cmd == "sdkcmd_startpush") {
        Reply(cmd, MakeJsonObject({{"googlePushToken", "desktop-token"}}));
    } else {
        Log::Info("Android stand-in: {}", cmd);
    }
}

void DesktopSide::Reply(const std::string& cmd, const std::string& data) {
    // `data` is JSON text placed as a string inside the outer object, so the receiver has to parse
    // twice.
    SendMessage(receiverObject, receiverMethod,
                MakeJsonObject({{"cmd", cmd}, {"code", "0"}, {"data", data}}));
}

} // namespace tarnwick
