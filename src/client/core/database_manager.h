#pragma once

#include <cstdint>
#include <string>

#include "base/format/date_time.h"
#include "base/roster.h"
#include "base/single.h"

namespace tarnwick {

/// A store of data that belongs to one login. It is cleared on logout for as long as it exists.
class DataBaseClear {
public:
    DataBaseClear();
    virtual ~DataBaseClear() = default;
    virtual void Clear() = 0;

private:
    friend class DatabaseManager;

    Roster<DataBaseClear>::Seat seat;
};

/// What the client itself knows of the login.
struct PlayerDatabase {
    /// Starts the music of the current scene state, if it has any.
    static void CheckSceneMusic();

    bool HasLogIn() const { return hasLogin; }

    /// The player still counts as logged in.
    void Clear() { sessionKey.clear(); }

    std::string sessionKey;
    bool hasLogin = false;
};

/// The server's clock, and the stores of the running login. Between two time stamps from the server
/// the clock runs on the device's real time.
class DatabaseManager : public Single<DatabaseManager> {
public:
    /// In seconds.
    void SetSysTime(std::int64_t time);

    /// Also sets the base of the dates: the server's offset from UTC, in milliseconds.
    void SetLoginTime(std::int64_t time, std::int64_t timeZoneOffset);

    /// In seconds, with the fraction.
    double SysTimeMS() const;
    int SysTime() const;

    DateTime GetDateTime(int time) const { return serverTime.AddSeconds(time); }
    std::string ServerTime() const;

    /// The time left until the server's midnight, as "01:00:29".
    std::string NextDayTime() const;

    PlayerDatabase& Player() { return playerDatabase; }
    void AddToDatabaseList(DataBaseClear& database);

    /// Logout: the scripts and every store drop their data.
    void Clear();

    /// Forgets the login altogether.
    void ClearAllDataBase() { playerDatabase = {}; }

private:
    std::int64_t sysTime = 0;
    double localTime = 0; ///< The real time at which `sysTime` was true.
    DateTime serverTime;
    Roster<DataBaseClear> databaseList;
    PlayerDatabase playerDatabase;
};

} // namespace tarnwick
