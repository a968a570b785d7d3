/*
 * Lets a developer choose an account, a server and some switches, then starts or reconnects the
 * game. `Start` binds the controls and reads the presets, and `Show` fills the fields from the
 * session. The login and visitor buttons check the fields, hand them to the session and go on
 * through `GoOn`, which connects if the game is already loaded and otherwise sends `InitLoad`. The
 * SDK button changes only the address and the port in the session, and sends `InitLoad` in either
 * case.
 */
#include "client/core/build_settings.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/fx/sound/sound_manager.h"
#include "client/net/session/connect_server_manager.h"
#include "client/resources/language/language_manager.h"
#include "client/resources/update/check_version_manager.h"
#include "client/ui/manager/view.h"
#include "engine/device/preferences.h"
#include "transport/tcp_socket.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

struct ServerPreset {
    std::string host;
    std::string port; ///< Empty for the usual one.
    std::string name;
};

/// One without a host is the built-in server.
std::vector<ServerPreset> ReadPresets() {
    const BuildSettings& settings = BuildSettings::Instance();
    std::vector<ServerPreset> presets;
    for (const JsonValue& preset : settings.At("serverPresets").Items()) {
        presets.emplace_back(preset.Find("host").value_or(settings.At("serverHost")).AsString(),
                             preset.TextAt("port"), preset.TextAt("name"));
    }
    return presets;
}

// A toggle and the preference that remembers it. `absent` is the value for a switch that was never
// stored: the castle switch starts on, the other two off.
struct StoredSwitch {
    const char* path;
    const char* preference;
    int absent;
};

constexpr StoredSwitch chineseSwitch{"Center/ToggleBg", "openTriggerSystem", 0};
constexpr StoredSwitch downloadSwitch{"Center/DownloadTestToggleBg", "downTest", 0};
constexpr StoredSwitch castleSwitch{"Center/SoundSettingToggleBg", "loginViewCastleSet", 1};
constexpr StoredSwitch storedSwitches[] = {chineseSwitch, downloadSwitch, castleSwitch};

/// The developers' login: an account, a server and some switches. Shown with true when the game has
/// been loaded already and only needs to connect.
class LoginView final : public View {
    void Start() override {
        accInput = Require<TextInput>("Center/Account");
        ipInput = Require<TextInput>("Center/Ip");
        portInput = Require<TextInput>("Center/Port");
        serverNameLabel = Require<Label>("Center/SeverNameLabel");
        OnClick("Center/LoginBtn", [this] { LogIn(); });
        OnClick("Center/VisitorsBtn", [this] { Visit(); });
        OnClick("Center/SelectBtn", [this] { SelectNextPreset(); });
        OnClick("Center/SdkLoginBtn", [this] { LogInThroughSdk(); });
        OnClick("Center/ClearDataBtn", CheckVersionManager::RemoveUpdateFile);
        for (const auto& [path, preference, absent] : storedSwitches) {
            Require<Toggle>(path).SetValue(Preferences::Instance().GetInt(preference, absent) == 1);
        }
        presets = ReadPresets();
        SetBackgroundUITextureFit(Require<TextureWidget>("Center/Bg1"));
    }

    // Needs the controls that `Start` has bound.
    void Show(const Args& data) override {
        accInput->SetValue(session.Account());
        ipInput->SetValue(session.IP());
        portInput->SetValue(std::to_string(session.PORT()));
        // Names the server if it is one of the presets. When several match, the last one wins;
        // when none does, the label keeps its text.
        for (const auto& [host, port, name] : presets) {
            if (host == ipInput->Value() && port == portInput->Value())
                serverNameLabel->SetText(name);
        }
        // Without an argument the earlier value stands.
        if (!data.empty()) isReStart = data[0].AsBool();
        selectIndex = 0;
    }

    void SelectNextPreset() {
        // The remainder below would divide by zero for an empty list.
        if (presets.empty()) return;
        // The index only grows and the remainder wraps it: with three presets, four clicks give 0,
        // 1, 2 and 0 again.
        const auto& [host, port, name] = presets[selectIndex++ % presets.size()];
        ipInput->SetValue(host);
        portInput->SetValue(port.empty() ? std::to_string(ConnectServerManager::usualPort) : port);
        if (!name.empty()) serverNameLabel->SetText(name);
    }

    void LogIn() {
        // `Port` is empty for a text that is not a port, and this check is what allows `*Port()`
        // below. A click with a bad field does nothing.
        if (accInput->Value().empty() || ipInput->Value().empty() || !Port()) return;
        LanguageManager::Instance().DebugKey = IsOn("Center/info4/lanToggle");
        session.SetData(accInput->Value(), ipInput->Value(), *Port());
        // The switches are applied only on the first load; on a restart they are neither read nor
        // stored.
        if (!isReStart) {
            ApplySwitches();
        } else if (LoadManager::Instance().NeedReloadHotRes) {
            // Returns without `GoOn`, so no connection is made from here when the resources have
            // to be loaded again.
            return Message::Instance().Send(MsgCMD::ReloadHotFix);
        }
        GoOn();
    }

    void ApplySwitches() {
        // `|=` can only turn this on: an unticked toggle leaves a value that is already true.
        Global::Instance().ChineseVersion |= IsOn(chineseSwitch.path);
        if (IsOn(downloadSwitch.path)) {
            Global::Instance().isCheckVersionUpdate = true;
        } else {
            CheckVersionManager::RemoveUpdateFile();
        }
        Preferences& stored = Preferences::Instance();
        // Stores 1 or 0, which `Start` compares with 1 to set the toggles the next time.
        for (const StoredSwitch& each : storedSwitches)
            stored.SetInt(each.preference, IsOn(each.path));
        SoundManager::Instance().SetIsMusic(stored.GetInt("Music") == 1);
        SoundManager::Instance().SetIsSound(stored.GetInt("Sound") == 1);
    }

    void Visit() {
        if (!Port()) return;
        // The empty account makes `SetData` choose the visitor login, and also replaces the stored
        // account.
        session.SetData("", ipInput->Value(), *Port());
        GoOn();
    }

    void LogInThroughSdk() {
        if (ipInput->Value().empty() || !Port()) return;
        session.SetIP(ipInput->Value());
        session.SetPORT(*Port());
        // Makes the session authenticate with the SDK's login data in place of the account, so it
        // is set before the loading that leads to a connection.
        Global::Instance().isUseOrix = true;
        Message::Instance().Send(MsgCMD::InitLoad);
    }

    void GoOn() { isReStart ? session.Connect(false) : Message::Instance().Send(MsgCMD::InitLoad); }

    std::optional<int> Port() const { return ParsePort(portInput->Value()); }
    bool IsOn(std::string_view toggle) const { return Require<Toggle>(toggle).Value(); }

    ConnectServerManager& session = ConnectServerManager::Instance();
    Ref<TextInput> accInput;
    Ref<TextInput> ipInput;
    Ref<TextInput> portInput;
    Ref<Label> serverNameLabel;
    std::vector<ServerPreset> presets;
    std::size_t selectIndex = 0;
    bool isReStart = false;
};

const UIAttribute<LoginView> attribute(UILayer::Default);

} // namespace

} // namespace tarnwick
