#pragma once

#include "base/signal.h"
#include "engine/scene/component.h"
#include "widgets/controls/edit_buffer.h"
#include "widgets/controls/input_display.h"
#include "widgets/core/handler_list.h"
#include "widgets/input/pointer_target.h"

namespace tarnwick {

enum class Key;
struct InputEvent;

enum class InputValidation { None, Integer, Alphanumeric };

/// A field that the user types into. A press on its collider gives it the keyboard, and a press
/// anywhere else takes that away.
class TextInput final : public Component, public PointerTarget {
public:
    const std::string& Value() const { return value; }

    /// It is validated and cut to the limit like typed text.
    void SetValue(const std::string& text);

    bool IsFocused() const { return static_cast<bool>(keyboardWatch); }
    void SetFocused(bool focused);

    /// Whether any field has the keyboard, which a touch screen then shows.
    static bool IsKeyboardHeld();

    /// What Enter does.
    void Submit();

    const std::string& Placeholder() const { return placeholder; }
    void SetPlaceholder(std::string text);

    void Declare(Fields& fields) override;

    Ref<Label> label;       ///< When empty, the first one on or below its object.
    int characterLimit = 0; ///< In UTF-16 units; 0 for none.
    InputValidation validation = InputValidation::None;
    bool isPassword = false;
    bool isMultiline = false; ///< Enter then begins a line, and submits only with Control.

    HandlerList onChange;
    HandlerList onSubmit;

private:
    void OnCreate() override;
    void OnDisable() override { SetFocused(false); }
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void OnDoubleClick() override;

    void ReadKeyboard();
    void Handle(const InputEvent& event);
    void PressKey(Key key);
    void PressShortcut(Key key);
    void Type(std::string_view text);
    void MoveByLines(int lines);
    void MoveToPointer(bool selects);

    /// Shows the buffer, and tells the handlers if its text has changed.
    void Commit();
    void Show();
    bool IsCaretLit() const;

    std::string value;
    std::string placeholder; ///< Shown faintly while it is empty and idle.

    EditBuffer buffer;
    std::u16string composition;
    InputDisplay display;
    std::optional<float> labelAlpha; ///< Declared, so that a copy does not take a faint one for it.
    bool isShiftHeld = false;
    bool isControlHeld = false;
    bool wasCaretLit = false;
    double lastEditTime = 0;
    Subscription keyboardWatch;
    Subscription pressWatch;
};

} // namespace tarnwick
