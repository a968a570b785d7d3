#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Atlas;
class Texture;

/// A piece of text that is drawn as a picture.
struct EmojiSymbol {
    std::u16string sequence;
    std::string spriteName;
    Vector2 size;
    Rect uv;
};

struct EmojiVO {
    EmojiSymbol symbol;
};

/// A source of emoji for labels. Offsets and lengths count UTF-16 units.
class EmojiProvider {
public:
    virtual ~EmojiProvider() = default;

    virtual Ref<Texture> MainTexture() = 0;
    virtual bool HasEmojis(std::u16string_view text) = 0;

    /// The symbol that starts at `offset` and is no longer than `length`, or null.
    virtual const EmojiSymbol* MatchEmoji(std::u16string_view text, int offset, int length) = 0;
    const EmojiSymbol* MatchEmoji(std::u16string_view text, int offset);

    virtual const std::vector<EmojiVO>& GetAllEmojis() = 0;

    /// When set, it may refuse a match.
    std::function<bool(std::u16string_view text, const EmojiSymbol&)> emojiFilter;
};

/// The sprites of the game's emoji atlas, each written as its name in square brackets.
class DefaultEmojiProvider final : public EmojiProvider {
public:
    /// Until the atlas is loaded, each call asks for it again.
    static const std::shared_ptr<DefaultEmojiProvider>& Instance();

    Ref<Texture> MainTexture() override;
    bool HasEmojis(std::u16string_view) override { return !emojis.empty(); }
    const EmojiSymbol* MatchEmoji(std::u16string_view text, int offset, int length) override;
    using EmojiProvider::MatchEmoji;
    const std::vector<EmojiVO>& GetAllEmojis() override { return emojis; }

private:
    void LoadAtlas();
    void FindMatches(std::u16string_view text);

    Ref<Atlas> atlas;
    std::vector<EmojiVO> emojis;
    std::u16string lastMatchText;
    std::unordered_map<int, const EmojiSymbol*> matches;
};

/// Emoji as characters of Unicode, which the fonts do not have.
namespace EmojiUtils {

bool IsEmoji(int code);
bool HasEmoji(std::string_view text);

} // namespace EmojiUtils

} // namespace tarnwick
