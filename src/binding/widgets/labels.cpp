/*
 * Puts labels, fonts and emoji sources within reach of scripts. BindLabels is the entry: it
 * registers the font class and the enums, leaves the emoji classes to BindEmoji, and ends with
 * Label, whose properties use those types. Scripts pass UTF-8 while the emoji code works on
 * UTF-16, so small adapters convert texts on the way in and emoji sequences on the way out. One
 * Label method also reads the last hit of the shared PointerRouter.
 */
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
    // The offset and length count units of this converted text, not bytes of the script's string.
    // With "é" before an emoji, the emoji starts at offset 1 here, though at byte 2 in UTF-8.
    const std::u16string units = ToUtf16(text);
    // A missing length picks the overload that takes none, so no special number has to stand for
    // it.
    const EmojiSymbol* symbol =
        length ? provider.MatchEmoji(units, offset, *length) : provider.MatchEmoji(units, offset);
    // No match is a null pointer and becomes an empty optional, which scripts see as nil. A match
    // is converted into a string of its own, so the result does not point into the provider's
    // data.
    return symbol ? std::optional(ToUtf8(symbol->sequence)) : std::nullopt;
}

// Keeps the provider's order, and gives an empty vector when the provider has none. The sequences
// are converted as in MatchEmoji, so its result can be compared with these texts.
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
        .Function<&EmojiUtils::HasEmoji>("HasEmoji",
                                         "whether the text holds a character that is an emoji");
    binder.Class<EmojiProvider>("EmojiProvider")
        .Doc("A source of emoji pictures for labels.")
        .Property<&EmojiProvider::MainTexture>("mainTexture")
        .Method(
            "HasEmojis",
            [](EmojiProvider& provider, std::string_view text) {
                return provider.HasEmojis(ToUtf16(text));
            },
            "for the default source, whether it has any emoji at all")
        .Method<&MatchEmoji>("MatchEmoji", "the emoji that starts at that offset in UTF-16 units, "
                                           "no longer than the length if given, or nil")
        .Method<&GetAllEmojis>("GetAllEmojis", "the text sequences of all its emoji");
    // The base, EmojiProvider, is registered just above, so its methods are not bound a second
    // time here.
    binder.Class<DefaultEmojiProvider, EmojiProvider>("DefaultEmojiProvider")
        .Doc(
            "The emoji source that labels use unless given another: the atlas \"EmailExpression\".")
        .StaticProperty<&DefaultEmojiProvider::Instance>(
            "instance", "until the atlas is loaded, each call asks for it again");
}

} // namespace

void BindLabels(Binder& binder) {
    binder.Class<Font, Asset>("Font").Doc("A typeface that labels draw with.");
    binder.Enum<Overflow>("Overflow", "What a label does with text that does not fit.");
    binder.Enum<TextAlignment>("TextAlignment", "How a label aligns its lines.");
    binder.Enum<FontStyle>("FontStyle", "The style of a label's text.");
    binder.Enum<TextEffect>("TextEffect", "A shadow or outline behind a label's text.");
    BindEmoji(binder);

    // Properties go through the label's getters and setters, while emojiAlignment is a plain
    // field, so writing it runs no code of the label. Those with a getter alone, such as
    // printedSize and hasEmojis, cannot be assigned. LinkUnderPointer passes the router's last hit
    // to LinkAt; that hit is shared by the whole interface, so its point may lie outside this
    // label.
    binder.Class<Label, Widget>("Label")
        .Doc("Draws text, with markup, emoji and effects.")
        .Property<&Label::Text, &Label::SetText>("text")
        .Property<&Label::GetFont, &Label::SetFont>("font", "the built-in default until one is set")
        .Property<&Label::FontSize, &Label::SetFontSize>("fontSize")
        .Property<&Label::GetFontStyle, &Label::SetFontStyle>("fontStyle")
        .Property<&Label::Alignment, &Label::SetAlignment>("alignment")
        .Property<&Label::GetOverflow, &Label::SetOverflow>("overflow")
        .Property<&Label::MaxLines, &Label::SetMaxLines>("maxLines", "0 for any number")
        .Property<&Label::Spacing, &Label::SetSpacing>("spacing",
                                                       "added between characters and between lines")
        .Property<&Label::HasMarkup, &Label::SetMarkup>("markup")
        .Property<&Label::Effect, &Label::SetEffect>("effect")
        .Property<&Label::EffectColor, &Label::SetEffectColor>("effectColor")
        .Property<&Label::EffectSize, &Label::SetEffectSize>(
            "effectSize", "the outline's width, or how far the shadow falls to the right and down")
        .Property<&Label::GradientTop, &Label::SetGradientTop>(
            "gradientTop", "multiplies the text's colour; white for both ends is no gradient")
        .Property<&Label::GradientBottom, &Label::SetGradientBottom>(
            "gradientBottom", "multiplies the text's colour; white for both ends is no gradient")
        .Property<&Label::PrintedSize>("printedSize", "of the text as it is laid out")
        .Property<&Label::UsesEmojis, &Label::SetUseEmojis>("useEmojis")
        .Property<&Label::GetEmojiProvider, &Label::SetEmojiProvider>(
            "emojiProvider", "nil while it uses no emoji; else its own, or the default one")
        .Property<&Label::EmojiTexture>("emojiTexture",
                                        "the child that draws the emoji, once there have been any")
        .Property<&Label::HasEmojis>("hasEmojis", "whether its text as laid out holds emoji")
        .Field<&Label::emojiAlignment>(
            "emojiAlignment",
            "kept for scripts: emoji stand in the middle of their line whatever it says")
        .Method<&Label::LinkAt>("LinkAt", "the address of the link at a point of the world, or nil")
        .Method(
            "LinkUnderPointer",
            [](Label& label) { return label.LinkAt(PointerRouter::Instance().LastHit().point); },
            "the address of the link under the last press, or nil");
}

} // namespace tarnwick
