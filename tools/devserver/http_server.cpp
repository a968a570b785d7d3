#include "devserver/http_server.h"

#include <ranges>

#include <httplib.h>

#include "base/error.h"
#include "devserver/reply_body.h"

namespace tarnwick {

using namespace std::chrono_literals;

namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t maxRecordedRequests = 1000;
constexpr auto shortWait = 10ms;

/// With a certificate that it has just signed itself.
std::unique_ptr<httplib::Server> MakeUntrustedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(loopback), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), std::chrono::seconds(24h).count());
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// The library's own options would let two servers share a port unawares.
void AllowQuickRestart(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

ServedRequest Understand(const httplib::Request& request) {
    ServedRequest served{.method = request.method, .path = request.path, .body = request.body};
    served.parameters.insert(request.params.begin(), request.params.end());
    for (const auto& [name, part] : request.files) {
        served.form[name] = {part.content, part.filename, part.content_type};
    }
    return served;
}

ServedReply ErrorPage(int status) {
    return {status, fmt::format("<html><body>Error {}</body></html>", status), "text/html"};
}

} // namespace

HttpServer::HttpServer(int wantedPort, Security security)
    : security(security),
      server(security == Security::Plain ? std::make_unique<httplib::Server>()
                                         : MakeUntrustedServer()),
      port(wantedPort) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Answer(Understand(request), response);
    };
    server->Get(".*", handler).Post(".*", handler);
    server->set_socket_options(AllowQuickRestart).set_tcp_nodelay(true);
    // A connection that is kept open would hold up the stop.
    server->set_keep_alive_max_count(1).set_keep_alive_timeout(1);

    if (port == 0) port = server->bind_to_any_port(loopback);
    if (port < 0 || (wantedPort != 0 && !server->bind_to_port(loopback, port))) {
        throw Error("cannot listen on {}:{}", loopback, wantedPort);
    }
    listener = std::thread([this] { server->listen_after_bind(); });

    // A stop that came before this would be lost.
    while (!server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    server->stop();
    ClearFaults();
    listener.join();
}

std::string HttpServer::Url() const {
    return fmt::format("{}://{}:{}/", security == Security::Plain ? "http" : "https", loopback,
                       port);
}

void HttpServer::Serve(const std::string& pathPrefix, HttpService service) {
    const std::lock_guard lock(mutex);
    services[pathPrefix] = std::move(service);
}

void HttpServer::AddFault(HttpFault fault) {
    const std::lock_guard lock(mutex);
    faults.push_back(std::move(fault));
}

void HttpServer::ClearFaults() {
    const std::lock_guard lock(mutex);
    faults.clear();
}

std::vector<ServedRequest> HttpServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

int HttpServer::CountRequests(std::string_view pathPart) const {
    const std::lock_guard lock(mutex);
    return std::ranges::count_if(requests, [&](const ServedRequest& request) {
        return request.path.find(pathPart) != pathPart.npos;
    });
}

void HttpServer::Answer(const ServedRequest& request, httplib::Response& response) {
    const std::optional<HttpFault> fault = TakeFault(request.path);
    const HttpService service = Admit(request);
    if (!fault) return Send(service(request), {}, response);
    if (fault->kind == HttpFault::Kind::Status) return Send(ErrorPage(fault->status), {}, response);
    Send(service(request), fault->kind, response);
}

HttpService HttpServer::Admit(const ServedRequest& request) {
    const std::lock_guard lock(mutex);
    if (requests.size() == maxRecordedRequests) requests.erase(requests.begin());
    requests.push_back(request);
    for (const auto& [prefix, service] : services | std::views::reverse) {
        if (request.path.starts_with(prefix)) return service;
    }
    return [](const ServedRequest&) { return ErrorPage(404); };
}

std::optional<HttpFault> HttpServer::TakeFault(std::string_view path) {
    const std::lock_guard lock(mutex);
    for (HttpFault& fault : faults) {
        if (fault.times == 0 || path.find(fault.pathPart) == path.npos) continue;
        if (fault.times > 0) --fault.times;
        return fault;
    }
    return std::nullopt;
}

bool HttpServer::HasFaults() const {
    const std::lock_guard lock(mutex);
    return !faults.empty();
}

void HttpServer::Send(const ServedReply& reply, std::optional<HttpFault::Kind> fault,
                      httplib::Response& response) {
    const ReplyBody body(reply, fault);
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (body.Size() == 0) return;

    const auto sendPiece = [=, this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        using enum HttpFault::Kind;
        if (offset >= body.Size() || (fault == Cut && offset == body.Middle())) return false;
        while (fault == Stall && offset == body.Middle() && HasFaults()) {
            if (!sink.is_writable()) return false;
            std::this_thread::sleep_for(shortWait);
        }
        if (fault == Trickle) std::this_thread::sleep_for(shortWait);
        const std::string piece = body.PieceAt(offset);
        return !piece.empty() && sink.write(piece.data(), piece.size());
    };
    response.set_content_provider(body.Size(), reply.contentType, sendPiece);
}

} // namespace tarnwick
