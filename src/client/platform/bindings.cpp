#include "client/platform/bindings.h"

#include "binding/binder/binder.h"
#include "client/platform/android/extend_manager.h"
#include "client/platform/android/platform_common.h"
#include "client/platform/orix_interface.h"
#include "engine/device/device.h"

namespace tarnwick {

namespace {

void CopyTextToClipboard(const std::string& text) {
    Device::Instance().SetClipboard(text);
    PlatformCommon::CopyText(text);
}

} // namespace

void BindPlatform(Binder& binder) {
    binder.Static("LuaUtils")
        .Function<&ORIXInterface::SendCmd>("SendOrixCmd")
        .Function<&ExtendManager::OpenUrl>("OpenUrl")
        .Function<&CopyTextToClipboard>("CopyTextToClipboard");
}

} // namespace tarnwick
