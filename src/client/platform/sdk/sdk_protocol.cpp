#include "client/platform/sdk/sdk_protocol.h"

#include <nlohmann/json.hpp>

#include "base/json.h"

namespace tarnwick::SDKProtocol::Pavoc {

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

/// Each member that the answer lacks, or holds as anything but text, is left empty.
void Read(std::string_view json,
          std::initializer_list<std::pair<const char*, std::string*>> fields) {
    const std::optional<JsonValue> values = JsonValue::TryParseObject(json, "SDK answer");
    for (const auto& [name, field] : fields) *field = values ? values->TextAt(name) : "";
}

} // namespace

std::string ToJson(const SDKLoginProtocol& record) {
    return MakeJsonObject({{"lanauge", record.lanauge}, {"isShowNotice", record.isShowNotice}});
}

std::string ToJson(const SdkRoleLoginProtocol& record) {
    return MakeJsonObject({{"roleID", record.roleID},
                           {"roleName", record.roleName},
                           {"roleLevel", record.roleLevel},
                           {"serverCode", record.serverCode},
                           {"serverName", record.serverName},
                           {"vipLevel", record.vipLevel}});
}

std::string ToJson(const SdkUserCenterProtocol& record) {
    return MakeJsonObject({{"imageUrl", record.imageUrl},
                           {"imageType", record.imageType},
                           {"roleLevel", record.roleLevel}});
}

std::string ToJson(const SdkPayProtocol& record) {
    return MakeJsonObject({{"productID", record.productID},
                           {"roleLevel", record.roleLevel},
                           {"price", record.price},
                           {"payStone", record.payStone},
                           {"remark", record.remark}});
}

std::string ToJson(const TrackCoustomEventProtocol& record) {
    return MakeJsonObject({{"eventName", record.eventName}});
}

std::string ToJson(const TrackRoleEventProtocol& record) {
    return MakeJsonObject({{"eventName", record.eventName}});
}

std::string ToJson(const TrackPurchaseEventProtocol& record) {
    return MakeJsonObject({{"eventName", record.eventName},
                           {"price", record.price},
                           {"productID", record.productID}});
}

std::string ToJson(const LocalPushNotifyProtocol& record) {
    return MakeJsonObject({{"localID", record.localID},
                           {"title", record.title},
                           {"body", record.body},
                           {"time", record.time}});
}

std::string ToJson(const QueryStorePriceProtocol& record) {
    nlohmann::ordered_json json;
    json["productIds"] = record.productIds;
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void FromJson(std::string_view json, ReturnErrorCode& record) {
    Read(json, {{"error", &record.error}});
}

void FromJson(std::string_view json, OnSDKLoginedProtocol& record) {
    Read(json, {{"error", &record.error},
                {"code", &record.code},
                {"userid", &record.userid},
                {"iconUrl", &record.iconUrl},
                {"sex", &record.sex},
                {"sign", &record.sign},
                {"timestamp", &record.timestamp},
                {"thirdId", &record.thirdId},
                {"loginTypeStr", &record.loginTypeStr},
                {"message", &record.message}});
}

void FromJson(std::string_view json, OnSdkLogoutProtocol& record) {
    Read(json, {{"error", &record.error}, {"logoutType", &record.logoutType}});
}

void FromJson(std::string_view json, OnSdkPayProtocol& record) {
    Read(json, {{"error", &record.error}, {"payReslut", &record.payReslut}});
}

} // namespace tarnwick::SDKProtocol::Pavoc
