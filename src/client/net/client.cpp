#include "client/net/client.h"

#include "base/clock.h"
#include "base/log.h"
#include "client/core/global.h"
#include "client/core/utils/log.h"
#include "client/net/client_receiver.h"
#include "client/net/lua_proto.h"
#include "client/net/session/connect_server_manager.h"
#include "client/net/session/wait_manager.h"
#include "engine/device/device.h"

namespace tarnwick {

namespace {

constexpr int heartBeatCheckFrames = 10;
constexpr int longAbsence = 30;
constexpr float slowHandlerTime = 0.1f;

std::int64_t WallSeconds() {
    return std::chrono::system_clock::to_time_t(Clock::Instance().WallTime());
}

/// The seconds since `mark`, which moves on to now.
float Lap(double& mark) {
    const double start = std::exchange(mark, Clock::Instance().RealTime());
    return static_cast<float>(mark - start);
}

} // namespace

Client::Client() {
    mainSocket.connectCallBack = std::bind_front(&Client::OnConnect, this);
    mainSocket.recvDataCallBack = std::bind_front(&Client::OnRecvData, this);
    mainSocket.logInfo = GameUtils::Log;
    mainSocket.logWarning = GameUtils::LogWarning;
    ClientReceiver::Register(mainSocket);
    MarkBackgroundTime();
}

void Client::Connect(const std::string& ip, int port, ConnectCallBack onComplete) {
    Disconnect();
    mainComplete = std::move(onComplete);
    mainSocket.Connect(ip, port);
}

void Client::Close() {
    Disconnect();
    cacheSendRequest.clear();
}

void Client::Disconnect() {
    // With its thread gone, nothing can arrive after the queue has been emptied.
    mainSocket.Close();
    addRecvList.clear();
    mainState.reset();
    ++generation;
}

void Client::OnConnect(ConnectState state) {
    const std::scoped_lock lock(mutex);
    mainState = state;
}

void Client::OnRecvData(PacketBatch packets) {
    const std::scoped_lock lock(mutex);
    addRecvList.push_back(std::move(packets));
}

void Client::Send(Packet packet, bool isWait, bool saveRequestData) {
    if (!mainSocket.IsConnected()) return ConnectServerManager::Instance().Connect(true);
    if (saveRequestData) cacheSendRequest[Packet::GetNextSeqId()] = packet.data;
    packet.isWait = isWait;
    if (!mainSocket.Send(packet)) return;

    if (packet.isWait) {
        WaitManager::Instance().Add(packet.seq, packet.id, true);
    } else {
        WaitManager::Instance().AddNetDelyListenr(packet.seq, packet.id);
    }
}

void Client::Update() {
    std::vector<PacketBatch> batches;
    {
        const std::scoped_lock lock(mutex);
        batches.swap(addRecvList);
    }
    if (!batches.empty()) Dispatch(batches);
    CheckState();
    if (Clock::Instance().FrameCount() % heartBeatCheckFrames == 0 &&
        mainSocket.IsSendHeartBeat()) {
        Sender().PlayerHeartBeatRequest();
    }
}

void Client::Dispatch(const std::vector<PacketBatch>& batches) {
    double start = Clock::Instance().RealTime();
    mainSocket.SetHeartBeat(start, 0);

    double now = start;
    const int connection = generation;
    for (const PacketBatch& batch : batches) {
        batch.ForEach([&](FrameView packet, const ProtocolHandler* handler) {
            if (generation != connection) return;
            WaitManager::Instance().Remove(packet.id, packet.seq, now);
            Handle(packet, handler, now, connection);
        });
    }
    Global& global = Global::Instance();
    if (global.isRelease) {
        global.luaMsgUseTime += Lap(now);
    } else {
        GameUtils::LogWarning(fmt::format("handle msg use time:{}", Lap(start)));
    }
}

void Client::Handle(FrameView packet, const ProtocolHandler* handler, double& now,
                    int connection) try {
    Global& global = Global::Instance();
    if (handler) {
        global.luaMsgUseTime += Lap(now);
        ++global.csharpMsgRcvCount;
        currentHandleDownPackageSeq = packet.seq;
        (*handler)(packet.body);
        global.csharpMsgUseTime += Lap(now);
        // The native handler may have closed the connection, whose packets then reach no one.
        if (generation != connection) return;
    }
    ++global.luaMsgRcvCount;
    LuaProto::Instance().Handler(packet.id, packet.body);

    // Reading the clock is dear beside a small packet, so a release build times whole runs of them.
    if (global.isRelease) return;
    const float time = Lap(now);
    global.luaMsgUseTime += time;
    if (time > slowHandlerTime) GameUtils::LogWarning(fmt::format("time:{}", time));
} catch (const std::exception& failure) {
    GameUtils::LogError(fmt::format("Client,Packet Error,seq:{} id:{}", packet.seq, packet.id));
    Log::Exception(failure);
}

void Client::CheckState() {
    std::unique_lock lock(mutex);
    if (!mainState) return;
    const ConnectState state = *mainState;

    if (mainComplete) {
        if (state != ConnectState::Connected) mainState.reset();
        lock.unlock();
        std::exchange(mainComplete, nullptr)(state);
    } else if (!mainSocket.IsConnected() && addRecvList.empty()) {
        // A server's last words, such as why it hangs up, have been handled by now.
        mainState.reset();
        lock.unlock();
        ConnectServerManager::Instance().ReloadGame();
    }
}

void Client::CheckConnect() {
    const bool isSound = mainSocket.IsRuning() &&
                         Device::Instance().GetReachability() != Reachability::None &&
                         mainSocket.GetConnectState();
    if (!isSound) ConnectServerManager::Instance().ForceReConnect();
}

void Client::MarkBackgroundTime() {
    appGoBackgroundTime = WallSeconds();
}

bool Client::CheckPlayerLongTimeOffLine() {
    if (WallSeconds() - appGoBackgroundTime <= longAbsence) return false;
    ConnectServerManager::Instance().ReloadGame();
    MarkBackgroundTime();
    return true;
}

} // namespace tarnwick
