/*
 * Shows the notes about a needed update and keeps asking for them until they arrive. `Show` builds
 * the file's path and starts the request; a reply with text goes to the label, while one without
 * text adds a timer that leads back to `RequestNotes`. The path and the timer's id are the state
 * that carries this loop from one attempt to the next.
 */
#include "client/core/timer_manager.h"
#include "client/net/session/connect_server_manager.h"
#include "client/resources/language/language_id.h"
#include "client/resources/views/update_dialog.h"
#include "widgets/layout/arranger.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

constexpr float retryDelay = 5;

/// Tells what is new in the version that the player must install. Shown with that version's folder
/// on the content server. It stays until the application quits, as both of its buttons do.
class UpdateAnnouncementView final : public UpdateDialog {
    void Start() override {
        table = Require<Table>("Center/ScrollView/Table");
        msgLab = Require<Label>("Center/ScrollView/Table/MsgLab");
        OnClick("Center/Confirm", QuitToStore);
        OnClick("Center/SkipFB", QuitToSocialPage);
    }

    void LanguageText() override {
        if (GetChildGO("Center/Title/Label")) SetCaption("Title", LanguageId::SysTitle);
        SetCaption("Confirm", LanguageId::StartUpdate);
        SetCaption("SkipFB", LanguageId::SkipFB);
    }

    void Show(const Args& data) override {
        // An argument "res/12" gives "res/12/UpdateAnnouncement.txt". Set it before
        // `RequestNotes`, which reads it now and at each retry.
        updateAnnouncementPath = ArgAt(data, 0).ToText() + "/UpdateAnnouncement.txt";
        RequestNotes();
        ConnectServerManager::Instance().ClearData();
    }

    void RequestNotes() {
        // Clears a timer left from an earlier failure, so that a second `Show` does not leave two
        // retry loops running.
        TimerManager::Instance().Remove(retryTimer);
        RequestAnnouncement(updateAnnouncementPath, [this](const auto& text) {
            // Tests whether there is a text, not whether it has characters: an empty text is shown
            // and ends the retries.
            text ? ShowNotes(*text) : AskAgainLater();
        });
    }

    void ShowNotes(const std::string& text) {
        msgLab->SetText(text);
        // The layout follows the text, since the label's size can change with it.
        table->Reposition();
    }

    void AskAgainLater() {
        retryTimer = TimerManager::Instance().Add(WhileAlive([this](int) { RequestNotes(); }),
                                                  retryDelay, 1, false);
    }

    Ref<Table> table;
    Ref<Label> msgLab;
    std::string updateAnnouncementPath;
    int retryTimer = -1;
};

const UIAttribute<UpdateAnnouncementView> attribute(UILayer::Tip);

} // namespace

} // namespace tarnwick
