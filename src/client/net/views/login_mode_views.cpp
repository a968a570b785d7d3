#include "base/log.h"
#include "client/ui/manager/view.h"
#include "engine/device/preferences.h"
#include "widgets/controls/text_input.h"

namespace tarnwick {

namespace {

/// Shown with a callback, which it calls at most once.
class QuestionView : public View {
protected:
    void Show(const Args& data) override { callback = ArgAt(data, 0); }

    void Answer(const Args& answer) {
        if (const Value taken = std::exchange(callback, {}); !taken.IsNil()) taken.Call(answer);
    }

private:
    Value callback;
};

/// Answers with the name of the button that was pressed.
class SelectLoginView final : public QuestionView {
    void Start() override {
        for (const std::string name : {"TestSDKLoginBtn", "SSOLoginBtn", "AccountLoginBtn"}) {
            OnClick("Center/" + name, [this, name] { Answer({name}); });
        }
    }
};

/// Asks for an id, and remembers it under a preference.
class IdView : public QuestionView {
protected:
    explicit IdView(const char* preference) : preference(preference) {}

    /// The button answers with the id, and then with `extra`.
    void AnswerOnClick(std::string_view button, Args extra = {}) {
        OnClick(button, [this, extra] {
            const std::string id = IdInput().Value();
            if (id.empty()) return Log::Error("Id不能为空");
            Preferences::Instance().SetString(preference, id);
            Args answer{id};
            answer.insert(answer.end(), extra.begin(), extra.end());
            Answer(answer);
        });
    }

private:
    void Show(const Args& data) override {
        IdInput().SetValue(Preferences::Instance().GetString(preference));
        QuestionView::Show(data);
    }

    TextInput& IdInput() const { return Require<TextInput>("Center/UserId"); }

    const char* preference;
};

struct SSOLoginView final : IdView {
    SSOLoginView() : IdView("SSOUserId") {}

    void Start() override { AnswerOnClick("Center/LoginBtn"); }
};

/// Also answers whether the player lives on the public network.
struct PlayerIdLoginView final : IdView {
    PlayerIdLoginView() : IdView("SDKLoginPlayerId") {}

    void Start() override {
        AnswerOnClick("Center/LoginBtn1", {true});
        AnswerOnClick("Center/LoginBtn2", {false});
    }
};

const UIAttribute<SelectLoginView> selectAttribute(UILayer::Default);
const UIAttribute<SSOLoginView> ssoAttribute(UILayer::Default);
const UIAttribute<PlayerIdLoginView> playerIdAttribute(UILayer::Default);

} // namespace

} // namespace tarnwick
