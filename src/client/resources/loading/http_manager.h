#pragma once

#include <deque>
#include <functional>

#include "base/single.h"
#include "engine/object/ref.h"
#include "engine/web/web_call.h"

namespace tarnwick {

class Loader;
class Node;

/// Gets the reply's text, or nothing when the request has failed.
using HttpCallBack = std::function<void(const std::optional<std::string>& reply)>;

/// Sends HTTP requests one at a time, in order, each once. Every request ends in exactly one call
/// of its callback.
class HttpManager : public Single<HttpManager> {
public:
    void Init(Node& parent);
    void Update();

    /// A form makes it a multipart POST, otherwise a body makes it a POST, otherwise it is a GET.
    void Send(std::string url, std::optional<WebForm> form, std::string bodyData,
              HttpCallBack callBack);
    void Get(std::string url, HttpCallBack callBack) {
        Send(std::move(url), {}, {}, std::move(callBack));
    }

    /// Whether a request is on its way, or waits for its turn.
    bool IsBusy() const { return httpData || !waitList.empty(); }

private:
    struct HttpData {
        WebCall call;
        HttpCallBack callBack;
    };

    void Finish(const std::optional<std::string>& reply);

    Ref<Loader> loader;
    std::deque<HttpData> waitList;
    std::optional<HttpData> httpData; ///< In flight.
};

} // namespace tarnwick
