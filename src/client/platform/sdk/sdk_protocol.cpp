/*
 * Translates between the SDK records and their JSON text. The ToJson overloads list each field
 * under its key, and the FromJson overloads hand Read a list of keys with pointers to the fields
 * to fill. The keys are the agreement with the SDK object, so spellings such as `lanauge` and
 * `payReslut` must stay as they are even if a field is renamed.
 */
#include "client/platform/sdk/sdk_protocol.h"

#include <nlohmann/json.hpp>

#include "base/json.h"

namespace tarnwick::SDKProtocol::Pavoc {

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

/// A member that the answer lacks, or holds as null, is left empty; any other is read as its text.
bool Read(std::string_view json,
          std::initializer_list<std::pair<const char*, std::string*>> fields) {
    // The whole text is parsed before a field is written, so a failed parse cannot leave a record
    // half filled.
    const std::optional<JsonValue> values = JsonValue::TryParseObject(json, "SDK answer");
    if (!values) return false;
    // Each listed field is assigned, so nothing from an earlier answer survives. If payReslut held
    // "1" and the next answer is {"error":"5"}, error becomes "5" and payReslut empty.
    for (const auto& [name, field] : fields) *field = values->TextAt(name);
    return true;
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

// Built with the JSON library directly because the value is an array, which the helper for pairs
// of texts cannot hold. An empty list gives {"productIds":[]}.
std::string ToJson(const QueryStorePriceProtocol& record) {
    nlohmann::ordered_json json;
    json["productIds"] = record.productIds;
    // Indent -1 gives one line without spaces, and false leaves non-ASCII characters unescaped.
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool FromJson(std::string_view json, ReturnErrorCode& record) {
    return Read(json, {{"error", &record.error}});
}

// PlatfromBase::OnSdkLogin copies part of this record into the account; code and message stay in
// the record only.
bool FromJson(std::string_view json, OnSDKLoginedProtocol& record) {
    return Read(json, {{"error", &record.error},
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

bool FromJson(std::string_view json, OnSdkLogoutProtocol& record) {
    return Read(json, {{"error", &record.error}, {"logoutType", &record.logoutType}});
}

bool FromJson(std::string_view json, OnSdkPayProtocol& record) {
    return Read(json, {{"error", &record.error}, {"payReslut", &record.payReslut}});
}

} // namespace tarnwick::SDKProtocol::Pavoc
