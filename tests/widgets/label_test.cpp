/*
 * Checks labels from the text functions up to the pixels: markup, line breaks, overflow, glyphs,
 * links and emoji. Show replaces the label with a new one and draws it, then LinesOf reads its
 * layout and Count the screen. The two tests without the fixture call text functions that need no
 * scene.
 */
#include "widgets/text/label.h"

#include "base/unicode.h"
#include "engine/assets/asset_library.h"
#include "engine/render/graphics.h"
#include "engine/text/font.h"
#include "support/engine/pixels.h"
#include "support/widgets/widget_fixture.h"
#include "widgets/core/widget_settings.h"
#include "widgets/sprites/atlas.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/text/emoji.h"
#include "widgets/text/markup.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class Labels : public WidgetFixture {
protected:
    // The text is set on the component and not written into the template, so quotes and broken
    // UTF-8 need no escaping. A label returned earlier is destroyed by the next call, so do not
    // use its reference after that.
    Label& Show(std::string text, std::string_view fields = "") {
        if (built) built->DestroyNow();
        Build(fmt::format(R"({{"name": "L", "components": {{"Label": {{{}}}}}}})", fields));
        Get<Label>("L").SetText(std::move(text));
        RunFrames();
        return Get<Label>("L");
    }

    // A tolerance of 8 per channel still leaves most of the softened glyph edges uncounted.
    static int Count(Color color) { return CountPixels(Graphics::ReadScreen(), IsColor(color, 8)); }

    // The layout counts in UTF-16 units, so the text is converted before it is cut and each line
    // is converted back.
    static std::vector<std::string> LinesOf(const Label& label) {
        const std::u16string text = ToUtf16(label.Text());
        std::vector<std::string> lines;
        for (const TextLine& line : label.Placed().layout.lines) {
            lines.push_back(ToUtf8(text.substr(line.begin, line.end - line.begin)));
        }
        return lines;
    }

    // Whatever atlas is asked for, the answer is the built-in "Test", whose one emoji is "#001".
    static void ProvideEmojis() {
        WidgetSettings::Instance().findAtlas = [](const auto&, const auto&) {
            return AssetLibrary::Instance().LoadBuiltin<SceneObject>("Test")->GetComponent<Atlas>();
        };
    }
};

TEST(Markup, StripsItsTagsAndKeepsAllElse) {
    // Only what forms a complete, known tag goes. "[#001]" and "[GGGGGG]" are no colours and stay,
    // as does the unfinished "[url="; eight hex digits are a colour with alpha.
    const std::pair<const char*, const char*> cases[] = {
        {"[FF0000]a[b]b[/b][-][-]", "ab"},
        {"[url=MapPos:1,2][u]1,2[/u][/url]", "1,2"},
        {"[Guild] [#001] [GGGGGG] []", "[Guild] [#001] [GGGGGG] []"},
        {"[[i]x[url=", "[x[url="},
        {"[00000080]😀\xFF", "😀\uFFFD"}};
    for (auto [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain);
}

TEST(Emoji, CharactersAreToldByTheirRanges) {
    // The last of these is an ideograph beyond the 16-bit range and still counts: the range
    // decides, not the kind of character.
    for (const char* text : {"a😀", "\u2600", "𠀀"}) EXPECT_TRUE(EmojiUtils::HasEmoji(text)) << text;
    for (const char* text : {"", "plain", "城堡"}) EXPECT_FALSE(EmojiUtils::HasEmoji(text)) << text;
}

TEST_F(Labels, LatinCyrillicAndChineseDrawTheirOwnGlyphs) {
    // A private-use character that the fonts are not expected to have. Its picture shows what a
    // missing glyph looks like, and real letters must differ from it.
    Show("\U0010FFF0");
    const Image missing = Graphics::ReadScreen();
    for (const char* text : {"W", "Ж", "城"}) {
        Show(text);
        EXPECT_GT(Count(Color::white), 30) << text;
        EXPECT_FALSE(Graphics::ReadScreen() == missing) << text;
    }
}

TEST_F(Labels, LinesBreakWhereTheirLanguageAllows) {
    // At size 20, five Chinese characters fit in 100, but a full stop may not begin a line, so the
    // character before it moves down too. A word without a place to break is cut where the width
    // ends, and a final line break opens an empty line.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"one two three", {"one two ", "three"}},
        {"a\n\nb\n", {"a", "", "b", ""}},
        {"城堡城堡城。堡", {"城堡城堡", "城。堡"}},
        {"WWWWWWW", {"WWWWW", "WW"}},
    };
    for (const auto& [text, lines] : cases) {
        const Label& label =
            Show(text, R"("size": [100, 1], "fontSize": 20, "overflow": "ResizeHeight")");
        EXPECT_THAT(LinesOf(label), ElementsAreArray(lines));
        // The template asks for a height of 1, so the height comes from the lines, 25 for each.
        EXPECT_EQ(label.Size(), Vector2(100, 25 * lines.size()));
    }
}

TEST_F(Labels, LongTextShrinksOrIsCutOrGrowsTheLabel) {
    Label& label = Show("Reinforcements", R"("size": [100, 60])");
    EXPECT_THAT(LinesOf(label), ElementsAre("Reinforcements"));
    EXPECT_NEAR(label.PrintedSize().x, 96, 4);
    // No frame is run after the change, so Placed() has to give the new layout by itself.
    label.SetOverflow(Overflow::Clamp);
    EXPECT_THAT(LinesOf(label), ElementsAre("Reinfo"));
    label.SetOverflow(Overflow::ResizeFreely);
    EXPECT_GT(label.Width(), 200);
}

TEST_F(Labels, MarkupAndEffectsReachTheScreen) {
    Show("HH");
    // Bold, underline and strikethrough must each add white pixels to this count. Their tags are
    // left open, which markup allows.
    const int plainInk = Count(Color::white);
    for (const char* text : {"[b]HH", "[u]HH", "[s]HH"}) {
        Show(text);
        EXPECT_GT(Count(Color::white), plainInk) << text;
    }
    // Red and white must both show. In the first text the green is closed before any letter, so
    // the second H returns to red and the third to white.
    const std::pair<const char*, const char*> redCases[] = {
        {"[FF0000]H[00FF00][-]H[-]H", ""},
        {"HH", R"("effect": "Outline", "effectColor": "#F00")"},
        {"HH", R"("effect": "Shadow", "effectColor": "#F00")"}};
    for (auto [text, fields] : redCases) {
        Show(text, fields);
        EXPECT_GT(Count({1, 0, 0}), 50) << text << fields;
        EXPECT_GT(Count(Color::white), 30) << text << fields;
    }
    Show("I", R"("fontSize": 150, "gradientTop": "#F00", "gradientBottom": "#00F")");
    EXPECT_GT(PixelAt({0, 40}).r, 200);
    EXPECT_GT(PixelAt({0, -45}).b, 200);
}

TEST_F(Labels, GlyphsKeepTheirPixelsAtAnyDesignSizeAndPlace) {
    Show("I", R"("fontSize": 20, "pivot": "Left")");
    // Lists the brightness of inked pixels in reading order without their places, so a glyph that
    // has moved but is otherwise equal gives the same list.
    const auto inks = [] {
        std::vector<int> levels;
        for (Color32 pixel : Graphics::ReadScreen().pixels) {
            if (pixel.r > 2) levels.push_back(pixel.r);
        }
        return levels;
    };
    const std::vector<int> oneToOne = inks();
    // The screen's 200 pixels now show 300 units, so size 30 is again 20 pixels. The shift is less
    // than half a pixel each way, and must be rounded away and not blur the glyph.
    root->FitHeight(300);
    Get<Label>("L").SetFontSize(30);
    Get<Label>("L").GetNode().SetLocalPosition({0.7f, 0.4f, 0});
    RunFrames();
    EXPECT_EQ(inks(), oneToOne);
}

TEST_F(Labels, TextSurvivesItsTextureGrowingAndStartingAfresh) {
    Show("Keep");
    const Image before = Graphics::ReadScreen();
    int rebuilds = 0;
    const Subscription watch =
        FontEvents::Instance().textureRebuilt.Connect([&](Font&) { ++rebuilds; });
    const Ref<Font> font = Font::Default();

    // One glyph this large makes the texture grow once, and the label must follow to its glyphs'
    // new places.
    font->RequestCharacters("A", 512);
    RunFrames();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(Graphics::ReadScreen() == before);

    // Far more than fits at this size, so the font has to empty its texture and begin a new
    // revision. The glyphs of the label on the screen must come back as they were.
    font->RequestCharacters("ABCDEFGHKMNOQRSUVWXYZ城堡军队联盟资源建筑科技", 1024);
    RunFrames();
    EXPECT_GT(font->Revision(), 0);
    EXPECT_TRUE(Graphics::ReadScreen() == before);
}

TEST_F(Labels, BrokenMarkupAndBytesAreShownAsWellAsTheyCanBe) {
    ProvideEmojis();
    // A sequence that breaks off, like E5 9F, becomes one replacement character; ED A0 80 encodes
    // half a surrogate pair, which UTF-8 forbids, and each of its bytes is replaced. Closing tags
    // without an opening one are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"[FF0000", "[FF0000"},
        {"[url=x]H[-][-][/b][/url][/url]", "H"},
        {"[b][i][u][s]H", "H"},
        {"H\xFF\xE5\x9F", "H\uFFFD\uFFFD"},
        {"\xED\xA0\x80H", "\uFFFD\uFFFD\uFFFDH"},
        {"[#00[#001]1]", "[#00[#001]1]"},
        {"[[]]][", "[[]]]["},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(StripMarkup(text), plain) << text;
        // The second set of fields draws "[#001]" as an emoji even inside the broken brackets
        // around it.
        for (const char* fields : {R"("size": [150, 30])", R"("useEmojis": true, "maxLines": 1)"}) {
            const Label& label = Show(text, fields);
            EXPECT_GT(Count(Color::white), 20) << text << fields;
            EXPECT_GT(label.PrintedSize().x, 0) << text << fields;
        }
    }
}

TEST_F(Labels, FindsTheLinkUnderAPoint) {
    const Label& label = Show("[url=a]mm[/url]mm\n[url=b:1,2]mmmm[/url]");
    // The points are relative to the label and become world positions for LinkAt. The first line
    // is a link only in its left half; the last point is beside the second line's text.
    const std::pair<Vector2, std::optional<std::string>> cases[] = {{{-20, 20}, "a"},
                                                                    {{20, 20}, std::nullopt},
                                                                    {{20, -20}, "b:1,2"},
                                                                    {{90, -20}, std::nullopt}};
    for (const auto& [point, link] : cases) {
        EXPECT_EQ(label.LinkAt(label.GetNode().TransformPoint({point, 0})), link);
    }
}

TEST_F(Labels, EmojiMatchOnlyWholeAndAtTheirStart) {
    // Without an atlas the provider has no emoji, so this must come before ProvideEmojis.
    EXPECT_FALSE(DefaultEmojiProvider::Instance()->HasEmojis({}));
    ProvideEmojis();
    EmojiProvider& provider = *DefaultEmojiProvider::Instance();
    const std::u16string text = u"[#001]a[#001]";
    for (int offset = 0; offset < std::ssize(text); ++offset) {
        // Each "[#001]" takes six units and the "a" one, so matches begin at 0 and 7 only.
        EXPECT_EQ(provider.MatchEmoji(text, offset) != nullptr, offset == 0 || offset == 7)
            << offset;
    }
    // An end at 5 cuts off the closing bracket, and a part does not match.
    EXPECT_EQ(provider.MatchEmoji(text, 0, 5), nullptr);
}

TEST_F(Labels, EmojiAreDrawnThroughOneChild) {
    ProvideEmojis();
    Label& label = Show("[#001][#002][#001]", R"("useEmojis": true, "color": "#00F")");
    EXPECT_TRUE(label.HasEmojis());
    // The atlas has no "#002", so that stays text. The two others are drawn at 16 by 16 in their
    // own yellow, untouched by the label's blue.
    EXPECT_EQ(Count({1, 1, 0}), 2 * 16 * 16);

    // The copy comes with the child that draws the emoji and must go on using it: a second child
    // would show in the count at the end.
    const Ref<Label> copy =
        SceneObject::Instantiate(label.Owner(), built->GetNode())->GetComponent<Label>();
    label.SetUseEmojis(false);
    copy->SetText("[#001]");
    RunFrames();
    EXPECT_FALSE(label.HasEmojis());
    EXPECT_EQ(Count({1, 1, 0}), 16 * 16);
    EXPECT_EQ(copy->GetNode().ChildCount(), 1);
}

} // namespace

} // namespace tarnwick
