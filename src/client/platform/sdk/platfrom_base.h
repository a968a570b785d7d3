#pragma once

#include <memory>

#include "binding/runtime/value.h"
#include "client/platform/sdk/sdk_protocol.h"
#include "client/platform/sdk/vx_sdk.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// The game's side of the SDK object: game calls become JSON records for the SDK, and the SDK's
/// answers, sent by name to the object "PlatfromInstance", become bus messages 6001 to 6004.
class PlatfromBase : public Component {
public:
    /// The SDK layer: the Android one when logging is on, in release builds and when the SDK is in
    /// use; else one that does nothing.
    void Init();

    virtual void SdkInit();
    virtual void OnSdkInit(const std::string& result);
    virtual void SdkLogin(const Args& /*args*/) {}
    virtual void OnSdkLogin(const std::string& loginJson);
    virtual void SdkPay(const Args& args);
    virtual void OnSdkPay(const std::string& json);
    virtual void SdkRoleLogin(const Args& args);
    virtual void OnSdkRoleLogin(const std::string& result);
    virtual void OnSdkLogout(const std::string& result);
    virtual void SdkAdsWall(bool isBulletinBoard, float bRatio, float fBillBoardRatio);
    virtual void OnAdsWallClose(bool /*state*/) {}
    virtual void TrackCoustomEvent(const Args& /*args*/) {}
    virtual void TrackRoleEvent(const Args& /*args*/) {}
    virtual void TrackPurchaseEvent(const Args& /*args*/) {}
    virtual bool GlobalPushNotifyState();
    virtual bool GlobalPushNotifyStateWithIndentifier(const std::string& guilID);
    virtual void ChangeGlobalPushState(bool state);
    virtual void ChangeIndentifierGlobalPushState(bool state, const std::string& guilID);
    virtual void PushActiveGroupWithName(const std::string& activeName);
    virtual void LocalPushNotify(const Args& /*args*/) {}
    virtual void CancleLoclPushNotify(const std::string& localID);
    virtual void FacebookShare(const Args& /*args*/) {}
    virtual void FacebookInviate(const Args& /*args*/) {}
    virtual void OpenAssist();
    virtual void OpenUserCenter(const Args& args);
    virtual void SetLanaguage(const std::string& lanaguage);
    virtual void QueryStorePrice(const Args& /*args*/) {}
    virtual void OnQueryStorePrice(const std::string& /*json*/) {}
    virtual void OnAdsWallClosed() {}
    virtual void OnInternalWebViewClosed() {}
    virtual void PerfStartTrace(const std::string& /*traceName*/) {}
    virtual void PerfStopTrace(const std::string& /*traceName*/) {}
    virtual void SdkFaq(const std::string& json);
    virtual void OpenSDKInternalWebView(const std::string& url);
    /// Forgets the cached Android handles.
    virtual void Clear();

    SDKProtocol::Pavoc::ReturnErrorCode returnErrorCode;
    SDKProtocol::Pavoc::SDKLoginProtocol loginProtocol;
    SDKProtocol::Pavoc::OnSDKLoginedProtocol onLoginProtocol;
    SDKProtocol::Pavoc::SdkRoleLoginProtocol sdkRoleLoginProtocol;
    SDKProtocol::Pavoc::OnSdkLogoutProtocol sdkLogoutProtocol;
    SDKProtocol::Pavoc::SdkPayProtocol sdkPayProtocol;
    SDKProtocol::Pavoc::OnSdkPayProtocol onSdkPayProtocol;
    SDKProtocol::Pavoc::SdkUserCenterProtocol userCenterProtocol;
    SDKProtocol::Pavoc::LocalPushNotifyProtocol localPushNotify;
    std::unique_ptr<VxSdkBase> sdk = std::make_unique<VxSdkBase>();
    bool isSdkInit = false;
    bool sdkRoleLoginedComplate = false;
    SdkAccountInfo account;

private:
    bool OnMessage(std::string_view method, const std::string& text) override;
};

/// The publisher's platform.
class PavoPlatform final : public PlatfromBase {
public:
    void SdkLogin(const Args& args) override;
    void TrackCoustomEvent(const Args& args) override;
    void TrackRoleEvent(const Args& args) override;
    void TrackPurchaseEvent(const Args& args) override;
    /// [localID, title, body, time]; a time that is not above 0 is logged and not sent.
    void LocalPushNotify(const Args& args) override;
    void QueryStorePrice(const Args& args) override;
    void PerfStartTrace(const std::string& traceName) override;
    void PerfStopTrace(const std::string& traceName) override;

    SDKProtocol::Pavoc::TrackCoustomEventProtocol trackCoustomProtocol;
    SDKProtocol::Pavoc::TrackRoleEventProtocol trackRoleProtocol;
    SDKProtocol::Pavoc::TrackPurchaseEventProtocol trackPurchaseProtocol;
    SDKProtocol::Pavoc::LocalPushNotifyProtocol localPushNotifyProtocol;
    SDKProtocol::Pavoc::QueryStorePriceProtocol queryStorePriceProtocol;
};

namespace PavoCosnt {
inline constexpr const char* PerfTraceAppStart = "App_Start";
inline constexpr const char* PerfTraceUpdate = "Update";
inline constexpr const char* PerfTracePavoLogin = "Pavo_Login";
} // namespace PavoCosnt

} // namespace tarnwick
