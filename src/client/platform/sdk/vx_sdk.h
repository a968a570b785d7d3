#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// The SDK as the platform component sees it. This base does nothing, and answers false.
class VxSdkBase {
public:
    virtual ~VxSdkBase() = default;

    virtual void PerfStartTrace(const std::string& /*traceName*/) {}
    virtual void PerfStopTrace(const std::string& /*traceName*/) {}
    virtual void SdkInit();
    virtual void SdkLogin(const std::string& /*json*/) {}
    virtual void SdkLoginOut() {}
    virtual void SdkRoleLogin(const std::string& /*json*/) {}
    virtual void SdkAdsWall(bool /*isBulletinBoard*/, float /*bRatio*/, float /*fBillBoardRatio*/) {
    }
    virtual void SdkPay(const std::string& /*json*/) {}
    virtual void SdkSetLanguage(const std::string& /*language*/) {}
    virtual void SdkShareFacebook(const std::string& /*json*/) {}
    virtual void SdkOpenUserSetting(const std::string& /*json*/) {}
    virtual void TrackCoustomEvent(const std::string& /*json*/) {}
    virtual void TrackRoleEvent(const std::string& /*json*/) {}
    virtual void TrackPurchaseEvent(const std::string& /*json*/) {}
    virtual bool GlobalPushNotifyState() { return false; }
    virtual bool GlobalPushNotifyStateWithIndentifier(const std::string& /*guilID*/) {
        return false;
    }
    virtual void ChangeGlobalPushState(bool /*state*/) {}
    virtual void ChangeIndentifierGlobalPushState(bool /*state*/, const std::string& /*guilID*/) {}
    virtual void PushActiveGroupWithName(const std::string& /*activeName*/) {}
    virtual void QuitIndentifierGlobalPushState(const std::string& /*guilID*/) {}
    virtual void LocalPushNotify(const std::string& /*json*/) {}
    virtual void CancleLoclPushNotify(const std::string& /*localID*/) {}
    virtual void FacebookShare(const std::string& /*json*/) {}
    virtual void FacebookInviate(const std::string& /*json*/) {}
    virtual void OpenAssist() {}
    virtual void QueryStorePrice(const std::string& /*json*/) {}
    virtual void SdkFaq(const std::string& /*json*/) {}
    virtual void OpenSDKInternalWebView(const std::string& /*url*/) {}
};

/// One method of the SDK object on the Android side per operation, at the address that
/// `PlatformManager::InitPlatfrom` found. Sharing and purchase tracking stay silent.
class VxSdkAndroid final : public VxSdkBase {
public:
    void PerfStartTrace(const std::string& traceName) override;
    void PerfStopTrace(const std::string& traceName) override;
    void SdkInit() override;
    void SdkLogin(const std::string& json) override;
    void SdkLoginOut() override;
    void SdkRoleLogin(const std::string& json) override;
    void SdkAdsWall(bool isBulletinBoard, float bRatio, float fBillBoardRatio) override;
    void SdkPay(const std::string& json) override;
    void SdkSetLanguage(const std::string& language) override;
    void SdkOpenUserSetting(const std::string& json) override;
    void TrackCoustomEvent(const std::string& json) override;
    void TrackRoleEvent(const std::string& json) override;
    bool GlobalPushNotifyState() override;
    bool GlobalPushNotifyStateWithIndentifier(const std::string& guilID) override;
    void ChangeGlobalPushState(bool state) override;
    void ChangeIndentifierGlobalPushState(bool state, const std::string& guilID) override;
    void PushActiveGroupWithName(const std::string& activeName) override;
    void QuitIndentifierGlobalPushState(const std::string& guilID) override;
    void LocalPushNotify(const std::string& json) override;
    void CancleLoclPushNotify(const std::string& localID) override;
    void OpenAssist() override;
    void QueryStorePrice(const std::string& json) override;
    void SdkFaq(const std::string& json) override;
    void OpenSDKInternalWebView(const std::string& url) override;
};

/// Callbacks for an SDK that reports to a listener; nothing creates one.
class VxSdkListener final : public Component {
public:
    void OnSdkInit() {}
    void OnSdkLogin(const std::string& /*resultJson*/) {}
    void OnSdkLoginOut() {}
    void OnSdkPayResult(const std::string& /*payResultJson*/) {}
};

} // namespace tarnwick
