/*
 * Follows each tracked request from sending to reply, and derives the wait view, the reconnect and
 * the delay reports from it. `Add` puts a request in `waitList`, `Remove` takes it out when a
 * packet with its `seq` comes, and `Update` looks for one that has waited too long. Game waits
 * have a list of their own, and the view goes down once both lists are empty.
 */
#include "client/net/session/wait_manager.h"

#include "base/clock.h"
#include "base/log.h"
#include "client/core/utils/log.h"
#include "client/net/client.h"
#include "client/net/session/connect_server_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "transport/frame.h"

namespace tarnwick {

namespace {

constexpr int checkFrames = 30;
constexpr double requestTimeout = 1000;

/// An overdue login is let pass while other packets come less than this far apart.
constexpr double livelyGap = 10;

constexpr int averageReportId = 131;
constexpr double averagePeriod = 600;
constexpr int fewestSamples = 6;

std::string DelayLine(int id, float delay) {
    return fmt::format("send net operate dely:{} {}", id, delay);
}

} // namespace

void WaitManager::Add(int seq, int cmd, bool showView) {
    // `|=` keeps the flag of a login that is still unanswered when another request follows it.
    isWaitLogin |= waitList.emplace_back(seq, cmd, Clock::Instance().RealTime()).IsLogin();
    if (showView) UIManager::Instance().Show(WindowName::WaitView);
}

// Once tracked, such a request can fall overdue like any other, though it does not raise the view
// itself.
void WaitManager::AddNetDelyListenr(int seq, int cmd) {
    if (std::ranges::count(netDelyTask, cmd) > 0) Add(seq, cmd, false);
}

void WaitManager::Remove(int id, int seq, double now) {
    lastRecvTime = now;
    // The first packet of whatever kind gives the login's delay, but the entry stays until its own
    // `seq` is answered.
    if (std::exchange(isWaitLogin, false)) {
        const auto login = std::ranges::find_if(waitList, &WaitEntity::IsLogin);
        if (login != waitList.end()) {
            StatNetworkDelay(now - login->time);
            PlayerNetDelyByOperate(0, now - login->time);
        }
    }
    // A push answers no request, so its `seq` must not be looked up.
    if (Frame::IsPush(id)) return;

    const auto answered = std::ranges::find(waitList, seq, &WaitEntity::seq);
    if (answered == waitList.end()) return;
    // A login was counted above, at the first packet, and must not enter the average twice.
    if (!answered->IsLogin()) StatNetworkDelay(now - answered->time);
    PlayerNetDelyByOperate(answered->cmd, now - answered->time);
    waitList.erase(answered);
    CheckWait();
}

void WaitManager::AddGameWait(int cmd) {
    gameWaitList.push_back(cmd);
    UIManager::Instance().Show(WindowName::WaitView);
}

void WaitManager::RemoveGameWait(int cmd) {
    std::erase(gameWaitList, cmd);
    CheckWait();
}

void WaitManager::Update() {
    if (Clock::Instance().FrameCount() % checkFrames != 0) return;
    const double now = Clock::Instance().RealTime();
    const bool isLively = !isWaitLogin && now - lastRecvTime < livelyGap;
    const auto overdue = std::ranges::find_if(waitList, [&](const WaitEntity& wait) {
        return now - wait.time > requestTimeout && !(wait.IsLogin() && isLively);
    });
    if (overdue == waitList.end()) return CheckWait();

    GameUtils::LogError(
        fmt::format("seq={} cmd={} request timeout...", overdue->seq, overdue->cmd));
    ConnectServerManager::Instance().Connect(true);
}

void WaitManager::Clear() {
    waitList.clear();
    gameWaitList.clear();
    isWaitLogin = false;
    CheckWait();
}

void WaitManager::CheckWait() {
    UIManager& views = UIManager::Instance();
    if (!IsWaiting() && views.IsShow(WindowName::WaitView)) views.Hide(WindowName::WaitView);
}

void WaitManager::StatNetworkDelay(float delay) {
    ++statCount;
    statAllTime += delay;
    const double now = Clock::Instance().RealTime();
    // The first report needs only six samples; later ones must also be more than 600 after the
    // last. Six samples that add up to 1.2 report 0.2.
    if (statCount < fewestSamples || (startDelyTime && now - *startDelyTime <= averagePeriod))
        return;

    Client::Instance().Sender().PlayerEnterGameDelayRequest(averageReportId,
                                                            statAllTime / statCount);
    Log::Info(DelayLine(averageReportId, delay));
    startDelyTime = now;
    statCount = 0;
    statAllTime = 0;
}

void WaitManager::PlayerNetDelyByOperate(int cmd, float delay) {
    // Erasing is both the test and the mark, so each id reports one delay and no more.
    if (std::erase(netDelyTask, cmd) == 0) return;
    Client::Instance().Sender().PlayerEnterGameDelayRequest(cmd, delay);
    GameUtils::Log(DelayLine(cmd, delay));
}

} // namespace tarnwick
