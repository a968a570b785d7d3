/*
 * Finds a battle's record in the data folder or downloads it there, then decodes the file and
 * passes the result to the callback. `Load` and `Download` both end in `Finish`, so a failed
 * download goes through the same decoding and callback as a good one. One request runs at a time,
 * and its state lies in `loadBattleId`, `loadCallback` and `download`.
 */
#include "client/net/records/battle_record_load_manager.h"

#include "base/codec/deflate.h"
#include "base/files.h"
#include "client/core/build_settings.h"
#include "client/core/global.h"
#include "client/core/utils/log.h"
#include "client/net/session/connect_server_manager.h"
#include "client/resources/files/file_utils.h"
#include "engine/device/preferences.h"
#include "engine/web/web_request.h"
#include "protocol/battle_record.pb.h"
#include "transport/packet.h"

namespace tarnwick {

using slg::protocol::BattleMsgDTO;

namespace {

const Registration<BattleRecordLoadManager> registration;

constexpr const char* countKey = "BattleRecordCount";
constexpr int mostCachedRecords = 16;

/// The service may answer with a short note in place of a record.
constexpr std::size_t longestNote = 100;
constexpr std::size_t largestRecord = 64 << 20;

// The comparison is plain text: a prefix `20.1` also matches an address that begins with `20.15`,
// so a prefix meant for a whole number must end in its dot.
bool IsPublicServer(std::string_view address) {
    const BuildSettings& settings = BuildSettings::Instance();
    const auto begins = [&](const JsonValue& prefix) {
        return address.starts_with(prefix.AsString());
    };
    return begins(settings.At("publicServerHost")) ||
           std::ranges::any_of(settings.At("publicAddressPrefixes").Items(), begins);
}

const std::string& ReportService() {
    const Global& global = Global::Instance();
    const bool isPublic = global.isRelease || global.IsOuterNet ||
                          IsPublicServer(ConnectServerManager::Instance().IP());
    return BuildSettings::Instance().Get(isPublic ? "reportUrl" : "intranetReportUrl");
}

/// A file that does not decode is deleted, so that the next request fetches it again.
BattleRecordLoadManager::Record Decode(const std::string& path) try {
    GameUtils::Log("BattleRecordLoadPath===" + path);
    const std::string bytes = Inflate(ReadWholeFile(path), largestRecord);
    return std::make_shared<BattleMsgDTO>(Packet::Deserialize<BattleMsgDTO>(bytes));
} catch (const std::exception& failure) {
    GameUtils::LogError(failure.what());
    FileUtils::DeleteFile(path);
    return nullptr;
}

} // namespace

void BattleRecordLoadManager::Load(std::int64_t battleId, std::int64_t time,
                                   LoadCallback callback) {
    // Stops the old download before the fields change, or it could finish with the new id and
    // callback.
    Close();
    loadCallback = std::move(callback);
    loadBattleId = battleId;
    const std::string folder = FileUtils::PersistentDataPath("BattleRecord");
    const std::string path = fmt::format("{}/BattleRecord{}", folder, battleId);
    if (FileUtils::Exists(path)) return Finish(path);

    // Counts writes rather than files. After 16 of them, the next request that misses the cache
    // empties the whole folder and starts again from 0.
    if (Preferences::Instance().GetInt(countKey) >= mostCachedRecords) {
        Preferences::Instance().SetInt(countKey, 0);
        FileUtils::DeleteDirectory(folder);
    }
    const std::string url =
        fmt::format("{}?reportId={}&timestamp={}", ReportService(), battleId, time);
    download = StartRoutine(Download(url, path));
}

// Takes both texts by value, since the coroutine outlives the locals of `Load`.
Routine BattleRecordLoadManager::Download(std::string url, std::string path) {
    const WebRequest request({.url = url});
    while (!request.IsDone()) co_await NextFrame();

    // A body of 100 bytes is still taken for a note; 101 is a record.
    const bool isRecord = request.ErrorText().empty() && request.Bytes().size() > longestNote;
    if (isRecord && FileUtils::WriteFile(path, request.Bytes())) {
        Preferences::Instance().SetInt(countKey, Preferences::Instance().GetInt(countKey) + 1);
    }
    // Reached after a failure too, so that the callback still hears of it.
    Finish(path);
}

void BattleRecordLoadManager::Finish(const std::string& path) {
    // Idle first, since the callback may ask for the next record.
    const std::int64_t battleId = std::exchange(loadBattleId, 0);
    const LoadCallback callback = std::exchange(loadCallback, nullptr);
    const Record record = Decode(path);
    if (callback) callback(battleId, record);
}

} // namespace tarnwick
