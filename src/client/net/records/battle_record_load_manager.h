#pragma once

#include "client/core/newest.h"
#include "engine/loop/routine.h"
#include "engine/scene/component.h"

namespace slg::protocol {
class BattleMsgDTO;
}

namespace tarnwick {

/// Fetches the records of battles from the report service, and keeps the latest in the data folder.
class BattleRecordLoadManager final : public Component {
public:
    using Record = std::shared_ptr<slg::protocol::BattleMsgDTO>;

    /// The record is null when it cannot be had.
    using LoadCallback = std::function<void(std::int64_t battleId, Record record)>;

    static Ref<BattleRecordLoadManager> Instance() { return Newest<BattleRecordLoadManager>(); }

    /// Calls back at once for a record that is in the cache. A request that is still running is
    /// dropped, with its callback.
    void Load(std::int64_t battleId, std::int64_t time, LoadCallback callback);

    /// Stops the download, with no callback.
    void Close() { download.Stop(); }

    std::int64_t loadBattleId = 0; ///< 0 when idle.

private:
    void OnCreate() override { Newest<BattleRecordLoadManager>() = *this; }

    Routine Download(std::string url, std::string path);
    void Finish(const std::string& path);

    LoadCallback loadCallback;
    RoutineHandle download;
};

} // namespace tarnwick
