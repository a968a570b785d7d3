#pragma once

#include <limits>
#include <vector>

#include "widgets/text/markup.h"

namespace tarnwick {

class Font;

/// The room and the settings that a text is laid out with.
struct TextFrame {
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    int fontSize = 0;
    Vector2 room{unlimited};
    Vector2 spacing;  ///< Added between characters and between lines.
    int maxLines = 0; ///< 0 for any number.
    bool isBold = false;
    bool shrinks = false; ///< Make the text smaller until it fits, and no word is split.
};

struct TextLine {
    int begin = 0;
    int end = 0;     ///< Before the line feed, if one ends it.
    float width = 0; ///< Without the spaces at which it was wrapped.
    float top = 0;   ///< Down from the top of the text.
    float height = 0;
};

/// A text broken into lines. It is measured without hinting, so it is the same on every screen.
struct TextLayout {
    /// A line's height in font sizes. It is the same for all fonts, so that changing a font leaves
    /// a screen's layout alone.
    static constexpr float lineHeight = 1.25f;

    struct Cell {
        float x = 0; ///< From the start of its line.
        float width = 0;
    };

    TextLayout() = default;
    TextLayout(StyledText text, Font& font, const TextFrame& frame);

    StyledText text;
    std::vector<Cell> cells;     ///< One for each character.
    std::vector<TextLine> lines; ///< At least one. What did not fit is in none.
    Vector2 size;
    int fontSize = 0; ///< After shrinking.
    float scale = 1;  ///< How far it has shrunk.
};

} // namespace tarnwick
