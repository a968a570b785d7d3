#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// A text with a caret and a selection. Places count UTF-16 units, and never split a pair.
class EditBuffer {
public:
    const std::u16string& Text() const { return text; }
    int Length() const { return static_cast<int>(text.size()); }
    int Caret() const { return caret; }

    /// The selection runs from where it was begun to the caret.
    int SelectionStart() const { return std::min(mark, caret); }
    int SelectionEnd() const { return std::max(mark, caret); }
    std::u16string_view Selection() const;

    /// Puts the caret at the end.
    void SetText(std::u16string value);

    void MoveTo(int place, bool selects);
    /// One character back or on, or to that end of a selection that is given up.
    void Step(int direction, bool selects);
    void SelectAll();

    /// Replaces the selection with as much of `insertion` as `limit` leaves room for; 0 is none.
    void Insert(std::u16string_view insertion, int limit);
    /// Deletes the selection, or else the character before or after the caret.
    void Erase(int direction);

private:
    std::u16string text;
    int caret = 0;
    int mark = 0;
};

/// Whether `place` lies between the halves of a surrogate pair.
bool SplitsPair(std::u16string_view text, int place);

} // namespace tarnwick
