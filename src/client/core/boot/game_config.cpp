#include "client/core/boot/game_config.h"

#include "base/json.h"
#include "base/text.h"
#include "client/core/global.h"
#include "client/net/login/sign_up.h"
#include "client/net/session/connect_server_manager.h"

namespace tarnwick {

namespace {

/// A key with an empty value counts as absent.
std::optional<std::string> ReadText(const JsonValue& config, std::string_view key) {
    const std::optional<JsonValue> value = config.Find(key);
    if (!value || value->ToText().empty()) return std::nullopt;
    return value->ToText();
}

std::optional<int> ReadInteger(const JsonValue& config, std::string_view key) {
    const std::optional<std::string> text = ReadText(config, key);
    if (!text) return std::nullopt;
    if (const std::optional<int> number = ParseNumber<int>(*text)) return number;
    config.At(key).Fail("expected an integer");
}

/// True when the key is there. Any integer but 1 means off.
bool ReadFlag(const JsonValue& config, std::string_view key, bool& flag) {
    const std::optional<int> number = ReadInteger(config, key);
    if (number) flag = *number == 1;
    return number.has_value();
}

} // namespace

void ApplyGameConfig(std::string_view text) {
    const JsonValue config = JsonValue::Parse(text, "GameConfig.txt");
    Global& global = Global::Instance();

    // A build that logs in through the SDK's command channel is one for players.
    ReadFlag(config, "isRelease", global.isRelease);
    global.isRelease |= global.isUseOrix;
    ReadFlag(config, "isUseSdk", global.isUseSdk);
    if (global.isUseOrix) {
        ConnectServerManager& session = ConnectServerManager::Instance();
        if (const auto host = ReadText(config, "serverUrl")) session.SetIP(*host);
        if (const auto port = ReadInteger(config, "serverPort")) session.SetPORT(*port);
    }
    if (ReadFlag(config, "isLog", global.isLog) && global.isUseOrix) global.isLog = false;
    ReadFlag(config, "isCheckVersionUpdate", global.isCheckVersionUpdate);
    ReadFlag(config, "isDownLoadPackage", global.isDownLoadPackage);
    if (const auto url = ReadText(config, "loginUrl")) SignUp::Instance().loginUrl = *url;
}

} // namespace tarnwick
