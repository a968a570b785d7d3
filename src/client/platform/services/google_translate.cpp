/*
 * Sends translation requests as GET queries, turns each reply into the three-part answer of the
 * callback, and composes the addresses of the help pages. A translation goes from
 * TranslateLanguage through HttpManager to Answer, which decides between result and error. The
 * shared translator keeps its last token and language codes between calls, while the help pages
 * keep no state and read host, language and user id anew for each address.
 */
#include "client/platform/services/google_translate.h"

#include "base/codec/url.h"
#include "base/json.h"
#include "base/text.h"
#include "client/core/build_settings.h"
#include "client/core/global.h"
#include "client/platform/orix_interface.h"
#include "client/platform/sdk/platform_manager.h"
#include "client/platform/sdk/platfrom_base.h"
#include "client/resources/language/language_manager.h"
#include "client/resources/loading/http_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "client/ui/manager/window_name.h"

namespace tarnwick {

namespace {

// Reported with its message when there is no reply or the reply is not a JSON object; neither
// comes from the service.
constexpr const char* failedCode = "4001";
constexpr const char* failedMessage = "requestfailed";
constexpr const char* successCode = "1";

// A missing member and one of another type look the same: {"code":"1"} gives "1", while {"code":1}
// gives nothing.
std::optional<std::string> StringMember(const JsonValue& reply, std::string_view key) {
    const std::optional<JsonValue> member = reply.Find(key);
    if (member && member->IsString()) return member->AsString();
    return std::nullopt;
}

void Answer(const std::optional<std::string>& reply,
            const GoogleTranslate::TranslateCallBack& callback) {
    // Calling an empty std::function throws, so a request without a callback ends here.
    if (!callback) return;
    const std::optional<JsonValue> answer =
        reply ? JsonValue::TryParseObject(*reply, "translation") : std::nullopt;
    if (!answer) return callback(failedCode, failedMessage, std::nullopt);
    const std::optional<std::string> error = StringMember(*answer, "code");
    // An empty optional equals no value, so a reply without a code takes the failure path below.
    if (error == successCode) {
        return callback(std::nullopt, std::nullopt, StringMember(*answer, "translatedText"));
    }
    callback(error, StringMember(*answer, "message"), std::nullopt);
}

/// The account of the SDK object path when it runs, else the login of the command channel.
std::string SdkUserId() {
    const Ref<PlatfromBase>& platform = PlatformManager::platfrom();
    if (Global::Instance().isUseSdk && platform) return platform->account.userid;
    return ORIXInterface::Login().platformId;
}

} // namespace

GoogleTranslate::GoogleTranslate()
    : apikey(BuildSettings::Instance().Get("translateToken")),
      requestUrl(BuildSettings::Instance().Get("translateUrl")) {}

std::shared_ptr<GoogleTranslate> GoogleTranslate::GetInstance() {
    // Built on first use, so the build settings are read then and not at program start.
    static std::shared_ptr<GoogleTranslate> instance;
    if (!instance) instance = std::make_shared<GoogleTranslate>();
    return instance;
}

bool GoogleTranslate::TranslateLanguage(const std::string& sourceCode,
                                        const std::string& targetCode, const std::string& content,
                                        TranslateCallBack callback, const std::string& key) {
    // The new token stays for later calls too, even when this one returns false below.
    if (!key.empty()) apikey = key;
    std::string query = "jwt=" + EscapeUrl(apikey);
    // The source language is optional: without it the query has no such parameter, and the field
    // keeps its earlier value.
    if (!sourceCode.empty()) {
        source = ToLowerAscii(sourceCode);
        query += "&source=" + EscapeUrl(source);
    }
    if (targetCode.empty()) return false;
    traget = ToLowerAscii(targetCode);
    query += "&target=" + EscapeUrl(traget);
    if (content.empty()) return false;
    // Escaping keeps an "&" or "=" in the player's text from being read as the start of another
    // parameter.
    query += "&q=" + EscapeUrl(content);

    // The callback moves into the request's closure, which does not refer to this object.
    HttpManager::Instance().Get(
        requestUrl + query,
        [callback = std::move(callback)](const auto& reply) { Answer(reply, callback); });
    // Says only that the request was handed over; a failure still arrives through the callback.
    return true;
}

FaqManager& FaqManager::Instance() {
    static FaqManager instance;
    return instance;
}

std::string FaqManager::CurrentLanguage() {
    return std::string(LanguageManager::Instance().GetFaqLanguageCode());
}

std::string FaqManager::IndexUrl() const {
    // Language "en" and user "42" give "language=en&userId=42" between the game code and the
    // source.
    return fmt::format("{}/SDKFAQ/index.html?gameCode=tusko&language={}&userId={}&source=sdk",
                       BuildSettings::Instance().Get("faqHost"), EscapeUrl(CurrentLanguage()),
                       EscapeUrl(SdkUserId()));
}

std::string FaqManager::ModuleUrl(const std::string& moduleType) const {
    return fmt::format(
        "{}/SDKFAQ/detail.html?gameCode=tusko&language={}&userId={}&source=sdk&moduleType={}",
        BuildSettings::Instance().Get("faqHost"), EscapeUrl(CurrentLanguage()),
        EscapeUrl(SdkUserId()), EscapeUrl(moduleType));
}

void FaqManager::HelperCenter() {
    UIManager::Instance().ShowLuaNew(WindowName::WebView, Args{IndexUrl()});
}

void FaqManager::HelperCenter(const std::string& moduleType) {
    UIManager::Instance().ShowLuaNew(WindowName::WebView, Args{ModuleUrl(moduleType)});
}

} // namespace tarnwick
