#pragma once

#include <optional>
#include <vector>

#include "base/single.h"

namespace tarnwick {

namespace WaitCMD {
inline constexpr int CoustomWait = 100001;
}

/// The requests that wait for a reply. The wait view is up for as long as there are any, and one
/// that is never answered starts a reconnect.
class WaitManager : public Single<WaitManager> {
public:
    void Add(int seq, int cmd, bool showView);

    /// For a request that is not waited for. It is tracked if its delay is still to be reported.
    void AddNetDelyListenr(int seq, int cmd);

    /// A packet has come at the real time `now`.
    void Remove(int id, int seq, double now);

    // Waits that no reply ends, and that never time out.
    void AddGameWait(int cmd);
    void RemoveGameWait(int cmd);

    void Update();
    void Clear();

    bool IsWaiting() const { return !waitList.empty() || !gameWaitList.empty(); }

private:
    struct WaitEntity {
        /// The scripts log in with one of these two, and the server may answer with any message.
        bool IsLogin() const { return cmd == 101 || cmd == 119; }

        int seq;
        int cmd;
        double time;
    };

    void CheckWait();
    void StatNetworkDelay(float delay);
    void PlayerNetDelyByOperate(int cmd, float delay);

    std::vector<WaitEntity> waitList;
    std::vector<int> gameWaitList;
    bool isWaitLogin = false; ///< Nothing has come since a login was sent.
    double lastRecvTime = -1;

    int statCount = 0;
    float statAllTime = 0;
    std::optional<double> startDelyTime; ///< Of the last report of the average.

    /// The ids whose first delay is still to be reported; 0 stands for the login.
    std::vector<int> netDelyTask{0, 101, 119, 1001, 202, 500, 401, 2902};
};

} // namespace tarnwick
