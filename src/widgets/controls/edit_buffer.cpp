/*
 * Edits UTF-16 text through a caret and a mark, with the selection lying between them in either
 * order. Movement goes through `MoveTo`, which keeps the caret out of surrogate pairs, and erasing
 * is an insertion of nothing over the selection.
 */
#include "widgets/controls/edit_buffer.h"

#include <unicode/utf16.h>

#include "base/maths.h"

namespace tarnwick {

std::u16string_view EditBuffer::Selection() const {
    return std::u16string_view(text).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditBuffer::SetText(std::u16string value) {
    text = std::move(value);
    mark = caret = Length();
}

void EditBuffer::MoveTo(int place, bool selects) {
    caret = Clamp(place, 0, Length());
    if (SplitsPair(text, caret)) --caret;
    if (!selects) mark = caret;
}

void EditBuffer::Step(int direction, bool selects) {
    if (!selects && mark != caret)
        return MoveTo(direction < 0 ? SelectionStart() : SelectionEnd(), false);
    // With a pair at units 1 and 2, a step right from 1 lands on 3, and a step left from 3 on 1.
    MoveTo(caret + direction * (SplitsPair(text, caret + direction) ? 2 : 1), selects);
}

void EditBuffer::SelectAll() {
    mark = 0;
    caret = Length();
}

void EditBuffer::Insert(std::u16string_view insertion, int limit) {
    const int selected = SelectionEnd() - SelectionStart();
    if (limit > 0) {
        // Selected text makes room: limit 10, length 10 and 3 selected leave 3.
        const int room = std::max(limit - Length() + selected, 0);
        // Gives up one more unit when the cut would leave half a pair.
        insertion = insertion.substr(0, room - SplitsPair(insertion, room));
    }
    text.replace(SelectionStart(), selected, insertion);
    mark = caret = SelectionStart() + static_cast<int>(insertion.size());
}

void EditBuffer::Erase(int direction) {
    // At either end of the text the step selects nothing, and nothing is erased.
    if (mark == caret) Step(direction, true);
    Insert({}, 0);
}

bool SplitsPair(std::u16string_view text, int place) {
    return place > 0 && place < std::ssize(text) && U16_IS_TRAIL(text[place]);
}

} // namespace tarnwick
