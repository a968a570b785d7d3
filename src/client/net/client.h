#pragma once

#include <mutex>
#include <vector>

#include "base/single.h"
#include "client/net/client_sender.h"
#include "transport/stage_socket.h"

namespace tarnwick {

/// The network client. It takes what the socket's thread has received, and once a frame gives each
/// packet to its native handler, if it has one, and then to the scripts.
class Client : public Single<Client> {
public:
    Client();

    /// Blocks as the socket does. `onComplete` gets the result in the next `Update`. What an old
    /// connection has brought is dropped.
    void Connect(const std::string& ip, int port, ConnectCallBack onComplete);

    /// The session is not told.
    void Close();

    /// Without a connection it drops the packet and starts a reconnect.
    void Send(Packet packet, bool isWait, bool saveRequestData = false);

    void Update();

    /// Forces a reconnect unless the connection answers a probe.
    void CheckConnect();

    /// The application is going to the background.
    void MarkBackgroundTime();

    /// Reloads the session, and gives true, after more than 30 seconds in the background.
    bool CheckPlayerLongTimeOffLine();

    /// For a native handler: takes the request that its packet answers, if that was saved.
    template <class Request>
    std::shared_ptr<const Request> GetRequestForCurrentResponse() {
        const auto kept = cacheSendRequest.extract(currentHandleDownPackageSeq);
        return kept ? std::dynamic_pointer_cast<const Request>(kept.mapped()) : nullptr;
    }

    /// Changes whenever a connection is given up, so that what belongs to it can be told apart.
    int Connection() const { return generation; }

    ClientSender Sender() { return ClientSender(*this); }
    StageSocket& MainSocket() { return mainSocket; }

private:
    void OnConnect(ConnectState state);
    void OnRecvData(PacketBatch packets);

    void Disconnect();
    void Dispatch(const std::vector<PacketBatch>& batches);
    void Handle(FrameView packet, const ProtocolHandler* handler, double& now, int connection);
    void CheckState();

    std::mutex mutex; ///< Guards the next two, which the socket's thread writes.
    std::vector<PacketBatch> addRecvList;
    std::optional<ConnectState> mainState; ///< Empty while there is nothing to report or watch.

    ConnectCallBack mainComplete;
    int generation = 0; ///< Rises whenever a connection is given up.
    std::int64_t appGoBackgroundTime = 0;
    std::map<std::uint16_t, std::shared_ptr<const Packet::Body>> cacheSendRequest;
    std::uint16_t currentHandleDownPackageSeq = 0;

    /// Last, so that its thread has ended before anything that it writes to is destroyed.
    StageSocket mainSocket;
};

} // namespace tarnwick
