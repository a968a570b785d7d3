#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tarnwick {

/// Translates player texts through the publisher's translation service.
class GoogleTranslate {
public:
    /// (error, errormsg, result): a success has only the result, a failure only the other two.
    using TranslateCallBack = std::function<void(const std::optional<std::string>& error,
                                                 const std::optional<std::string>& errormsg,
                                                 const std::optional<std::string>& result)>;

    /// Starts with the build's token and address.
    GoogleTranslate();

    static std::shared_ptr<GoogleTranslate> GetInstance();

    void SetDefaultApiKey(const std::string& key) { apikey = key; }

    /// False, with nothing sent and no callback, without a target or a text. A non-empty `key`
    /// replaces the stored token.
    bool TranslateLanguage(const std::string& sourceCode, const std::string& targetCode,
                           const std::string& content, TranslateCallBack callback,
                           const std::string& key);

    std::string apikey;
    std::string source;
    std::string traget;
    std::string requestUrl; ///< Ends in "?".
};

/// The help-centre pages, in the "WebView" screen.
class FaqManager {
public:
    static FaqManager& Instance();

    static std::string CurrentLanguage();

    void HelperCenter();
    void HelperCenter(const std::string& moduleType);

    std::string IndexUrl() const;
    std::string ModuleUrl(const std::string& moduleType) const;
};

} // namespace tarnwick
