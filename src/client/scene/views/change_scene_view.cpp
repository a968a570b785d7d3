#include "base/log.h"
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

    /// Empty once the boot object has gone, as the client stops.
    static Ref<ChangeSceneManager> Manager() { return ChangeSceneManager::Instance(); }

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
        if (const auto manager = Manager()) manager->CurtainHidden();
    }

    /// The end is announced once the view has gone, since a script that hears of it may start the
    /// next change, which shows the curtain again.
    void Hiding() override {
        View::Hiding();
        // Its own close ends here: a curtain that a listener shows again is held like any other.
        isClosingItself = false;
        Guarded([] { Message::Instance().Send(MsgCMD::ChangeSceneViewClose); });
    }

    bool IsHeld() const override {
        const auto manager = Manager();
        return !isClosingItself && manager && manager->isChange;
    }

    void RecvMsg(int, const Args& data) override {
        const auto manager = Manager();
        if (!manager) return;
        if (!data.empty()) action = data.front().AsAction();
        animType = manager->animType;
        ++plays;
        SetData();
    }

    void SetData() {
        switch (animType) {
            case eChangeAnim::BeginMask:
                // Closed bars stay closed: nothing of the scene behind them may show.
                if (IsClosed()) return AnimComplete();
                return Slide(openOffset, closedOffset, 0);
            case eChangeAnim::EndMask:
                SetClosed(false);
                return Slide(closedOffset, openOffset, openingDelay);
            case eChangeAnim::Mask:
                for (const Bar& bar : bars)
                    bar.tween->GetNode().SetLocalPosition(bar.side * closedOffset);
                return AnimComplete();
            case eChangeAnim::None: {
                const int play = plays;
                AnimComplete();
                // The closed step may have begun the next change, which has played the curtain
                // anew: that play is the curtain's now.
                if (play == plays && IsOpen()) CloseItself();
            }
        }
    }

    static bool IsClosed() {
        const auto manager = Manager();
        return manager && manager->isCurtainClosed;
    }

    static void SetClosed(bool isClosed) {
        if (const auto manager = Manager()) manager->isCurtainClosed = isClosed;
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
        const int play = plays;
        for (const Bar& bar : bars) bar.tween->SetEnabled(false);
        if (animType == eChangeAnim::BeginMask || animType == eChangeAnim::Mask) SetClosed(true);
        if (const auto once = std::exchange(action, nullptr)) once();
        if (play == plays && animType == eChangeAnim::EndMask) CloseItself();
    }

    void CloseItself() {
        isClosingItself = true;
        Close();
        isClosingItself = false;
    }

    std::array<Bar, 2> bars;
    std::function<void()> action; ///< Runs when the bars next come to rest.
    eChangeAnim animType = eChangeAnim::None;
    int plays = 0; ///< Counts the orders, so that one which a later order replaced stops.
    bool isClosingItself = false;
};

const UIAttribute<ChangeSceneView> attribute(UILayer::Tip);

} // namespace

} // namespace tarnwick
