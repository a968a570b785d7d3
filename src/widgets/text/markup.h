#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace tarnwick {

class EmojiProvider;

struct TextStyle {
    std::optional<Color32> color;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    bool isStruck = false;
    int link = -1; ///< An index into `StyledText::links`.
};

/// A character that is shown, or an emoji in its place.
struct StyledCharacter {
    char32_t code = 0;
    int offset = 0; ///< Where it starts in the source, in UTF-16 units.
    TextStyle style;
    int emoji = -1; ///< An index into `StyledText::emojis`.
};

struct EmojiImage {
    Vector2 size;
    Rect uv;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
    std::vector<EmojiImage> emojis;
    int sourceLength = 0;
};

/// Reads the tags [RRGGBB] and [RRGGBBAA], which [-] ends, and [b], [i], [u], [s] and
/// [url=address], each ended by its like with a slash. Anything else in brackets is text, and an
/// end without a beginning does nothing.
StyledText ReadMarkup(std::string_view text, bool hasTags, EmojiProvider* emojis = nullptr);

std::string StripMarkup(std::string_view text);

} // namespace tarnwick
