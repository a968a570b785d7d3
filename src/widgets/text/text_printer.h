#pragma once

#include "widgets/core/quad_list.h"
#include "widgets/text/text_layout.h"

namespace tarnwick {

/// A laid-out text, put into a rectangle.
struct PlacedText {
    /// The line's box in the widget's space.
    Rect LineRect(const TextLine& line) const;
    Rect CellRect(const TextLine& line, int index) const;

    const TextLayout& layout;
    Rect area;
    Vector2 alignment; ///< From (0, 0) for the bottom left to (1, 1).
};

/// How one coat of a text is painted.
struct TextInk {
    Color color;
    bool obeysMarkup = true; ///< Colour tags replace `color`.
    Color top = Color::white;
    Color bottom = Color::white;
    Vector2 offset;
    float outline = 0;
};

/// Turns text into quads whose corners lie on whole pixels from the widget's origin.
struct TextPrinter {
    void Print(QuadList& quads, const TextInk& ink) const;
    void PrintEmojis(QuadList& quads) const;

    PlacedText text;
    Font& font;
    float pixelsPerUnit = 1;
    bool isBold = false;
    bool isItalic = false;
};

} // namespace tarnwick
