#include "base/unicode.h"
#include "binding/binder/binder.h"
#include "binding/widgets/bindings.h"
#include "engine/render/assets/texture.h"
#include "engine/text/font.h"
#include "widgets/input/pointer_router.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/text/emoji.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

/// Scripts know an emoji by its text sequence.
std::optional<std::string> MatchEmoji(EmojiProvider& provider, std::string_view text, int offset,
                                      std::optional<int> length) {
    const std::u16string units = ToUtf16(text);
    const EmojiSymbol* symbol =
        length ? provider.MatchEmoji(units, offset, *length) : provider.MatchEmoji(units, offset);
    return symbol ? std::optional(ToUtf8(symbol->sequence)) : std::nullopt;
}

std::vector<std::string> GetAllEmojis(EmojiProvider& provider) {
    std::vector<std::string> sequences;
    for (const EmojiVO& emoji : provider.GetAllEmojis())
        sequences.push_back(ToUtf8(emoji.symbol.sequence));
    return sequences;
}

void BindEmoji(Binder& binder) {
    binder.Enum<EmojiAlignment>("EmojiAlignment", "Where an emoji sits on its line of text.");
    binder.Static("EmojiUtils")
        .Doc("Tells whether a text holds emoji.")
        .Function<&EmojiUtils::HasEmoji>("HasEmoji");
    binder.Class<EmojiProvider>("EmojiProvider")
        .Doc("A source of emoji pictures for labels.")
        .Property<&EmojiProvider::MainTexture>("mainTexture")
        .Method("HasEmojis",
                [](EmojiProvider& provider, std::string_view text) {
                    return provider.HasEmojis(ToUtf16(text));
                })
        .Method<&MatchEmoji>("MatchEmoji")
        .Method<&GetAllEmojis>("GetAllEmojis");
    binder.Class<DefaultEmojiProvider, EmojiProvider>("DefaultEmojiProvider")
        .Doc(
            "The emoji source that labels use unless given another: the atlas \"EmailExpression\".")
        .StaticProperty<&DefaultEmojiProvider::Instance>("instance");
}

} // namespace

void BindLabels(Binder& binder) {
    binder.Class<Font, Asset>("Font").Doc("A typeface that labels draw with.");
    binder.Enum<Overflow>("Overflow", "What a label does with text that does not fit.");
    binder.Enum<TextAlignment>("TextAlignment", "How a label aligns its lines.");
    binder.Enum<FontStyle>("FontStyle", "The style of a label's text.");
    binder.Enum<TextEffect>("TextEffect", "A shadow or outline behind a label's text.");
    BindEmoji(binder);

    binder.Class<Label, Widget>("Label")
        .Doc("Draws text, with markup, emoji and effects.")
        .Property<&Label::Text, &Label::SetText>("text")
        .Property<&Label::GetFont, &Label::SetFont>("font")
        .Property<&Label::FontSize, &Label::SetFontSize>("fontSize")
        .Property<&Label::GetFontStyle, &Label::SetFontStyle>("fontStyle")
        .Property<&Label::Alignment, &Label::SetAlignment>("alignment")
        .Property<&Label::GetOverflow, &Label::SetOverflow>("overflow")
        .Property<&Label::MaxLines, &Label::SetMaxLines>("maxLines")
        .Property<&Label::Spacing, &Label::SetSpacing>("spacing")
        .Property<&Label::HasMarkup, &Label::SetMarkup>("markup")
        .Property<&Label::Effect, &Label::SetEffect>("effect")
        .Property<&Label::EffectColor, &Label::SetEffectColor>("effectColor")
        .Property<&Label::EffectSize, &Label::SetEffectSize>("effectSize")
        .Property<&Label::GradientTop, &Label::SetGradientTop>("gradientTop")
        .Property<&Label::GradientBottom, &Label::SetGradientBottom>("gradientBottom")
        .Property<&Label::PrintedSize>("printedSize")
        .Property<&Label::UsesEmojis, &Label::SetUseEmojis>("useEmojis")
        .Property<&Label::GetEmojiProvider, &Label::SetEmojiProvider>("emojiProvider")
        .Property<&Label::EmojiTexture>("emojiTexture")
        .Property<&Label::HasEmojis>("hasEmojis")
        .Field<&Label::emojiAlignment>("emojiAlignment")
        .Method<&Label::LinkAt>("LinkAt")
        .Method("LinkUnderPointer", [](Label& label) {
            return label.LinkAt(PointerRouter::Instance().LastHit().point);
        });
}

} // namespace tarnwick
