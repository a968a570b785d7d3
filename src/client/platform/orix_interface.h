#pragma once

#include "base/single.h"
#include "engine/scene/component.h"

namespace tarnwick {

enum class OrixCmdCode { sucess = 0, cancel = 1, fail = -1 };

/// What the SDK has said of the player. None of it may be logged.
struct SdkLogin : Single<SdkLogin> {
    std::string platformId;
    std::string orixSign;
    std::string orixLoginTime;
    std::string googlePushToken;
    bool platformHasLogin = false; ///< The game server has accepted a login in this run.
};

/// The command channel to the publisher's SDK. Every reply goes on the bus, as `OrixCallBack` with
/// command, code and data. A login's also starts the connection to the game server.
class ORIXInterface final : public Component {
public:
    static constexpr const char* loginCommand = "sdkcmd_login";

    static SdkLogin& Login() { return SdkLogin::Instance(); }

    static void SendCmd(const std::string& cmd, const std::string& info = "");
    static void SendCustomEvent(const std::string& eventId);

    /// The game server has accepted the login, and can now be told the push token.
    static void PlayerLoginEnd();

private:
    void OnCreate() override;
    bool OnMessage(std::string_view method, const std::string& text) override;
};

} // namespace tarnwick
