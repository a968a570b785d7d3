/*
 * Finds sprite names in square brackets in a text, so that labels can draw them as pictures.
 * Fetching the shared provider loads the atlas if need be and turns its sprites into symbols. The
 * first query for a text scans all of it and keeps the matches by offset, so queries for its other
 * offsets are mere lookups. Apart from this, single characters can be tested against ranges of
 * Unicode.
 */
#include "widgets/text/emoji.h"

#include "base/unicode.h"
#include "widgets/core/widget_settings.h"
#include "widgets/sprites/atlas.h"

namespace tarnwick {

namespace {

constexpr const char* emojiAtlasName = "EmailExpression";

/// With the surrogates among them, every character beyond the basic plane counts.
constexpr std::pair<int, int> emojiRanges[] = {
    {0x2000, 0x200F},
    {0x2028, 0x202F},
    {0x203C, 0x203C},
    {0x2049, 0x2049},
    {0x205F, 0x205F},
    {0x2065, 0x206F},
    {0x2100, 0x214F},
    {0x2300, 0x23FF},
    {0x2600, 0x27BF},
    {0x2900, 0x297F},
    {0x2B00, 0x2BFF},
    {0x303D, 0x303D},
    {0x3200, 0x32FF},
    {0xD800, 0xDFFF},
    {0xE000, 0xF8FF},
    {0xFE00, 0xFE0F},
    {0x10000, std::numeric_limits<int>::max()},
};

struct SharedProvider : Single<SharedProvider> {
    std::shared_ptr<DefaultEmojiProvider> provider = std::make_shared<DefaultEmojiProvider>();
};

} // namespace

const EmojiSymbol* EmojiProvider::MatchEmoji(std::u16string_view text, int offset) {
    return text.empty() ? nullptr
                        : MatchEmoji(text, offset, static_cast<int>(text.size()) - offset);
}

const std::shared_ptr<DefaultEmojiProvider>& DefaultEmojiProvider::Instance() {
    const auto& provider = SharedProvider::Instance().provider;
    if (!provider->atlas) provider->LoadAtlas();
    return provider;
}

Ref<Texture> DefaultEmojiProvider::MainTexture() {
    return atlas ? atlas->GetTexture() : nullptr;
}

const EmojiSymbol* DefaultEmojiProvider::MatchEmoji(std::u16string_view text, int offset,
                                                    int length) {
    if (text.empty() || length < 1 || !atlas) return nullptr;
    if (text != lastMatchText) FindMatches(text);

    const auto match = matches.find(offset);
    // A symbol that would run past `length` is refused whole: "[ab]" takes 4 units, so a length of
    // 3 gives null.
    if (match == matches.end() || std::ssize(match->second->sequence) > length) return nullptr;
    // The filter is asked at each query and its answer is not kept, so it can change without a new
    // scan.
    return !emojiFilter || emojiFilter(text, *match->second) ? match->second : nullptr;
}

void DefaultEmojiProvider::LoadAtlas() {
    const auto& findAtlas = WidgetSettings::Instance().findAtlas;
    atlas = findAtlas ? findAtlas(emojiAtlasName, emojiAtlasName) : nullptr;
    // The matches point into `emojis`, so they must go before it is cleared. This also empties
    // `lastMatchText`, so the next text is scanned against the new symbols.
    FindMatches({});
    emojis.clear();
    if (!atlas) return;
    for (const AtlasSprite& sprite : atlas->Sprites()) {
        emojis.push_back(
            {{ToUtf16("[" + sprite.name + "]"), sprite.name, sprite.Size(), atlas->UvOf(sprite)}});
    }
}

void DefaultEmojiProvider::FindMatches(std::u16string_view text) {
    lastMatchText = text;
    matches.clear();
    for (std::size_t at = text.find(u'['); at != text.npos; at = text.find(u'[', at + 1)) {
        const auto emoji = std::ranges::find_if(emojis, [&](const EmojiVO& each) {
            return text.substr(at).starts_with(each.symbol.sequence);
        });
        if (emoji == emojis.end()) continue;
        matches[static_cast<int>(at)] = &emoji->symbol;
        // The search goes on just past the symbol. In "[ab][ab]" the first match moves `at` from 0
        // to 3, and the next search starts at 4.
        at += emoji->symbol.sequence.size() - 1;
    }
}

bool EmojiUtils::IsEmoji(int code) {
    return std::ranges::any_of(
        emojiRanges, [&](auto range) { return code >= range.first && code <= range.second; });
}

bool EmojiUtils::HasEmoji(std::string_view text) {
    return std::ranges::any_of(ToUtf16(text), IsEmoji);
}

} // namespace tarnwick
