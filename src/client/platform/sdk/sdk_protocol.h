#pragma once

#include <string>
#include <vector>

namespace tarnwick {

/// The SDK account, filled from the SDK's login answer and the game server's sign-in reply.
struct SdkAccountInfo {
    std::string userid;
    std::string iconUrl;
    std::string sex;
    std::string sign;
    std::string timestamp;
    std::string thirdId;
    std::string loginTypeStr;
    std::string serverCode;
    std::string serverName;
    std::string ticket; ///< MD5 of `userid` followed by `timestamp`.
    std::string token;
};

/// The records that cross to the SDK object and back, each a JSON object of its fields in the order
/// declared here. Every field is a string unless said otherwise.
namespace SDKProtocol::Pavoc {

struct ReturnErrorCode {
    std::string error;
};

struct SDKLoginProtocol {
    std::string lanauge;
    std::string isShowNotice;
};

struct OnSDKLoginedProtocol {
    std::string error, code, userid, iconUrl, sex, sign, timestamp, thirdId, loginTypeStr, message;
};

struct OnSdkLogoutProtocol {
    std::string error, logoutType;
};

struct SdkRoleLoginProtocol {
    std::string roleID, roleName, roleLevel, serverCode, serverName, vipLevel;
};

struct SdkUserCenterProtocol {
    std::string imageUrl, imageType, roleLevel;
};

struct SdkPayProtocol {
    std::string productID, roleLevel, price, payStone, remark;
};

struct OnSdkPayProtocol {
    std::string error, payReslut;
};

struct SdkIPAPayProtocol {
    std::string promotedProductID, roleLevel, remark;
};

struct TrackCoustomEventProtocol {
    std::string eventName;
};

struct TrackRoleEventProtocol {
    std::string eventName;
};

struct TrackPurchaseEventProtocol {
    std::string eventName, price, productID;
};

struct LocalPushNotifyProtocol {
    std::string localID, title, body, time;
};

struct QueryStorePriceProtocol {
    std::vector<std::string> productIds;
};

struct ProductPriceDetail {
    std::string productId, type, price, priceCurCode, realPrice;
};

struct OnQueryStorePriceProtocol {
    std::string error;
    std::vector<ProductPriceDetail> products;
};

// To the SDK: without spaces.
std::string ToJson(const SDKLoginProtocol& record);
std::string ToJson(const SdkRoleLoginProtocol& record);
std::string ToJson(const SdkUserCenterProtocol& record);
std::string ToJson(const SdkPayProtocol& record);
std::string ToJson(const TrackCoustomEventProtocol& record);
std::string ToJson(const TrackRoleEventProtocol& record);
std::string ToJson(const TrackPurchaseEventProtocol& record);
std::string ToJson(const LocalPushNotifyProtocol& record);
std::string ToJson(const QueryStorePriceProtocol& record);

// From the SDK: a missing member leaves "", one that is no string gives its JSON text. False, with
// the record untouched, for an answer that is no JSON object.
bool FromJson(std::string_view json, ReturnErrorCode& record);
bool FromJson(std::string_view json, OnSDKLoginedProtocol& record);
bool FromJson(std::string_view json, OnSdkLogoutProtocol& record);
bool FromJson(std::string_view json, OnSdkPayProtocol& record);

} // namespace SDKProtocol::Pavoc

} // namespace tarnwick
