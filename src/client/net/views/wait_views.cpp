/*
 * Two views that TickingView drives: Show resets the widgets and starts the timer, and Tick then
 * gets the seconds since that moment. Start must have found the widgets before either of them
 * runs.
 */
#include "base/format/positional.h"
#include "base/text.h"
#include "client/net/views/ticking_view.h"
#include "client/resources/language/language_id.h"
#include "client/resources/language/language_manager.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

/// Up while a request waits. A reply that comes quickly never shows the spinner.
class WaitView final : public TickingView {
    void Start() override { loading = Require("Center/Loading"); }

    void Show(const Args&) override {
        loading->SetActive(false);
        StartTicking(0.035f);
    }

    void Tick(double secondsShown) override {
        // The tick that switches the spinner on returns at once, so it begins to turn on the tick
        // after.
        if (!loading->IsActive()) return loading->SetActive(secondsShown > 0.5);
        Node& node = loading->GetNode();
        // A fixed step is added to the present rotation, so the speed follows the tick period and
        // not `secondsShown`.
        node.SetLocalRotation(node.LocalRotation() * FromEuler({0, 0, -6}));
    }

    Ref<SceneObject> loading;
};

/// Counts down to the next try at connecting.
class ConnectWaitView final : public TickingView {
    void Start() override {
        loading = Require("Center/Loading");
        connectDecLab = Require<Label>("Center/Label");
    }

    void Show(const Args&) override {
        loading->SetActive(false);
        connectDecLab->SetText("");
        StartTicking(0.5f);
    }

    void Tick(double secondsShown) override {
        loading->SetActive(true);
        const std::string tip = LanguageManager::Instance().GetLanguage(LanguageId::ReconnectTip);
        // The cast drops the fraction, so the number changes once a second: 0.5 s shown gives 5
        // and 1.2 s gives 4.
        connectDecLab->SetText(FormatPositional(ReplaceAll(tip, "</br>", "\r\n"),
                                                {5 - static_cast<int>(secondsShown)}));
    }

    Ref<SceneObject> loading;
    Ref<Label> connectDecLab;
};

const UIAttribute<WaitView> waitAttribute(UILayer::Tip);
const UIAttribute<ConnectWaitView> connectAttribute(UILayer::Tip);

} // namespace

} // namespace tarnwick
