/*
 * Shows update and server trouble in a single dialog driven by two tables. A message picks its row
 * in `notices`, which gives the text and says what becomes of each entry in `buttons`. The
 * player's choice then leads back into CheckVersionManager, out of the application or to an
 * outside page. Subscriptions last from Show to Hide, so a message sent while the dialog is hidden
 * does not reach it.
 */
#include "base/format/positional.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/platform/android/extend_manager.h"
#include "client/resources/language/language_id.h"
#include "client/resources/update/check_version_manager.h"
#include "client/resources/views/update_dialog.h"
#include "engine/loop/application.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

// One bit each, so a notice can name several buttons in one number. A new button also needs a row
// in `buttons`, a handler in Start and a larger shift in AllButtons.
enum Button : unsigned {
    Setting = 1 << 0,
    StartUpdate = 1 << 1,
    Sure = 1 << 2,
    UpdateApp = 1 << 3,
    NextUpdate = 1 << 4,
    Confirm = 1 << 5,
    SkipFB = 1 << 6,
    ReConnectCDN = 1 << 7,
    AllButtons = (1 << 8) - 1,
};

constexpr struct {
    Button button;
    // Used both as the object's name under "Center" and as the name that SetCaption gets.
    const char* name;
    std::string_view textId;
} buttons[] = {
    {Setting, "Setting", LanguageId::Setting},
    {StartUpdate, "StartUpdate", LanguageId::StartUpdate},
    {Sure, "Sure", LanguageId::Sure},
    {UpdateApp, "UpdateApp", LanguageId::StartUpdate},
    {NextUpdate, "NextUpdate", LanguageId::NextUpdateBtn},
    {Confirm, "Confirm", LanguageId::Confirm},
    {SkipFB, "SkipFB", LanguageId::SkipFB},
    {ReConnectCDN, "ReConnectCDN", LanguageId::Reconnect},
};

/// What a message turns the dialog into. A button that is neither shown nor kept is hidden.
struct Notice {
    int cmd;
    std::string_view textId;
    unsigned shown;
    // These buttons stay as the previous notice left them, shown or hidden.
    unsigned kept = 0;
};

// A command should have one row, since the search takes the first match. SuggestUpdate keeps all
// the buttons and changes only the text.
constexpr Notice notices[] = {
    {MsgCMD::UpdateNotEnough, LanguageId::NotEnough, Setting | StartUpdate, ReConnectCDN},
    {MsgCMD::UpdateApp, LanguageId::VersionMsg, SkipFB | UpdateApp},
    {MsgCMD::CannotConnectCDNServer, LanguageId::Disconnect, Setting | ReConnectCDN, Sure},
    {MsgCMD::SuggestUpdate, LanguageId::SuggestUpdateMsg, 0, AllButtons},
    {MsgCMD::ServerMaintain, LanguageId::ServerMaintain, SkipFB | Confirm},
    {MsgCMD::ServerError, LanguageId::ServerError, SkipFB | Confirm},
};

/// The one dialog for trouble with updates and servers. Whoever shows it then sends the message
/// that fills it.
class SystemTipsView final : public UpdateDialog, private IMessage {
    void Start() override {
        msgLab = Require<Label>("Center/MsgLab");
        OnClick("Center/Setting",
                [] { ExtendManager::Call("OpenSetting", {"ManageApplications"}); });
        OnClick("Center/StartUpdate", [this] { CloseAndDownload(); });
        OnClick("Center/Sure", [this] { CloseAndDownload(); });
        OnClick("Center/UpdateApp", [this] {
            Close();
            QuitToStore();
        });
        OnClick("Center/NextUpdate", [this] { Close(); });
        OnClick("Center/Confirm", [] { Application::Instance().Quit(); });
        OnClick("Center/SkipFB", QuitToSocialPage);
        OnClick("Center/ReConnectCDN", [this] {
            // A null callback keeps the one still waiting from the failed check, which then goes
            // on when the server answers.
            CheckVersionManager::Instance().CheckVersionRoll(nullptr);
            Close();
        });
    }

    void LanguageText() override {
        SetCaption("Title", LanguageId::SysTitle);
        for (const auto& [button, name, textId] : buttons) SetCaption(name, textId);
    }

    void Show(const Args&) override {
        // Subscribed separately because it has no row in `notices`. Hide has to undo both lines.
        Message::Instance().Add(MsgCMD::UpdateLoadTips, *this);
        for (const Notice& notice : notices) Message::Instance().Add(notice.cmd, *this);
    }

    void Hide() override {
        Message::Instance().Remove(MsgCMD::UpdateLoadTips, *this);
        for (const Notice& notice : notices) Message::Instance().Remove(notice.cmd, *this);
    }

    void RecvMsg(int cmd, const Args& data) override {
        // The player is not asked before a download.
        if (cmd == MsgCMD::UpdateLoadTips) return CloseAndDownload();

        // The result is used without a test for the end. That holds because the other
        // subscriptions are made from this same table.
        const Notice& notice = *std::ranges::find(notices, cmd, &Notice::cmd);
        for (const auto& [button, name, textId] : buttons) {
            // For UpdateNotEnough, Setting and StartUpdate go on, ReConnectCDN is left alone and
            // the other five go off.
            if (!(notice.kept & button))
                Require(fmt::format("Center/{}", name)).SetActive(notice.shown & button);
        }
        // Comes before the new text is set, so that an announcement still on its way for an
        // earlier notice does not replace it.
        DropRequest();
        const std::string text = SystemText(notice.textId);
        if (cmd == MsgCMD::ServerMaintain) return ShowMaintenance(text);
        msgLab->SetText(
            cmd == MsgCMD::ServerError ? FormatPositional(text, {ArgAt(data, 0).ToText()}) : text);
    }

    void ShowMaintenance(const std::string& fallback) {
        // The label stays blank until the announcement is answered, and the built-in text appears
        // only if none comes. The fallback is captured by value, as the answer may arrive after
        // this method has returned.
        msgLab->SetText("");
        RequestAnnouncement("MaintainAnnouncement.txt", [this, fallback](const auto& text) {
            msgLab->SetText(text.value_or(fallback));
        });
    }

    void CloseAndDownload() {
        // Closes first, because StartUpdate may show this same dialog again when there is not
        // enough room, and a later Close would take that away.
        Close();
        // Passing false could send UpdateLoadTips again, which leads straight back here.
        CheckVersionManager::Instance().StartUpdate(true);
    }

    Ref<Label> msgLab;
};

const UIAttribute<SystemTipsView> attribute(UILayer::Tip);

} // namespace

} // namespace tarnwick
