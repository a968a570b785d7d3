#include "engine/web/transfer.h"

#include <cmath>
#include <cstdlib>

#include <curl/curl.h>

#include "base/codec/url.h"
#include "base/error.h"

namespace tarnwick {

namespace {

constexpr long maxRedirects = 10;
constexpr long bufferSize = 256 << 10;
constexpr int longestWaitMs = 1000;

/// Resources are named freely, as "Chinese (Simplified)" is, and their names end up in addresses.
std::string EscapeWhatCannotBeSent(std::string_view url) {
    std::string escaped;
    for (const char& byte : url) {
        const auto code = static_cast<unsigned char>(byte);
        escaped += code > ' ' && code <= '~' ? std::string(1, byte) : EscapeUrl({&byte, 1});
    }
    return escaped;
}

/// A proxy from the environment could not reach this machine's own servers.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv(std::getenv("no_proxy") ? "no_proxy" : "NO_PROXY");
    if (listed && std::string_view(listed) == "*") return listed;
    return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

} // namespace

TransferPool::TransferPool() : multi(nullptr, [](void* handle) { curl_multi_cleanup(handle); }) {
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp == CURLE_OK) multi.reset(curl_multi_init());
    if (!multi) throw Error("cannot start libcurl");
}

void TransferPool::Advance() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
}

void TransferPool::Wait() {
    curl_multi_poll(multi.get(), nullptr, 0, longestWaitMs, nullptr);
}

void TransferPool::Wake() {
    curl_multi_wakeup(multi.get());
}

Transfer::Transfer(TransferPool& pool, const WebCall& call, Receiver receiver)
    : pool(pool),
      receiver(std::move(receiver)),
      form(nullptr, curl_mime_free),
      easy(curl_easy_init(), curl_easy_cleanup) {
    if (!easy) throw Error("cannot start a transfer");
    const auto set = [&](CURLoption option, auto value) {
        curl_easy_setopt(easy.get(), option, value);
    };
    set(CURLOPT_URL, EscapeWhatCannotBeSent(call.url).c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, maxRedirects);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // Dropping a transfer must not wait for a name server.
    set(CURLOPT_BUFFERSIZE, bufferSize);
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEFUNCTION, Receive);
    set(CURLOPT_WRITEDATA, this);

    if (call.form) {
        Attach(*call.form);
    } else if (!call.body.empty()) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, call.body.data());
    }
    curl_multi_add_handle(pool.multi.get(), easy.get());
}

Transfer::~Transfer() {
    curl_multi_remove_handle(pool.multi.get(), easy.get());
}

void Transfer::AskForHeadersOnly() {
    curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
}

void Transfer::SetTimeLimits(double total, double silence) {
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(total * 1000));
    // Silence is less than a byte a second, for that long.
    curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, silence > 0 ? 1L : 0L);
    curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(silence)));
}

std::optional<std::int64_t> Transfer::Length() const {
    curl_off_t length = -1;
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length >= 0 ? std::optional(length) : std::nullopt;
}

std::size_t Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    try {
        transfer.receiver({bytes, count});
        return count;
    } catch (const std::exception& failure) {
        transfer.errorText = failure.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

void Transfer::Attach(const WebForm& fields) {
    form.reset(curl_mime_init(easy.get()));
    for (const FormField& field : fields) {
        curl_mimepart* part = curl_mime_addpart(form.get());
        curl_mime_name(part, field.name.c_str());
        curl_mime_data(part, field.bytes.data(), field.bytes.size());
        if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
        if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
    }
    curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, form.get());
}

void Transfer::Finish(int result) {
    isDone = true;
    if (!errorText.empty()) return;
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
        errorText = curl_easy_strerror(static_cast<CURLcode>(result));
    } else if (status / 100 != 2) {
        errorText = fmt::format("HTTP status {}", status);
    }
}

} // namespace tarnwick
