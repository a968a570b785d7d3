/*
 * Keeps the server's clock and empties the data of a login. Each time stamp is stored together
 * with the device's real time at that moment, and a reading adds the real time that has passed
 * since. Dates add those seconds to a base that holds the zone offset, so SetLoginTime has to run
 * before the texts show the server's local time.
 */
#include "client/core/database_manager.h"

#include "base/clock.h"
#include "base/log.h"
#include "client/core/global.h"
#include "client/fx/sound/sound_ids.h"
#include "client/fx/sound/sound_manager.h"
#include "client/scene/states/fsm.h"
#include "client/scripting/script_calls.h"
#include "fmt/core.h"

namespace tarnwick {

DataBaseClear::DataBaseClear() {
    // This runs while only the base part exists, so it may register the store but must not call
    // Clear, which is still pure virtual here.
    DatabaseManager::Instance().AddToDatabaseList(*this);
}

void PlayerDatabase::CheckSceneMusic() {
    SoundManager& sound = SoundManager::Instance();
    // A state without a case, such as 0, starts nothing.
    switch (Global::Instance().CurrentSceneState()) {
        case SceneState::Castle:
            sound.PlayMusic(MusicId::M_Castle);
            sound.PlayMusic("bgm_city");
            break;
        case SceneState::Map: sound.PlayMusic("bgm_kingdom"); break;
        case SceneState::Battle: sound.PlayMusic(MusicId::M_Battle); break;
    }
}

void DatabaseManager::SetSysTime(std::int64_t time) {
    sysTime = time;
    // Both halves of the pair must change together, since SysTimeMS measures from this moment.
    localTime = Clock::Instance().RealTime();
}

void DatabaseManager::SetLoginTime(std::int64_t time, std::int64_t timeZoneOffset) {
    SetSysTime(time);
    // The division turns milliseconds into seconds: an offset of 28,800,000 moves the base by
    // 28,800 seconds, or 8 hours.
    serverTime = DateTime().AddSeconds(timeZoneOffset / 1000.0);
}

double DatabaseManager::SysTimeMS() const {
    // A stamp of 1000 taken at real time 50.0 reads as 1002.5 at real time 52.5.
    return sysTime + (Clock::Instance().RealTime() - localTime);
}

int DatabaseManager::SysTime() const {
    return TruncateToInt(SysTimeMS());
}

std::string DatabaseManager::ServerTime() const {
    return serverTime.AddSeconds(SysTimeMS()).Format("yyyy-MM-dd HH:mm:ss");
}

std::string DatabaseManager::NextDayTime() const {
    const DateTime now = serverTime.AddSeconds(SysTimeMS());
    // Subtracting from 23:59:59 field by field needs no borrowing: 22:59:30 gives 01:00:29, and
    // 23:59:59 gives 00:00:00.
    return fmt::format("{:02}:{:02}:{:02}", 23 - now.Hour(), 59 - now.Minute(), 59 - now.Second());
}

void DatabaseManager::AddToDatabaseList(DataBaseClear& database) {
    databaseList.Join(database, database.seat);
}

// The stores are cleared whatever the scripts' own clearing does: a restart relies on it.
void DatabaseManager::Clear() {
    Guarded([] { LuaUtils::CallFunctionNoNeedReturnValue("LuaMain", "ClearDB"); });
    databaseList.ForEach([](DataBaseClear& database) { database.Clear(); });
    // This one is no DataBaseClear and so is not in the list; it needs its own call.
    playerDatabase.Clear();
}

} // namespace tarnwick
