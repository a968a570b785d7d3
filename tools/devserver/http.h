#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace tarnwick {

/// A request as the server understood it, with its escapes undone.
struct ServedRequest {
    struct FormPart {
        std::string bytes;
        std::string fileName;
        std::string contentType;
    };

    std::string method;
    std::string path;
    std::map<std::string, std::string> parameters; ///< Of the query, and of a URL-encoded body.
    std::string body;
    std::map<std::string, FormPart> form; ///< Of a multipart body.
};

struct ServedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::filesystem::path file; ///< Streamed in place of `body`.
    std::string location;       ///< For a redirect.
};

/// Runs on the server's threads, several at a time. An exception becomes a reply of status 500.
using HttpService = std::function<ServedReply(const ServedRequest&)>;

/// A way for a test to spoil replies.
struct HttpFault {
    enum class Kind {
        Status,  ///< Answers with `status` and a page that says so.
        Stall,   ///< Sends half of the body, and the rest only when the faults are cleared.
        Cut,     ///< Announces the whole body, sends half and hangs up.
        Short,   ///< A sound reply without the last byte.
        Long,    ///< A sound reply with one byte more.
        Altered, ///< A sound reply with its middle byte changed.
        Trickle, ///< Sends the body in sixteen pieces, with a pause before each.
    };

    Kind kind = Kind::Status;
    std::string pathPart; ///< Only paths that contain this are affected.
    int status = 500;
    int times = -1; ///< How many replies are spoilt; all of them when negative.
};

} // namespace tarnwick
