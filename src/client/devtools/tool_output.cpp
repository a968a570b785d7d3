/*
 * Hands text to the clipboard and logs the outcome, with OfferToolOutput turning away empty text
 * before CopyToolOutput can replace the clipboard.
 */
#include "client/devtools/tool_output.h"

#include "client/core/utils/log.h"
#include "engine/device/device.h"

namespace tarnwick {

void CopyToolOutput(const std::string& data) {
    Device::Instance().SetClipboard(data);
    GameUtils::Log("拷贝数据成功.");
}

void OfferToolOutput(const std::string& data) {
    data.empty() ? GameUtils::LogError("没有数据.") : CopyToolOutput(data);
}

} // namespace tarnwick
