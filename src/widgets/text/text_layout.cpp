/*
 * Breaks a styled text into lines within a frame and, if asked, shrinks it until it fits. Widths
 * are taken from the font once, at the full size, and each attempt scales them. An attempt fills
 * lines one after another, wrapping at the places Unicode allows, and reports whether everything
 * fitted without splitting a word. Each attempt overwrites the lines, cells and size of the last,
 * so the final one must be made at the chosen size.
 */
#include "widgets/text/text_layout.h"

#include "engine/text/font.h"
#include "widgets/text/line_breaks.h"

namespace tarnwick {

namespace {

constexpr float roundingSlack = 0.01f;

class Typesetter {
public:
    // The layout must already hold its text, as the widths are measured from it here.
    Typesetter(TextLayout& layout, Font& font, const TextFrame& frame)
        : layout(layout), characters(layout.text.characters), frame(frame) {
        fullWidths.reserve(characters.size());
        for (int i = 0; i < Count(); ++i) fullWidths.push_back(FullWidth(font, i));
        layout.cells.resize(characters.size());
    }

    /// True when all of the text fits and no word had to be split.
    bool Set(int fontSize) {
        layout.fontSize = fontSize;
        layout.scale = static_cast<float>(fontSize) / frame.fontSize;
        layout.lines.clear();
        layout.size = {};
        isClean = true;

        for (int begin = 0;;) {
            const TextLine line = NextLine(begin);
            const bool isTooLow = line.top + line.height > frame.room.y + roundingSlack;
            // The first line is kept even when it is too low, so there is always at least one.
            if (isTooLow && !layout.lines.empty()) return false;
            layout.lines.push_back(line);
            layout.size = {std::max(layout.size.x, line.width), line.top + line.height};

            if (line.end == Count()) return isClean && !isTooLow;
            if (std::ssize(layout.lines) == frame.maxLines) return false;
            // Skips the line feed, which belongs to no line. A text that ends in one gets an empty
            // last line.
            begin = line.end + (characters[line.end].code == '\n');
        }
    }

private:
    int Count() const { return static_cast<int>(characters.size()); }

    float FullWidth(Font& font, int index) const {
        const StyledCharacter& character = characters[index];
        // An emoji has its sprite's width whatever the font size, but it shrinks with the text
        // through the scale.
        if (character.emoji >= 0) return layout.text.emojis[character.emoji].size.x;
        const char32_t next = index + 1 < Count() ? characters[index + 1].code : 0;
        return font.Advance(character.code, next, frame.isBold || character.style.isBold) *
               frame.fontSize;
    }

    TextLine NextLine(int begin) {
        TextLine line{.begin = begin, .end = begin};
        for (float x = 0; line.end < Count() && characters[line.end].code != '\n'; ++line.end) {
            const float width = fullWidths[line.end] * layout.scale;
            const bool isOver = x + width > frame.room.x + roundingSlack;
            // A space never causes a wrap but hangs over the edge. A line takes at least one
            // character even if that is wider than the room; otherwise the loop in `Set` would not
            // advance.
            if (isOver && characters[line.end].code != ' ') {
                if (line.end > begin) return Finish(Wrap(line), true);
                isClean = false;
            }
            layout.cells[line.end] = {x, width};
            x += width + frame.spacing.x * layout.scale;
        }
        return Finish(line, false);
    }

    /// Gives back the word that `line` ends in, unless there is no line to take it.
    TextLine Wrap(TextLine line) {
        // On the last line allowed, the text is cut at the edge, as no line could take the rest of
        // the word.
        if (std::ssize(layout.lines) + 1 == frame.maxLines) return line;
        if (lineStarts.empty()) lineStarts = FindLineStarts(characters);
        int end = line.end;
        while (end > line.begin && !lineStarts[end]) --end;
        // In "to be or", if the "r" at 7 is over the edge, the line ends at 6 and "or" moves down.
        // A word that fills the whole line is split where the room ends.
        end > line.begin ? line.end = end : isClean = false;
        return line;
    }

    TextLine Finish(TextLine line, bool isWrapped) const {
        int last = line.end - 1;
        while (isWrapped && last >= line.begin && characters[last].code == ' ') --last;
        if (last >= line.begin) line.width = layout.cells[last].x + layout.cells[last].width;
        // Spaces that hang over the edge do not count.
        line.width = std::min(line.width, frame.room.x);

        line.top = layout.lines.empty() ? 0 : layout.size.y + frame.spacing.y * layout.scale;
        line.height = layout.fontSize * TextLayout::lineHeight;
        for (int i = line.begin; i < line.end; ++i) {
            if (characters[i].emoji < 0) continue;
            line.height = std::max(line.height,
                                   layout.text.emojis[characters[i].emoji].size.y * layout.scale);
        }
        return line;
    }

    TextLayout& layout;
    const std::vector<StyledCharacter>& characters;
    const TextFrame& frame;
    std::vector<float> fullWidths;
    std::vector<bool> lineStarts; ///< Found only for a text that needs wrapping.
    bool isClean = true;
};

} // namespace

TextLayout::TextLayout(StyledText styled, Font& font, const TextFrame& frame)
    : text(std::move(styled)) {
    Typesetter typesetter(*this, font, frame);
    if (typesetter.Set(frame.fontSize) || !frame.shrinks) return;

    int fitting = 1;
    // `tooLarge` has failed and `fitting` is the best so far; size 1 is accepted untried. From 32,
    // if 20 is the largest that fits, the attempts are 16, 24, 20, 22 and 21.
    for (int tooLarge = frame.fontSize; tooLarge - fitting > 1;) {
        const int middle = (fitting + tooLarge) / 2;
        (typesetter.Set(middle) ? fitting : tooLarge) = middle;
    }
    // The last attempt may have been one that failed, so its lines are replaced.
    typesetter.Set(fitting);
}

} // namespace tarnwick
