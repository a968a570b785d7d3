/*
 * Fits a text into a label by setting it, reading back the layout and moving the start until the
 * caret is in view, then lays tinted rectangles over the label for the selection and the caret.
 * `firstShown` ties it together: the label holds the text from that place on, so places lose it on
 * the way into the layout and gain it on the way out. `ScrollTo` therefore has to run before marks
 * are measured. `PlaceAt` and `CaretRect` answer for whatever was shown last.
 */
#include "widgets/controls/input_display.h"

#include "base/unicode.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scene_object.h"
#include "widgets/controls/edit_buffer.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

constexpr float caretWidth = 3;
constexpr Color selectionColor{0.3f, 0.55f, 1, 0.45f};

// An index just past the last character gives the source length, so a line's `end` can be passed
// in as it is.
int OffsetOf(const TextLayout& layout, int index) {
    const auto& characters = layout.text.characters;
    return index < std::ssize(characters) ? characters[index].offset : layout.text.sourceLength;
}

int EndOfShown(const Label& label) {
    const TextLayout& layout = label.Placed().layout;
    return layout.lines.empty() ? 0 : OffsetOf(layout, layout.lines.back().end);
}

/// Where the line's text from `offset` on begins.
float EdgeAt(const PlacedText& placed, const TextLine& line, int offset) {
    const float end = placed.LineRect(line).Max().x;
    // An offset before the line gives its left edge and one after it gives its right edge, so a
    // range that misses the line comes out with no width.
    for (int i = line.begin; i < line.end; ++i) {
        if (OffsetOf(placed.layout, i) >= offset) return std::min(placed.CellRect(line, i).x, end);
    }
    return end;
}

} // namespace

void InputDisplay::Show(Label& label, const std::string& text) {
    // Resets the start left by an earlier scroll, so that `PlaceAt` counts from the beginning of
    // this text.
    firstShown = 0;
    label.SetText(text);
    ShowMarks(label, {});
}

void InputDisplay::Show(Label& label, std::u16string_view text, const Cursor& cursor) {
    ScrollTo(label, text, cursor.caret);

    std::vector<std::pair<Rect, Color>> marks;
    const PlacedText placed = label.Placed();
    for (const TextLine& line : placed.layout.lines) {
        const Rect box = placed.LineRect(line);
        // A selection that starts in the hidden part gives a negative offset, which `EdgeAt` turns
        // into the line's left edge. With `firstShown` 5, a selection from 2 to 9 becomes -3 to 4.
        const float left = EdgeAt(placed, line, cursor.selectionStart - firstShown);
        const float right = EdgeAt(placed, line, cursor.selectionEnd - firstShown);
        if (right > left)
            marks.emplace_back(Rect{left, box.y, right - left, box.height}, selectionColor);
    }
    if (cursor.isCaretLit) {
        const Rect caret = CaretRect(label, cursor.caret);
        // Pure black would be drawn grey.
        const Color color = Color::FromVector(max(label.GetColor().ToVector(), 0.01f));
        marks.emplace_back(Rect{caret.x - caretWidth / 2, caret.y, caretWidth, caret.height},
                           color);
    }
    ShowMarks(label, marks);
}

int InputDisplay::PlaceAt(const Label& label, Vector2 point) const {
    const PlacedText placed = label.Placed();
    for (const TextLine& line : placed.layout.lines) {
        // Y grows upward, so a point under this line's bottom belongs to a later one. The last
        // line takes all that lies below it, and the first all that lies above.
        if (point.y < placed.LineRect(line).y && &line != &placed.layout.lines.back()) continue;
        // Characters whose centre is left of the point are passed, so the right half of a
        // character gives the place after it.
        int index = line.begin;
        while (index < line.end && placed.CellRect(line, index).Center().x < point.x) ++index;
        return firstShown + OffsetOf(placed.layout, index);
    }
    return 0;
}

// The last line that begins at or before the place wins, so a place where the text wraps belongs
// to the lower line. A place before `firstShown` gives a default `Rect`.
Rect InputDisplay::CaretRect(const Label& label, int place) const {
    const PlacedText placed = label.Placed();
    Rect caret;
    for (const TextLine& line : placed.layout.lines) {
        if (OffsetOf(placed.layout, line.begin) > place - firstShown) break;
        const Rect box = placed.LineRect(line);
        caret = {EdgeAt(placed, line, place - firstShown), box.y, 0, box.height};
    }
    return caret;
}

void InputDisplay::ScrollTo(Label& label, std::u16string_view text, int caret) {
    // Each probe really changes `firstShown` and the label, so the last call decides what is left
    // on show. A start between the halves of a pair moves on by one.
    const auto showsCaretFrom = [&](int first) {
        firstShown = first + SplitsPair(text, first);
        label.SetText(ToUtf8(text.substr(firstShown)));
        return firstShown + EndOfShown(label) >= caret;
    };
    // It stays where it is while it can, but shows more of the start once the end has left room.
    const int length = static_cast<int>(text.size());
    // Starting no later than one before the caret keeps the character that Backspace would delete
    // in view, and keeps `substr` within a text that has become shorter.
    const int current = std::min(firstShown, std::max(caret - 1, 0));
    if (showsCaretFrom(current) && (current == 0 || firstShown + EndOfShown(label) < length))
        return;
    // The end is in view with some of the start hidden, so the search now looks for the earliest
    // start that still shows the end.
    if (firstShown + EndOfShown(label) == length) caret = length;

    // Halves the range between a start that hides the caret and one that shows it. Neither bound
    // is probed first: starting at the caret itself is bound to show it. If six characters fit and
    // the caret is at 10, the probes are 4, 1, 2 and 3, and 4 is left.
    int tooEarly = -1;
    int enough = caret;
    while (enough - tooEarly > 1) {
        const int middle = (tooEarly + enough) / 2;
        (showsCaretFrom(middle) ? enough : tooEarly) = middle;
    }
    // The last probe may have been one that failed, as 3 is above, so the label is set once more.
    showsCaretFrom(enough);
}

void InputDisplay::ShowMarks(Label& label, const std::vector<std::pair<Rect, Color>>& marks) {
    // Widgets that are gone leave empty references, which must go before the loop below
    // dereferences every entry.
    std::erase_if(markWidgets, [](const auto& widget) { return !widget; });
    while (markWidgets.size() < marks.size()) {
        markWidgets.push_back(
            SceneObject::Create("Mark", label.GetNode()).AddComponent<TextureWidget>());
        markWidgets.back()->SetMainTexture(Texture::White());
    }
    // Widgets are kept for the next call. Those beyond the current marks get an empty area and a
    // clear colour.
    for (std::size_t i = 0; i < markWidgets.size(); ++i) {
        TextureWidget& widget = *markWidgets[i];
        const auto [area, color] = i < marks.size() ? marks[i] : std::pair(Rect{}, Color::clear);
        widget.SetDepth(label.Depth());
        widget.SetColor(color);
        widget.SetSize(area.Size());
        widget.GetNode().SetLocalPosition({area.Center(), 0});
    }
}

} // namespace tarnwick
