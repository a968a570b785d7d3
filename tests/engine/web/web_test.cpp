/*
 * Sends requests to a local HTTP server and checks both the replies and what the server saw.
 * Requests run while the engine's frames do, so tests wait for them with RunUntil(). Streams
 * instead block their caller and hand over bytes as they arrive. Faults added to the server make
 * it cut, stall or trickle a reply, which brings out failures that a healthy server would not
 * show.
 */
#include <future>

#include "base/error.h"
#include "devserver/http_server.h"
#include "engine/web/web_request.h"
#include "engine/web/web_stream.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {

using namespace testing;

class Web : public EngineFixture {
protected:
    Web() {
        server.Serve("/file", [this](auto&) { return ServedReply{.body = content}; });
        // Redirects to whatever address the request names.
        server.Serve("/to", [](const ServedRequest& request) {
            return ServedReply{.status = 302, .location = request.parameters.at("url")};
        });
    }

    /// The reply, or "error: " and the error text.
    std::string Fetch(const WebCall& call) {
        // The reply cannot be there at once; it takes frames to arrive, which RunUntil() provides.
        const WebRequest request(call);
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return request.ErrorText().empty() ? request.Bytes() : "error: " + request.ErrorText();
    }

    // The length is given because of the zero byte in the middle, where a plain C string would end
    // after 4 bytes. Declared before the server, whose handler reads it, so it is also destroyed
    // after it.
    const std::string content{"some\0bytes", 10};
    HttpServer server;
    const std::string url = server.Url() + "file";
};

TEST_F(Web, SendsEachKindOfRequest) {
    const WebForm form = {{"file", content, "me.png", "image/png"}};
    // Spaces and Chinese characters have to be escaped on the way, but the %26 is already escaped
    // and must stay so. The server then reads one parameter, "a&b".
    EXPECT_EQ(Fetch({url + "/Chinese (简体).ab?q=a%26b"}), content);
    EXPECT_EQ(Fetch({url, content}), content);
    EXPECT_EQ(Fetch({url, "the form wins", form}), content);
    EXPECT_EQ(Fetch({server.Url() + "to?url=/file"}), content);

    const auto seen = server.Requests();
    EXPECT_THAT(seen.at(0), FieldsAre("GET", "/file/Chinese (简体).ab",
                                      ElementsAre(Pair("q", "a&b")), "", IsEmpty()));
    EXPECT_THAT(seen.at(1), FieldsAre("POST", "/file", _, content, IsEmpty()));
    EXPECT_THAT(seen.at(2).form,
                ElementsAre(Pair("file", FieldsAre(content, "me.png", "image/png"))));
}

TEST_F(Web, ReadsFilesWhateverTheirName) {
    // In a file's address nothing is special: %20 is not a space, and neither # nor ? ends the
    // name.
    EXPECT_EQ(Fetch({"file://" + WriteFile("100%20 #1?.txt", content).string()}), content);
    EXPECT_THAT(Fetch({"file://" + folder.string()}), StartsWith("error: cannot read"));
}

TEST_F(Web, FailuresAreErrorsThatKeepTheQuerySecret) {
    const HttpServer untrusted(0, HttpServer::Security::UntrustedTls);
    server.AddFault({HttpFault::Kind::Cut, "cut"});
    server.AddFault({HttpFault::Kind::Status, "unmoved", 304});
    // The addresses end in "?" or "&", so the token added below becomes part of the query.
    const std::pair<std::string, const char*> cases[] = {
        {server.Url() + "missing?", "HTTP status 404"},
        {url + "/unmoved?", "HTTP status 304"},
        {url + "/cut?", "partial file"},
        {untrusted.Url() + "?", "certificate"},
        {HttpServer().Url() + "?", "connect"},
        {server.Url() + "to?url=file://" + WriteFile("local", "x").string() + "&", "protocol"},
        {"ftp://127.0.0.1/?", "protocol"}};
    for (const auto& [address, error] : cases) {
        EXPECT_THAT(Fetch({address + "token=secret"}),
                    AllOf(StartsWith("error: "), HasSubstr(error), Not(HasSubstr("secret"))));
    }
    // The certificate is refused before the request goes out, so the query never reached that
    // server.
    EXPECT_THAT(untrusted.Requests(), IsEmpty());
}

TEST_F(Web, StalledRequestShowsItsProgressAndMayBeDroppedAtAnyTime) {
    server.AddFault({HttpFault::Kind::Stall});
    const WebRequest kept({url});
    std::optional<WebRequest> dropped(WebCall{url});
    // Both requests have half of the reply and get no more, so the one dropped next is truly under
    // way.
    ASSERT_TRUE(RunUntil([&] { return kept.Progress() == 0.5f && dropped->Progress() == 0.5f; }));
    dropped.reset();
    server.ClearFaults();
    ASSERT_TRUE(RunUntil([&] { return kept.IsDone(); }));
    EXPECT_EQ(kept.Bytes(), content);

    dropped.emplace(WebCall{url});
    // The second request is still open while the engine restarts and ends only after that.
    Restart();
}

TEST_F(Web, StreamDeliversRepliesButNoErrorPages) {
    std::string received;
    const auto keep = [&](std::string_view bytes) { received += bytes; };
    server.AddFault({HttpFault::Kind::Trickle});
    StreamFromWeb(url, {}, keep);
    EXPECT_THAT([&] { StreamFromWeb(server.Url(), {}, keep); }, ThrowsWith("404"));
    // Equal to one copy of the content, so the page that came with the 404 was not handed on.
    EXPECT_EQ(received, content);
    EXPECT_THAT([&] { StreamFromWeb(url, {}, [](auto) { throw Error("disk full"); }); },
                ThrowsWith("disk full"));

    EXPECT_EQ(AskWebForLength(url, {.total = 60}), content.size());
    EXPECT_EQ(server.Requests().back().method, "HEAD");
    EXPECT_EQ(AskWebForLength(server.Url(), {.total = 60}), std::nullopt);
}

TEST_F(Web, StreamStopsWhileTheServerIsSilent) {
    server.AddFault({HttpFault::Kind::Stall});
    std::stop_source stop;
    // Set on the worker's thread and read on this one, hence atomic.
    std::atomic<bool> hasBegun = false;
    auto worker = std::async(std::launch::async, [&] {
        StreamFromWeb(url, stop.get_token(), [&](auto) { hasBegun = true; });
    });
    EXPECT_TRUE(RunUntil([&] { return hasBegun.load(); }));
    // The first bytes have come and the server is silent now. The stop must therefore break into
    // the wait itself, since no further bytes will arrive to wake the stream.
    stop.request_stop();
    EXPECT_THAT([&] { worker.get(); }, ThrowsWith("stopped"));
}

} // namespace tarnwick
