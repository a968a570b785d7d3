/*
 * Fetches an announcement file, picks the text in the player's language from it, and provides the
 * captions and exits that update dialogs share. A reply passes through `FindAnnouncement` before
 * it reaches the caller, and a request counter decides whether it still counts.
 */
#include "client/resources/views/update_dialog.h"

#include "base/text.h"
#include "client/core/build_settings.h"
#include "client/platform/android/extend_manager.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/language/language_manager.h"
#include "client/resources/loading/http_manager.h"
#include "engine/loop/application.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

/// Anything shorter is taken for an error page.
constexpr std::size_t fewestLines = 3;

// The first line with the right language wins. For "en", the line "en|New map</br>New units" gives
// two lines of text, and a further '|' would cut the text off there.
std::optional<std::string> FindAnnouncement(std::string_view file, std::string_view language) {
    const std::vector<std::string_view> lines = SplitLines(WithoutByteOrderMark(file));
    if (lines.size() < fewestLines) return std::nullopt;
    for (std::string_view line : lines) {
        const std::vector<std::string_view> fields = Split(line, '|');
        if (fields.size() > 1 && fields[0] == language)
            return ReplaceAll(fields[1], "</br>", "\r\n");
    }
    return std::nullopt;
}

void QuitTo(std::string_view addressSetting) {
    // The page is opened first, while the application is still running.
    ExtendManager::OpenUrl(BuildSettings::Instance().Get(addressSetting));
    Application::Instance().Quit();
}

} // namespace

std::string UpdateDialog::SystemText(std::string_view id) {
    return LanguageManager::Instance().GetSystemLanguage(id);
}

void UpdateDialog::SetCaption(std::string_view name, std::string_view textId) {
    Require<Label>(fmt::format("Center/{}/Label", name)).SetText(SystemText(textId));
}

void UpdateDialog::RequestAnnouncement(const std::string& fileName, AnnouncementCallBack callBack) {
    const auto onReply = [this, callBack,
                          request = ++requestCount](const std::optional<std::string>& reply) {
        // Each request keeps its own number. If 1 and 2 are both under way, the count is 2 and
        // reply 1 is ignored; `DropRequest` raises the count to silence 2 as well. A reply without
        // content is read as an empty file, so the caller still hears of it.
        if (request == requestCount)
            callBack(FindAnnouncement(reply.value_or(""), LanguageManager::Instance().language));
    };
    HttpManager::Instance().Get(FileUtils::GetWebPath(fileName), WhileAlive(onReply));
}

void UpdateDialog::QuitToStore() {
    QuitTo("storeUrl");
}

void UpdateDialog::QuitToSocialPage() {
    QuitTo("socialUrl");
}

} // namespace tarnwick
