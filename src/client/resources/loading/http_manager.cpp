/*
 * Takes requests from a queue one by one: an Update with nothing in flight starts the oldest, and
 * later ones poll the loader until success, failure or a stall of 30 seconds. All three end in
 * Finish, and the next request starts with a later Update.
 */
#include "client/resources/loading/http_manager.h"

#include "base/text.h"
#include "client/core/utils/log.h"
#include "client/resources/loading/loader.h"

namespace tarnwick {

namespace {
constexpr int stallSeconds = 30;
}

void HttpManager::Init(Node& parent) {
    loader = Loader::Create("HttpLoader", parent);
}

void HttpManager::Send(std::string url, std::optional<WebForm> form, std::string bodyData,
                       HttpCallBack callBack) {
    HttpData& request = waitList.emplace_back();
    request.call = {std::move(url), std::move(bodyData), std::move(form)};
    request.callBack = std::move(callBack);
}

void HttpManager::Update() {
    if (!httpData) {
        if (waitList.empty()) return;
        httpData = std::move(waitList.front());
        waitList.pop_front();
        return loader->Load(httpData->call);
    }

    if (loader->State() == LoadState::Success) {
        Finish(std::string(WithoutByteOrderMark(loader->Content())));
    } else if (loader->State() == LoadState::Fail) {
        GameUtils::LogError("http request fail");
        Finish(std::nullopt);
    } else if (loader->IsTimeOut(stallSeconds)) {
        GameUtils::LogError("http request timeOut");
        Finish(std::nullopt);
    }
}

void HttpManager::Finish(const std::optional<std::string>& reply) {
    loader->Close();
    loader->Clear();
    // Taken out, and `httpData` emptied, before the call: the callback may Send again, and if it
    // throws, the next request can still start.
    const HttpCallBack callBack = std::move(httpData->callBack);
    httpData.reset();
    if (callBack) callBack(reply);
}

} // namespace tarnwick
