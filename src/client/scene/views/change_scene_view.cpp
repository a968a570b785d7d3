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

/// The curtain: two bars that slide in from the sides whenever the bus says so.
class ChangeSceneView final : public View, IMessage {
    struct Bar {
        Ref<TweenPosition> tween;
        Vector3 side;
    };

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
        // Cleared first, since a script that hears of the end may start the next change.
        ChangeSceneManager::Instance()->isChange = false;
        Message::Instance().Send(MsgCMD::ChangeSceneViewClose);
    }

    void RecvMsg(int, const Args& data) override {
        if (!data.empty()) action = data.front().AsAction();
        animType = ChangeSceneManager::Instance()->animType;
        SetData();
    }

    void SetData() {
        switch (animType) {
            case eChangeAnim::BeginMask: return Slide(openOffset, closedOffset, 0);
            case eChangeAnim::EndMask: return Slide(closedOffset, openOffset, openingDelay);
            case eChangeAnim::Mask:
                for (const Bar& bar : bars)
                    bar.tween->GetNode().SetLocalPosition(bar.side * closedOffset);
                return AnimComplete();
            case eChangeAnim::None:
                AnimComplete();
                if (IsOpen()) Close();
        }
    }

    void Slide(float from, float to, float delay) {
        for (const auto& [tween, side] : bars) {
            tween->from = side * from;
            tween->to = side * to;
            tween->duration = slideTime;
            tween->delay = delay;
            tween->Replay();
        }
    }

    void AnimComplete() {
        for (const Bar& bar : bars) bar.tween->SetEnabled(false);
        if (const auto once = std::exchange(action, nullptr)) once();
        if (animType == eChangeAnim::EndMask) Close();
    }

    std::array<Bar, 2> bars;
    std::function<void()> action; ///< Runs when the bars next come to rest.
    eChangeAnim animType = eChangeAnim::None;
};

const UIAttribute<ChangeSceneView> attribute(UILayer::Tip);

} // namespace

} // namespace tarnwick
