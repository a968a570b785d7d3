/*
 * Listens to the log and writes each new exception as a JSON object to a file of limited size. An
 * entry goes from the watch set up in OnCreate to HandleLog, which drops repeats, gathers the
 * members and passes the finished line to Append, where the size limits apply. The text builder
 * and the member list are scratch fields cleared for each new exception, while the list of hashes
 * grows for the whole run.
 */
#include "client/platform/services/log_report_manager.h"

#include <algorithm>
#include <ctime>

#include "base/json.h"
#include "base/text.h"
#include "client/core/newest.h"
#include "client/core/utils/log.h"
#include "client/platform/sdk/platform_manager.h"
#include "client/platform/sdk/platfrom_base.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/files/hash_utils.h"
#include "client/resources/update/check_version_manager.h"
#include "engine/device/device.h"

namespace tarnwick {

namespace {

const Registration<LogReportManager> registration;

constexpr std::size_t maxTraceLines = 20;
// Five names, each followed by its value.
constexpr std::size_t pairedParts = 10;
// The HTML break stands outside the JSON, so a reader of the file has to cut it off before parsing
// a line.
constexpr const char* lineEnd = "<br>\r\n";

std::string LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

// The parts are views into the text, which must outlive them. "a\n\nb" split at "\n" gives "a" and
// "b"; an empty text gives no parts.
std::vector<std::string_view> NonEmptyParts(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        const std::string_view part = text.substr(0, at);
        if (!part.empty()) parts.push_back(part);
        // Has to return before the prefix is removed, since the last part has no separator behind
        // it.
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + separator.size());
    }
}

} // namespace

Ref<LogReportManager> LogReportManager::Instance() {
    return Newest<LogReportManager>();
}

void LogReportManager::OnCreate() {
    Newest<LogReportManager>() = *this;
    logWatch = Log::OnWrittenByMainThread(
        [this](const LogEntry& entry) { HandleLog(entry.condition, entry.trace, entry.type); });
    exceptionPath = FileUtils::PersistentDataPath("ExceptionLogReport.txt");
    errorPath = FileUtils::PersistentDataPath("ErrorLogReport.txt");
}

void LogReportManager::HandleLog(const std::string& condition, const std::string& stackTrace,
                                 LogType type) {
    if (type != LogType::Exception) return;
    // Only the trace is hashed, so the same trace with another message counts as a repeat.
    const std::string md5 = HashUtils::MD5(stackTrace);
    if (std::ranges::find(exceptionHashList, md5) != exceptionHashList.end()) return;
    // Remembered before the write: a line that Append drops because the file is full is not tried
    // again in this run.
    exceptionHashList.push_back(md5);

    logJsonDict.clear();
    logBuilder.clear();
    const std::vector<std::string_view> lines = NonEmptyParts(stackTrace, "\n");
    // The hash covers the whole trace, but at most twenty non-empty lines are stored, so the "md5"
    // member cannot always be recomputed from "stackTrace".
    for (std::size_t i = 0; i < std::min(lines.size(), maxTraceLines); ++i) {
        logBuilder.append(lines[i]).append("\n");
    }

    const Ref<PlatfromBase>& platform = PlatformManager::platfrom();
    if (platform) logJsonDict.emplace_back("userId", platform->account.userid);
    logJsonDict.emplace_back("gameVersion", CheckVersionManager::Instance().version);
    logJsonDict.emplace_back("condition", condition);
    logJsonDict.emplace_back("stackTrace", logBuilder);
    logJsonDict.emplace_back("deviceModel", Device::Instance().model);
    logJsonDict.emplace_back("md5", md5);
    logJsonDict.emplace_back("logTime", LocalTime());

    // A trace of the form "a | 1 | b | 2 | c | 3 | d | 4 | e | 5" adds the members a to e; any
    // other number of parts adds none. The last value keeps the newline that ends the builder.
    const std::vector<std::string_view> parts = NonEmptyParts(logBuilder, " | ");
    if (parts.size() == pairedParts) {
        for (std::size_t i = 0; i < pairedParts; i += 2) {
            const std::string key(parts[i]);
            // The first value of a name wins, so a trace cannot replace a member set above, such
            // as "condition".
            const bool present = std::ranges::any_of(
                logJsonDict, [&](const auto& member) { return member.first == key; });
            if (!present) logJsonDict.emplace_back(key, parts[i + 1]);
        }
    }
    Append(MakeJsonObject(logJsonDict) + lineEnd);
}

void LogReportManager::Append(const std::string& line) {
    const std::int64_t size =
        FileUtils::Exists(exceptionPath) ? FileUtils::GetFileSize(exceptionPath) : 0;
    // The larger limit is tested first, or an oversized file would only be left alone. At 102,400
    // bytes a line is still written, at 102,401 it is dropped, and past 1,048,576 the file is
    // deleted and this line begins a new one.
    if (size > maxFileSize) {
        FileUtils::DeleteFile(exceptionPath);
    } else if (size > fullFileSize) {
        return;
    }
    FileUtils::WriteStringFile(exceptionPath, line);
}

void LogReportManager::UploadExceptionLog() {
    if (FileUtils::Exists(exceptionPath) && FileUtils::GetFileSize(exceptionPath) > maxFileSize) {
        FileUtils::DeleteFile(exceptionPath);
    }
}

void LogReportManager::UpLoadComplete(const std::optional<std::string>& reply) {
    const std::optional<JsonValue> answer =
        reply ? JsonValue::TryParseObject(*reply, "exception log upload") : std::nullopt;
    const std::optional<JsonValue> result = answer ? answer->Find("result") : std::nullopt;
    // Only a JSON true deletes the file; the text "true", the number 1 or an unreadable reply
    // leaves it and logs the address.
    if (result && result->IsBool() && result->AsBool()) {
        FileUtils::DeleteFile(exceptionPath);
        return;
    }
    GameUtils::LogError("日志提交失败，提交地址 ======" + uploadUrl);
}

} // namespace tarnwick
