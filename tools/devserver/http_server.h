#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "devserver/http.h"

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace tarnwick {

/// HTTP on the loopback address, on threads of its own, for as long as the object lives. Any thread
/// may call it.
class HttpServer {
public:
    enum class Security { Plain, UntrustedTls };

    /// Port 0 takes a free one. Throws when the port is taken.
    explicit HttpServer(int port = 0, Security security = Security::Plain);
    ~HttpServer();

    int Port() const { return port; }

    /// Ends with "/".
    std::string Url() const;

    /// The longest prefix of a request's path chooses its service, whatever the method.
    void Serve(const std::string& pathPrefix, HttpService service);

    /// The first fault that fits a request spoils its reply.
    void AddFault(HttpFault fault);
    void ClearFaults();

    /// The latest thousand, in the order they came.
    std::vector<ServedRequest> Requests() const;
    int CountRequests(std::string_view pathPart) const;

private:
    void Answer(const ServedRequest& request, httplib::Response& response);
    HttpService Admit(const ServedRequest& request);
    std::optional<HttpFault> TakeFault(std::string_view path);
    bool HasFaults() const;
    void Send(const ServedReply& reply, std::optional<HttpFault::Kind> fault,
              httplib::Response& response);

    mutable std::mutex mutex;
    std::map<std::string, HttpService> services;
    std::vector<HttpFault> faults;
    std::vector<ServedRequest> requests;

    Security security;
    std::unique_ptr<httplib::Server> server;
    int port;
    std::thread listener;
};

} // namespace tarnwick
