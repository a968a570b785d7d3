#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/scene/states/change_scene_manager.h"
#include "client/ui/manager/view.h"
#include "widgets/tweens/value_tweens.h"

namespace tarnwick {

namespace {

// From the middle of the screen to that of a bar.
constexpr float closedOffset = 1240;
constexpr float openOffset = closedOffset + 1600;

constexpr float slideTime = 0.35f;
constexpr float openingDelay = 0.1f;

/// The curtain: two bars that slide in from the sides whenever the bus says so. While a scene
/// changes only its own close takes it away.
class ChangeSceneView final : public View, IMessage {
    struct Bar {
        Ref<TweenPosition> tween;
        Vector3 side;
    };

    static ChangeSceneManager& Manager() { return *ChangeSceneManager::Instance(); }

    void Start() override {
        bars = {Bar{Require<TweenPosition>("Center/BlackBg1"), -Axis::right},
                Bar{Require<TweenPosition>("Center/BlackBg2"), Axis::right}};
        for (const Bar& bar : bars) bar.tween->ignoreTimeScale = false;
        bars.back().tween->onFinished.Add(WhileAlive([this] { AnimComplete(); }));

        const float scale =
            std::max(Global::Instance().designHeight / 1240.0f, closedOffset * 2 / 1920);
        Require("Center").GetNode().SetLocalScale({scale, scale, 1});
    }

    void Show(const Args&) override {
        Message::Instance().Add(MsgCMD::ChangeSceneAnimation, *this);
    }

    void Hide() override {
        Message::Instance().Remove(MsgCMD::ChangeSceneAnimation, *this);
        action = nullptr;
        Manager().isCurtainClosed = false;
        Manager().isChange = false;
    }

    /// The end is announced once the view has gone, since a script that hears of it may start the
    /// next change, which shows the curtain again.
    void Hiding() override {
        View::Hiding();
        Message::Instance().Send(MsgCMD::ChangeSceneViewClose);
    }

    bool IsHeld() const override { return !isClosingItself && Manager().isChange; }

    void RecvMsg(int, const Args& data) override {
        if (!data.empty()) action = data.front().AsAction();
        animType = Manager().animType;
        SetData();
    }

    void SetData() {
        switch (animType) {
            case eChangeAnim::BeginMask:
                // Closed bars stay closed: nothing of the scene behind them may show.
                if (Manager().isCurtainClosed) return AnimComplete();
                return Slide(openOffset, closedOffset, 0);
            case eChangeAnim::EndMask:
                Manager().isCurtainClosed = false;
                return Slide(closedOffset, openOffset, openingDelay);
            case eChangeAnim::Mask:
                for (const Bar& bar : bars)
                    bar.tween->GetNode().SetLocalPosition(bar.side * closedOffset);
                return AnimComplete();
            case eChangeAnim::None:
                AnimComplete();
                if (IsOpen()) CloseItself();
        }
    }

    /// Bars that are on their way there already go on; bars that move the other way turn where
    /// they are.
    void Slide(float from, float to, float delay) {
        for (const auto& [tween, side] : bars) {
            if (tween->IsEnabled() && tween->to == side * to) continue;
            tween->from = tween->IsEnabled() ? tween->GetNode().LocalPosition() : side * from;
            tween->to = side * to;
            tween->duration = slideTime;
            tween->delay = delay;
            tween->Replay();
        }
    }

    void AnimComplete() {
        for (const Bar& bar : bars) bar.tween->SetEnabled(false);
        if (animType == eChangeAnim::BeginMask || animType == eChangeAnim::Mask)
            Manager().isCurtainClosed = true;
        if (const auto once = std::exchange(action, nullptr)) once();
        if (animType == eChangeAnim::EndMask) CloseItself();
    }

    void CloseItself() {
        isClosingItself = true;
        Close();
        isClosingItself = false;
    }

    std::array<Bar, 2> bars;
    std::function<void()> action; ///< Runs when the bars next come to rest.
    eChangeAnim animType = eChangeAnim::None;
    bool isClosingItself = false;
};

const UIAttribute<ChangeSceneView> attribute(UILayer::Tip);

} // namespace

} // namespace tarnwick
