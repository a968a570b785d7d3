#pragma once

#include <optional>

#include "client/ui/manager/view.h"

namespace tarnwick {

/// What the dialogs about updates share. They may show before any language is loaded, so all their
/// texts are built in or come from the content server.
class UpdateDialog : public View {
protected:
    using AnnouncementCallBack = std::function<void(const std::optional<std::string>& text)>;

    static std::string SystemText(std::string_view id);

    /// Of a button or the title: the label "Center/NAME/Label".
    void SetCaption(std::string_view name, std::string_view textId);

    /// Fetches a file of lines "LANGUAGE|TEXT" from the content server, and calls back with the
    /// text in the player's language, or with nothing. Only the latest request is answered.
    void RequestAnnouncement(const std::string& fileName, AnnouncementCallBack callBack);
    void DropRequest() { ++requestCount; }

    static void QuitToStore();
    static void QuitToSocialPage();

private:
    int requestCount = 0;
};

} // namespace tarnwick
