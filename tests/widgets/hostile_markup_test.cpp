// Label markup comes from players and servers: spoilt markup and broken UTF-8 are shown as well as
// they can be, and never crash.

#include "support/base/mutations.h"
#include "support/widgets/widget_fixture.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

struct HostileMarkup : WidgetFixture {};

TEST_F(HostileMarkup, IsShownAsWellAsItCanBe) {
    Build(R"({"name": "L", "components": {"Label": {"size": [180, 120], "maxLines": 4,
             "overflow": "Shrink", "effect": "Outline", "useEmojis": true}}})");
    Label& label = Get<Label>("L");
    const std::string markup =
        "[b]Castle[/b] of [FF8800]Ada[-] [i]and[/i] [u]Боб[/u] [s]城堡[/s] "
        "[sub]1[/sub][sup]2[/sup] "
        "[url=map:120,40]120,40[/url] [c]plain[/c] 😀 \\[not markup] [ff00ff80]fade[-]";
    for (int variant = 0; variant < 400; ++variant) {
        label.SetText(Mutate(markup));
        RunFrames();
        for (const float x : {-60.0f, 0.0f, 60.0f}) label.LinkAt({x, 0, 0});
    }
    label.SetText("after");
    RunFrames();
    EXPECT_FALSE(label.Placed().layout.lines.empty());
}

} // namespace

} // namespace tarnwick
