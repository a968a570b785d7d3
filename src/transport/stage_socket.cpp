/*
 * Runs the game connection on two threads. The main thread connects, sends, keeps the heart beat
 * and closes, while the receive thread cuts the stream into frames and hands on one batch per
 * read. They meet in `isRuning`: clearing it ends the receive loop, and its old value tells that
 * loop whether the loss is its own to report.
 */
#include "transport/stage_socket.h"

#include "base/clock.h"
#include "base/log.h"
#include "transport/cryptography.h"
#include "transport/frame_reader.h"

namespace tarnwick {

namespace {

constexpr double heartBeatPeriod = 30;

/// A login may keep the server silent for longer than a period.
constexpr double loginAllowance = 50;

/// The scripts' login, whose size is worth a line in the log.
constexpr int measuredId = 119;

} // namespace

void StageSocket::Connect(const std::string& ip, int port) {
    Close();
    const ConnectState state = Open(ip, port);
    isRuning = state == ConnectState::Connected;

    // Before the thread starts, so that the report of an early drop comes second.
    connectCallBack(state);
    if (!isRuning) return;

    // The time lies 50 seconds ahead, so unless it is set again, the first beat falls due more
    // than 80 seconds after connecting.
    SetHeartBeat(Clock::Instance().RealTime() + loginAllowance, 0);
    std::optional<std::string> key;
    // The thread works with its own copy, so a later change of the shared key does not reach it.
    if (isEncrypt) key = Cryptography::Instance().AESKEY;
    receiver = std::thread([this, key] { ReceiveLoop(key); });
}

ConnectState StageSocket::Open(const std::string& ip, int port) try {
    const std::string address = TcpSocket::Resolve(ip);
    logWarning(fmt::format("connect ip={} port={}", address, port));
    logWarning("Using TCP");
    socket = TcpSocket::Connect(address, port, TcpSocket::Seconds(connectTimeout));
    if (socket) return ConnectState::Connected;
    // This is the member that logs and closes, not the exception type.
    Error("Connect timeout");
    return ConnectState::ConnectTimeOut;
} catch (const std::exception& failure) {
    Error(fmt::format("Connect:{}", failure.what()));
    return ConnectState::ConnectError;
}

void StageSocket::ReceiveLoop(const std::optional<std::string>& key) {
    std::string reason;
    try {
        for (FrameReader reader(*socket); isRuning && reader.Receive();) ReadData(reader, key);
    } catch (const std::exception& failure) {
        reason = failure.what();
    }
    // `Close` clears the flag before it shuts the socket down, so a loop that it ends finds false
    // here and stays silent.
    if (!isRuning.exchange(false)) return;

    Log::Error("OnRead Socket Receive Error.");
    if (!reason.empty()) Log::Error(reason);
    // Not reset here, since the main thread may be using the socket. `Close` does that after
    // joining.
    socket->Shutdown();
    connectCallBack(ConnectState::ConnectError);
}

void StageSocket::ReadData(FrameReader& reader, const std::optional<std::string>& key) {
    PacketBatch packets;

    // The sound frames before a broken one still count.
    const ScopeExit deliver = [&] {
        if (!packets.IsEmpty()) recvDataCallBack(std::move(packets));
    };
    while (std::optional<FrameView> frame = reader.Next()) {
        if (Frame::IsPush(frame->id)) lastPushSeq.store(frame->seq, std::memory_order_relaxed);
        // Owns the decrypted bytes that `frame->body` then points to, so it must live until `Add`
        // has copied them.
        std::string plain;
        if (key) frame->body = plain = Cryptography::AESDecrypt(frame->body, *key);
        const auto found = handlerDic.find(frame->id);
        // Map nodes stay in place, so the pointer remains good after the lookup. The lookup takes
        // no lock, which is why handlers may not be added while connected.
        packets.Add(*frame, found == handlerDic.end() ? nullptr : &found->second);
    }
}

bool StageSocket::Send(Packet& packet) try {
    if (!IsConnected()) {
        Error("Send IsConnected Error.");
        return false;
    }
    const std::string frame = Packet::GetBuffer(packet, isEncrypt);
    if (packet.id == measuredId) {
        logWarning(fmt::format("HeadLen: {}, PacketLen:{}, TotalLen:{}", Frame::headLen,
                               frame.size() - Frame::headLen, frame.size()));
    }
    // When no byte goes out, `Send` throws instead. The handler below then keeps the connection,
    // as the stream still ends between two frames.
    if (socket->Send(frame, TcpSocket::Seconds(sendTimeout)) == frame.size()) return true;

    // The server would take the next frame for the rest of this one.
    Error(fmt::format("only part of message {} could be sent", packet.id));
    return false;
} catch (const std::exception& failure) {
    Log::Error(failure.what());
    return false;
}

// The order matters: the flag silences the loop, the shutdown wakes it, and the socket goes only
// after the join. A thread cannot join itself, so the receive thread must not call this.
void StageSocket::Close() {
    isRuning = false;
    if (socket) socket->Shutdown();
    if (receiver.joinable()) receiver.join();
    socket.reset();
}

void StageSocket::Error(std::string_view message) {
    Log::Error(message);
    Close();
}

bool StageSocket::IsSendHeartBeat() {
    const double now = Clock::Instance().RealTime();
    if (!isRuning || now - heartBeatTime <= heartBeatPeriod) return false;
    // Receiving does not touch these fields, so the caller has to reset them through
    // `SetHeartBeat` when packets come. Without that, a beat sent at 100 fails the connection at
    // the first call after 130.
    if (heartBeatNum > 0) {
        Error("HeartBeat,timeout.");
        connectCallBack(ConnectState::ConnectError);
        return false;
    }
    SetHeartBeat(now, heartBeatNum + 1);
    logInfo(fmt::format("HeartBeat,time={},num={}", static_cast<float>(now), heartBeatNum));
    return true;
}

void StageSocket::SetHeartBeat(double time, int num) {
    heartBeatTime = time;
    heartBeatNum = num;
}

void StageSocket::AddHandler(std::uint16_t id, ProtocolHandler handler) {
    handlerDic.try_emplace(id, std::move(handler));
}

} // namespace tarnwick
