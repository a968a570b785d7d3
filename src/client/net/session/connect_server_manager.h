#pragma once

#include <cstdint>
#include <string>

#include "base/single.h"

namespace tarnwick {

enum class ConnectState;

/// How the player logs in, which decides what a restart does.
enum class eLoginType { Account, Visitors, Facebook, Google, Apple, Sdk, TestSdkLogin, TestSSO };

/// A game server, as the sign-up service names it.
struct ServerData {
    std::string serverId;
    std::string serverName;
    std::string ip;
    std::string port;
    std::string avatarUrl;
};

/// The session around the connection. It connects and authenticates, tries a failed connect again,
/// and starts over when the connection is lost.
class ConnectServerManager : public Single<ConnectServerManager> {
public:
    static constexpr int ConnectRetryTime = 3;

    /// Of the built-in server, and of any other whose port is not known.
    static constexpr int usualPort = 9000;

    /// Throws for a text that is not a number from 1 to 65,535.
    static int ReadPort(std::string_view text);

    // The setters also store the value, and the getters fall back on what an earlier run stored.
    const std::string& Account();
    void SetAccount(std::string value);
    std::string IP() const;
    void SetIP(std::string value);
    int PORT();
    void SetPORT(int value);

    std::string AvatarUrl() const;
    bool IsAccount() const { return loginType == eLoginType::Account; }

    /// An empty account is a visitor's.
    void SetData(std::string account, std::string ip, int port);

    // These two throw as `ReadPort` does, when all but the port has been stored.
    void SetServerData(const ServerData& server);
    void SetTestSSOLoginData(std::string jwt, const ServerData& server);

    void SetTestSDKLoginData(std::int64_t playerId, std::string ip, int port,
                             std::string avatarUrl);

    /// Blocks for up to five seconds; `isAlert` shows the reconnect view. Does nothing while the
    /// failure dialog is up.
    void Connect(bool isAlert);

    /// Goes back to the login state, where `ReStartGameCallback` follows.
    void ReStartGame(bool isConnect);
    void ReStartGameCallback();

    /// A restart or a reload has entered the login state, and waits for its callback.
    bool IsRestarting() const { return isRestarting; }

    /// The same behind the loading screen, and always with a new connection.
    void ReloadGame();

    /// Starts over in whichever way suits the scene state.
    void ForceReConnect();

    /// Closes the connection and drops all that belongs to the login.
    void ClearData();

    /// Stops the time-out or the retries.
    void ClearRetry();

    /// The scripts failed to send their login request on an accepted account: as when the server's
    /// answer never comes, the failure dialog follows the time-out unless the game has left the
    /// login state by then.
    void LoginRequestFailed();

    /// Another login has taken the account over.
    void OnlineKicked();
    bool CheckOnlineKicked();

    // The session needs nothing prepared, and tells the server nothing of the device or the user.
    void Init() {}
    void SetDeviceId() {}
    void SetUserInfo() {}

    eLoginType loginType = eLoginType::Visitors;
    std::string serverCode = "999";
    std::string serverName;
    std::string testSSOjwt;
    std::int64_t loginPlayerId = 0;

private:
    void TakeServer(const ServerData& server);
    void OnConnect(ConnectState state);
    void Authenticate();
    void SendAuthRequest();
    void Retry(ConnectState state);
    void UnConnectTip();
    void EnterLoginState();

    std::string account;
    std::string ip;
    int port = 0;
    std::string avatarUrl;

    int timeId = -1;    ///< Of the authentication, the retries or a reload: one at a time.
    int sendNum = 0;    ///< Authentication requests on this connection.
    int connectNum = 0; ///< Retries so far.
    bool isReStartConnect = false;
    bool isRestarting = false;
    bool isUnConnectTip = false;
    bool isOnlineKicked = false;
};

/// The session of a separate world-map server, which this game does not have: it holds nothing and
/// does nothing.
class ConnectMapServerManager : public Single<ConnectMapServerManager> {};

} // namespace tarnwick
