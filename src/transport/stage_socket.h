#pragma once

#include <atomic>
#include <map>
#include <thread>

#include "transport/packet.h"
#include "transport/packet_batch.h"
#include "transport/tcp_socket.h"

namespace tarnwick {

class FrameReader;

enum class ConnectState { Connected = 1, ConnectTimeOut, ConnectError };

using ConnectCallBack = std::function<void(ConnectState state)>;

/// The connection to the game server, and the thread that receives from it. One socket serves for
/// one connection after another. Only the main thread calls it.
class StageSocket {
public:
    using RecvDataCallBack = std::function<void(PacketBatch packets)>;
    using LogLine = void (*)(std::string_view line);

    ~StageSocket() { Close(); }

    /// Closes any old connection, blocks for up to `connectTimeout`, and reports exactly one
    /// result.
    void Connect(const std::string& ip, int port);

    /// Numbers the packet and writes it. A failure is logged and gives false; it closes the
    /// connection only when part of the frame has gone out.
    bool Send(Packet& packet);

    /// Once it returns, no callback runs for this connection any more. It reports nothing itself.
    void Close();

    /// Logs and closes.
    void Error(std::string_view message);

    bool IsConnected() const { return isRuning; }
    bool IsRuning() const { return isRuning; }

    /// Probes the connection. True also when there is none to probe.
    bool GetConnectState() { return !socket || (socket->Probe() && IsConnected()); }

    /// True when the caller must send a heart beat now. Fails the connection when nothing has
    /// followed the last one.
    bool IsSendHeartBeat();
    void SetHeartBeat(double time, int num);

    /// The first handler of an id stays. Not while connected.
    void AddHandler(std::uint16_t id, ProtocolHandler handler);

    std::uint16_t LastPushSeq() const { return lastPushSeq; }

    // Both also run on the receive thread, so they may only record. Set them while it is closed.
    ConnectCallBack connectCallBack;
    RecvDataCallBack recvDataCallBack;

    // Where lines that are not errors go.
    LogLine logInfo = [](std::string_view) {};
    LogLine logWarning = [](std::string_view) {};

    bool isEncrypt = false;
    float connectTimeout = 5;
    float sendTimeout = 2;

private:
    ConnectState Open(const std::string& ip, int port);
    void ReceiveLoop(const std::optional<std::string>& key);
    void ReadData(FrameReader& reader, const std::optional<std::string>& key);

    std::optional<TcpSocket> socket;
    std::thread receiver;
    std::map<std::uint16_t, ProtocolHandler> handlerDic;

    /// The thread that clears it is the one that has ended the connection.
    std::atomic<bool> isRuning = false;
    std::atomic<std::uint16_t> lastPushSeq = 0;

    double heartBeatTime = 0; ///< Of the last sign of life.
    int heartBeatNum = 0;     ///< Sent since the last packet came.
};

} // namespace tarnwick
