/*
 * Fills the label, places the tip and plays its animation, whose end runs the callback and closes
 * the view. The second view differs only in telling the UI manager its name.
 */
#include "base/log.h"
#include "client/fx/widget_ani/ani_play_manager.h"
#include "client/ui/helper/tips.h"
#include "client/ui/manager/ui_manager.h"
#include "client/ui/manager/view.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

/// Plays its animation once and hides. Shown with the text, a flag that it ignores, how far up to
/// move, and a callback for the end.
class TipView : public View {
protected:
    void Start() override {
        move = Require("Center/Move").GetNode();
        animated = Require("Center/Move/Animation").GetNode();
        label = Require<Label>("Center/Move/Animation/Sprite/Label");
    }

    void Show(const Args& data) override {
        label->SetText(ArgAt(data, 0).ToText());
        Vector3 position = move->LocalPosition();
        // The test goes through ArgAt, so `data[2]` is read only when it holds a number; otherwise
        // the tip is put at height 0.
        position.y = ArgAt(data, 2).IsNumber() ? data[2].AsInt() : 0;
        move->SetLocalPosition(position);
        callBack = ArgAt(data, 3).AsAction();

        AniPlayManager& player = AniPlayManager::Instance();
        // If the tip is shown again while it still plays, the old run has to go, or its end would
        // close the new tip.
        player.RemoveAni(tweenCode);
        tweenCode = player.AddAni(*animated);
        player.Play(tweenCode, true, WhileAlive([this](float) { Finish(); }));
    }

    void Hide() override { callBack = nullptr; }

private:
    void Finish() {
        // The callback is taken out first, so it runs once, and Guarded lets Close follow even if
        // it fails.
        if (const auto done = std::exchange(callBack, nullptr)) Guarded(done);
        Close();
    }

    Ref<Node> move;
    Ref<Node> animated;
    Ref<Label> label;
    UIHelper::TipCallBack callBack;
    int tweenCode = 0;
};

class TipViewCenter final : public TipView {
    void Start() override {
        TipView::Start();
        UIManager::Instance().AddToTipsView(viewName);
    }
};

const UIAttribute<TipView> topAttribute(UILayer::Tip);
const UIAttribute<TipViewCenter> centerAttribute(UILayer::Tip);

} // namespace

} // namespace tarnwick
