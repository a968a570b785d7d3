/*
 * Turns a source text into styled characters in one pass. At each position a tag is tried first,
 * then an emoji, then a plain character, so a sprite whose name reads as a tag is not shown while
 * tags are on. The reader holds the style built up so far, and each character takes a copy of it
 * along with its offset in the source.
 */
#include "widgets/text/markup.h"

#include <unicode/utf16.h>

#include "base/unicode.h"
#include "widgets/text/emoji.h"

namespace tarnwick {

namespace {

/// Stands for an emoji, and lets a line break on both sides of it.
constexpr char32_t objectReplacement = 0xFFFC;

constexpr std::pair<std::u16string_view, bool TextStyle::*> switches[] = {
    {u"b", &TextStyle::isBold},
    {u"i", &TextStyle::isItalic},
    {u"u", &TextStyle::isUnderlined},
    {u"s", &TextStyle::isStruck},
};

/// The style that the tags so far add up to.
class TagReader {
public:
    /// The length of the tag that `text` starts with, now applied; 0 when there is none.
    int Read(std::u16string_view text) {
        if (!text.starts_with(u'[')) return 0;
        // A second opening bracket before the closing one means no tag. In "[[b]" the first
        // bracket is text, and the reading resumes at the second, which starts a tag.
        const std::size_t end = text.find_first_of(u"[]", 1);
        if (end == text.npos || text[end] != u']') return 0;
        return Apply(text.substr(1, end - 1)) ? static_cast<int>(end) + 1 : 0;
    }

    TextStyle style;
    std::vector<std::string> links;

private:
    bool Apply(std::u16string_view tag) {
        const bool isEnd = tag.starts_with(u'/');
        for (const auto& [name, member] : switches) {
            if (tag.substr(isEnd) != name) continue;
            style.*member = !isEnd;
            return true;
        }
        if (tag == u"/url") {
            style.link = -1;
        } else if (tag.starts_with(u"url=")) {
            // The index is the count before the address is added. Addresses stay in the list after
            // their end tag, since characters refer to them.
            style.link = static_cast<int>(links.size());
            links.push_back(ToUtf8(tag.substr(4)));
        } else if (tag == u"-") {
            PopColor();
        } else {
            return PushColor(tag);
        }
        return true;
    }

    bool PushColor(std::u16string_view digits) {
        // The length is checked first, so that a shorter form such as [abc] stays text.
        if (digits.size() != 6 && digits.size() != 8) return false;
        const std::optional<Color> color = Color::FromHtml("#" + ToUtf8(digits));
        // The stack keeps the colour outside the tag, which may be none. After two nested colours,
        // the first [-] brings back the outer one and the second brings back none.
        if (color) outerColors.push_back(std::exchange(style.color, color->ToBytes()));
        return color.has_value();
    }

    void PopColor() {
        if (outerColors.empty()) return;
        style.color = outerColors.back();
        outerColors.pop_back();
    }

    std::vector<std::optional<Color32>> outerColors;
};

} // namespace

StyledText ReadMarkup(std::string_view text, bool hasTags, EmojiProvider* emojis) {
    const std::u16string source = ToUtf16(text);
    StyledText result{.sourceLength = static_cast<int>(source.size())};
    result.characters.reserve(source.size());
    TagReader tags;
    for (int at = 0; at < result.sourceLength;) {
        if (const int length = hasTags ? tags.Read(std::u16string_view(source).substr(at)) : 0) {
            at += length;
            continue;
        }
        // The offset is stored before `at` moves on. The code stays the replacement character for
        // an emoji and is overwritten for anything else.
        StyledCharacter& character =
            result.characters.emplace_back(objectReplacement, at, tags.style);
        if (const EmojiSymbol* symbol = emojis ? emojis->MatchEmoji(source, at) : nullptr) {
            character.emoji = static_cast<int>(result.emojis.size());
            result.emojis.push_back({symbol->size, symbol->uv});
            at += static_cast<int>(symbol->sequence.size());
        } else {
            U16_NEXT(source, at, result.sourceLength, character.code);
        }
    }
    result.links = std::move(tags.links);
    return result;
}

std::string StripMarkup(std::string_view text) {
    const std::u16string source = ToUtf16(text);
    std::u16string plain;
    for (const StyledCharacter& character : ReadMarkup(text, true).characters) {
        // Copied from the source by offset, with two units for a character beyond the basic plane.
        // No emoji provider was given, so an emoji's bracketed name stays unless it reads as a
        // tag.
        plain.append(source, character.offset, U16_LENGTH(character.code));
    }
    return ToUtf8(plain);
}

} // namespace tarnwick
