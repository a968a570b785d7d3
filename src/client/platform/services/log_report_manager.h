#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/signal.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Keeps each distinct exception of a run once, as a JSON line in "ExceptionLogReport.txt" in the
/// data folder, and keeps that file small. Nothing uploads it yet. Only the exceptions that the
/// main thread logs count: those of other threads are neither written nor remembered.
class LogReportManager final : public Component {
public:
    static constexpr std::int64_t maxFileSize = 1'048'576; ///< Larger: the file starts anew.
    static constexpr std::int64_t fullFileSize = 102'400;  ///< Larger: new lines are dropped.

    /// Empty until the boot object has added it.
    static Ref<LogReportManager> Instance();

    void HandleLog(const std::string& condition, const std::string& stackTrace, LogType type);
    void SetToken(const std::string& newToken) { token = newToken; }

    /// Only trims: a file past the size limit is deleted.
    void UploadExceptionLog();
    void UpLoadComplete(const std::optional<std::string>& reply);

    std::string exceptionPath;
    std::string errorPath; ///< Nothing writes it.
    std::string uploadUrl;
    std::vector<std::string> exceptionHashList;
    std::string token;
    float lastSendTime = 0;

private:
    void OnCreate() override;
    void Append(const std::string& line);

    std::string logBuilder;
    std::vector<std::pair<std::string, std::string>> logJsonDict;
    Subscription logWatch;
};

} // namespace tarnwick
