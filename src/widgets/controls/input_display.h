#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Label;
class TextureWidget;

/// Shows in a label the part of a text that holds the caret, with the caret and the selection.
/// Places count UTF-16 units of the whole text.
class InputDisplay {
public:
    struct Cursor {
        int caret = 0;
        int selectionStart = 0;
        int selectionEnd = 0;
        bool isCaretLit = false;
    };

    /// From its start, and with no caret.
    void Show(Label& label, const std::string& text);
    void Show(Label& label, std::u16string_view text, const Cursor& cursor);

    /// The place nearest to a point in the label's space.
    int PlaceAt(const Label& label, Vector2 point) const;

    /// In the label's space, and of no width.
    Rect CaretRect(const Label& label, int place) const;

private:
    void ScrollTo(Label& label, std::u16string_view text, int caret);
    void ShowMarks(Label& label, const std::vector<std::pair<Rect, Color>>& marks);

    int firstShown = 0;
    std::vector<Ref<TextureWidget>> markWidgets;
};

} // namespace tarnwick
