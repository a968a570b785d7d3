/*
 * Edits a line or a block of text with the keyboard, the pointer and the clipboard. Events change
 * `buffer`; `Commit` then copies it to `value`, redraws and reports a change. One input at a time
 * holds the keyboard, and it reads events only while focused. Text that an input method is still
 * composing stays in `composition`, outside the buffer and the value, and is merged in just for
 * display.
 */
#include "widgets/controls/text_input.h"

#include "base/clock.h"
#include "base/unicode.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "widgets/input/pointer_router.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

const Registration<TextInput> registration;

constexpr double blinkPeriod = 1;
constexpr float placeholderAlpha = 0.45f;

// The holder is not cleared when focus is lost, so `IsKeyboardHeld` also asks whether it is
// focused.
struct Keyboard : Single<Keyboard> {
    Ref<TextInput> holder;
};

bool Allows(InputValidation validation, char16_t unit, bool isFirst) {
    const bool isDigit = unit >= '0' && unit <= '9';
    const bool isLetter = (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z');
    switch (validation) {
        case InputValidation::Integer: return isDigit || (unit == '-' && isFirst);
        case InputValidation::Alphanumeric: return isDigit || isLetter;
        // Control characters other than a new line are dropped, a tab for example.
        default: return unit >= ' ' || unit == '\n';
    }
}

Rect ScreenRectOf(const Label& label) {
    // The label is projected with the camera of the router's last hit. Without one the rectangle
    // is empty.
    const Ref<Camera>& camera = PointerRouter::Instance().LastHit().camera;
    if (!camera) return {};
    const auto onScreen = [&](Vector2 point) {
        return camera->WorldToScreenPoint(label.GetNode().TransformPoint({point, 0}));
    };
    return Rect::FromCorners(onScreen(label.LocalRect().Min()), onScreen(label.LocalRect().Max()));
}

} // namespace

void TextInput::SetValue(const std::string& text) {
    // Emptied first, so that the text replaces the old one and a leading minus counts as first.
    // `Type` then applies the validation and the limit: for integers, "a12b" becomes "12".
    buffer.SetText({});
    Type(text);
    Commit();
}

void TextInput::SetFocused(bool focused) {
    if (focused == IsFocused() || (focused && !(IsRunning() && label))) return;
    keyboardWatch = {};
    pressWatch = {};
    composition.clear();
    if (focused) {
        const Ref<TextInput> other = std::exchange(Keyboard::Instance().holder, *this);
        // The former holder has to let go before `StartTextInput` below, since its own
        // `StopTextInput` would otherwise end the new session.
        if (other && other.Get() != this) other->SetFocused(false);

        // Key events are followed only while focused, so keys that are already down must be asked
        // for.
        isShiftHeld = Input::Instance().IsKeyHeld(Key::Shift);
        isControlHeld = Input::Instance().IsKeyHeld(Key::Control);
        keyboardWatch = FrameLoop::Instance().On(FramePhase::Input, [this] { ReadKeyboard(); });
        pressWatch = PointerRouter::Instance().pressed.Connect([this](const auto& object) {
            if (object.Get() != &Owner()) SetFocused(false);
        });
        Window::Instance().StartTextInput(ScreenRectOf(*label));
    } else {
        Window::Instance().StopTextInput();
    }
    lastEditTime = Clock::Instance().RealTime();
    Show();
}

bool TextInput::IsKeyboardHeld() {
    const Keyboard* keyboard = Keyboard::Existing();
    return keyboard && keyboard->holder && keyboard->holder->IsFocused();
}

void TextInput::Submit() {
    // Focus is dropped first, so that a handler can give it to this or another input and have it
    // stay there.
    SetFocused(false);
    onSubmit.Invoke();
}

void TextInput::SetPlaceholder(std::string text) {
    placeholder = std::move(text);
    Show();
}

void TextInput::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("value", value);
    fields("placeholder", placeholder);
    fields("label", label);
    fields("characterLimit", characterLimit);
    fields("validation", validation);
    fields("isPassword", isPassword);
    fields("isMultiline", isMultiline);
    fields("labelAlpha", labelAlpha);
}

void TextInput::OnCreate() {
    if (!label) label = Owner().GetComponentInTree<Label>();
    buffer.SetText(ToUtf16(value));
    Show();
}

void TextInput::OnPress(bool isPressed) {
    if (!isPressed) return;
    // Focus comes first: `MoveToPointer` does nothing without it, and `isShiftHeld` is refreshed
    // by it.
    SetFocused(true);
    MoveToPointer(isShiftHeld);
}

void TextInput::OnDrag(Vector2) {
    MoveToPointer(true);
}

void TextInput::OnDoubleClick() {
    buffer.SelectAll();
    Commit();
}

void TextInput::ReadKeyboard() {
    for (const InputEvent& event : Input::Instance().Events()) {
        // Asked for each event, since one of them may end the focus, as Escape does.
        if (IsFocused()) Handle(event);
    }
    // Redraws for blinking only when the caret changes between lit and unlit.
    if (IsFocused() && IsCaretLit() != wasCaretLit) Show();
}

void TextInput::Handle(const InputEvent& event) {
    using enum InputEvent::Type;
    if (event.type == KeyDown || event.type == KeyUp) {
        if (event.key == Key::Shift) isShiftHeld = event.type == KeyDown;
        if (event.key == Key::Control) isControlHeld = event.type == KeyDown;
    }
    if (event.type == Composition) {
        composition = ToUtf16(event.text);
        // A composition that begins replaces the selection, as typing would. An empty one leaves
        // it alone.
        if (!composition.empty()) buffer.Insert({}, 0);
    } else if (event.type == Text) {
        composition.clear();
        Type(event.text);
    } else if (event.type == KeyDown &&
               composition.empty()) { // Else the input method has the keys.
        isControlHeld ? PressShortcut(event.key) : PressKey(event.key);
    } else {
        return;
    }
    // Submitting or losing focus runs handlers, which may destroy this input.
    if (!IsDestroyed()) Commit();
}

void TextInput::PressKey(Key key) {
    switch (key) {
        case Key::Left: return buffer.Step(-1, isShiftHeld);
        case Key::Right: return buffer.Step(1, isShiftHeld);
        case Key::Up: return MoveByLines(-1);
        case Key::Down: return MoveByLines(1);
        case Key::Home: return buffer.MoveTo(0, isShiftHeld);
        case Key::End: return buffer.MoveTo(buffer.Length(), isShiftHeld);
        case Key::Backspace: return buffer.Erase(-1);
        case Key::Delete: return buffer.Erase(1);
        case Key::Enter: return isMultiline ? Type("\n") : Submit();
        case Key::Escape: return SetFocused(false);
        default: return;
    }
}

void TextInput::PressShortcut(Key key) {
    if (key == Key::A) return buffer.SelectAll();
    if (key == Key::V) return Type(Device::Instance().Clipboard());
    // In a multi-line input Enter alone types a new line, so this is how the keyboard submits it.
    if (key == Key::Enter) return Submit();
    // A password is not copied, and with nothing selected the clipboard keeps what it has.
    if ((key != Key::C && key != Key::X) || isPassword || buffer.Selection().empty()) return;
    Device::Instance().SetClipboard(ToUtf8(buffer.Selection()));
    if (key == Key::X) buffer.Insert({}, 0);
}

void TextInput::Type(std::string_view text) {
    std::u16string accepted;
    for (char16_t unit : ToUtf16(text)) {
        // Lines pasted into a single-line input are joined by spaces and do not run together.
        if (unit == '\n' && !isMultiline) unit = ' ';
        // First means at the start of the resulting text: "-5" keeps its minus when it goes in at
        // 0, but not at 3.
        if (Allows(validation, unit, accepted.empty() && buffer.SelectionStart() == 0))
            accepted += unit;
    }
    // When nothing is accepted, the selection is not deleted either.
    if (!accepted.empty()) buffer.Insert(accepted, characterLimit);
}

void TextInput::MoveByLines(int lines) {
    if (!label) return;
    const Rect caret = display.CaretRect(*label, buffer.Caret());
    // Aims one line height above or below the caret's middle and takes the nearest place there. Y
    // grows upward, so moving down subtracts.
    buffer.MoveTo(display.PlaceAt(*label, caret.Center() - Vector2(0, lines * caret.height)),
                  isShiftHeld);
}

void TextInput::MoveToPointer(bool selects) {
    // During a composition the label shows text that the buffer lacks, so places found in it would
    // not match.
    if (!IsFocused() || !label || !composition.empty()) return;
    buffer.MoveTo(display.PlaceAt(*label, PointerRouter::Instance().PointOn(label->GetNode())),
                  selects);
    Commit();
}

void TextInput::Commit() {
    const std::string text = ToUtf8(buffer.Text());
    const bool hasChanged = std::exchange(value, text) != text;
    // Restarts the blinking, so the caret is lit right after an edit.
    lastEditTime = Clock::Instance().RealTime();
    Show();
    // Comes last, so handlers find the new value already stored and shown.
    if (hasChanged) onChange.Invoke();
}

void TextInput::Show() {
    if (!label) return;
    label->SetMarkup(false);
    label->SetOverflow(Overflow::Clamp);
    label->SetMaxLines(isMultiline ? 0 : 1);
    // Remembered once, before the first dimming. Read again later, an alpha of 1 could come back
    // as 0.45 and be dimmed to about 0.2.
    if (!labelAlpha) labelAlpha = label->Alpha();
    const bool showsPlaceholder = value.empty() && !IsFocused();
    label->SetAlpha(*labelAlpha * (showsPlaceholder ? placeholderAlpha : 1));

    std::u16string text = buffer.Text();
    text.insert(buffer.Caret(), composition);
    // One bullet stands for each UTF-16 unit, so places in the shown text still match the buffer.
    if (isPassword) text.assign(text.size(), u'•');
    if (!IsFocused()) return display.Show(*label, showsPlaceholder ? placeholder : ToUtf8(text));

    // Unfinished text is marked as a selection is.
    const int composed = static_cast<int>(composition.size());
    wasCaretLit = IsCaretLit();
    // The caret goes after the unfinished text. With the caret at 3 and two units composed, 3 to 5
    // is marked and the caret is drawn at 5.
    display.Show(*label, text,
                 {buffer.Caret() + composed, buffer.SelectionStart(),
                  buffer.SelectionEnd() + composed, wasCaretLit});
}

bool TextInput::IsCaretLit() const {
    // Lit for the first half of each period since the last edit: at 0.3 seconds it shows, at 0.7
    // it does not.
    return std::fmod(Clock::Instance().RealTime() - lastEditTime, blinkPeriod) < blinkPeriod / 2;
}

} // namespace tarnwick
