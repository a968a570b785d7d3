/*
 * Runs Lua against live widgets, with the engine and widget bindings in one runtime. The fixture
 * builds a screen with one button and publishes the button and its label as globals; the tests
 * then attach script handlers, trigger them with a click or by letting time pass, and check the
 * effect from both sides.
 */
#include "binding/engine/bindings.h"
#include "binding/widgets/bindings.h"
#include "support/binding/script_fixture.h"
#include "support/widgets/widget_fixture.h"
#include "widgets/core/widget_settings.h"

namespace tarnwick {

namespace {

class WidgetScripts : public WidgetFixture, public ScriptChecks {
protected:
    WidgetScripts() {
        runtime.Bind(BindEngine);
        runtime.Bind(BindWidgets);
        SetGlobal("screen",
                  Build(R"({"name": "Button", "components": {"Toggle": {}, "EventListener": {},
            "TweenAlpha": {"enabled": false}, "Label": {"text": "[url=shop]Shop[/url]", "collider": true}}})"));
        RunLua(R"(button = screen.node:Find("Button").owner
                  label = button:GetComponent("Label"))");
    }

    LuaRuntime& Lua() override { return runtime; }

    // Being a member, the runtime exists before the constructor body uses it and is destroyed
    // before the widget fixture's base, so script handlers go first.
    LuaRuntime runtime;
};

TEST_F(WidgetScripts, HandlersGetTheirObjectAndTheVeryParameter) {
    // Tables compare by identity, so offer must arrive as the same table and not as a copy. The
    // click handler drops its own reference and collects garbage while it runs, so the caller has
    // to keep it alive until it returns.
    RunLua(R"(
        offer = {}
        local listener = EventListener.Get(button)
        listener.parameter = offer
        listener.onParamClick = function(object, parameter)
            clicked, given, link = object, parameter, label:LinkUnderPointer()
            listener.onParamClick = nil
            collectgarbage()
        end
        button:GetComponent("Toggle"):SetOnChange(function() error("in a handler") end)
    )");
    Click("Button");
    ExpectTrue({"clicked == button", "given == offer", "link == 'shop'",
                "button:GetComponent('Toggle').value"});
    // The error thrown by the toggle's handler is logged once, and the toggle has still changed
    // its value.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("in a handler")));
}

TEST_F(WidgetScripts, SubclassesAndSharedSettingsAreReached) {
    RunLua(R"(
        local tween = button:GetComponent("TweenAlpha")
        tween.to, tween.duration = 0.5, 0.1
        tween:SetOnFinished(function() label.text = label.alpha end)
        tween:Replay()
        ScrollView.IsLock = true
        label.useEmojis = true
    )");
    // The tween lasts 0.1 seconds, so 0.2 leaves time for it to finish and for its handler to copy
    // the final alpha into the text.
    RunFor(0.2);
    ExpectTrue({"label.text == '0.5'", "label.emojiProvider == DefaultEmojiProvider.instance",
                "label.emojiProvider:MatchEmoji('[#001]', 0) == nil"});
    EXPECT_TRUE(WidgetSettings::Instance().isScrollLocked);
    ExpectErrors({{"label.pivot = 9", "pivot"}});
}

} // namespace

} // namespace tarnwick
