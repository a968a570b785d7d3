#include "client/ui/helper/tips.h"
#include "client/ui/manager/view.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

/// A dialog with one button. Shown with its title, its text and a callback for the button.
class UI_Reatart final : public View {
    void Start() override {
        title = Require<Label>("BG/LB_Title");
        text = Require<Label>("LB_Text");
        OnClick("BT_YES", [this] {
            if (const auto confirmed = std::exchange(callBack, nullptr)) confirmed();
            Close();
        });
    }

    void Show(const Args& data) override {
        title->SetText(ArgAt(data, 0).ToText());
        text->SetText(ArgAt(data, 1).ToText());
        callBack = ArgAt(data, 2).AsAction();
    }

    void Hide() override { callBack = nullptr; }

    Ref<Label> title;
    Ref<Label> text;
    UIHelper::ReatartCallBack callBack;
};

const UIAttribute<UI_Reatart> attribute(UILayer::Tip);

} // namespace

} // namespace tarnwick
