/*
 * Translates single SDL events into the engine's own input events and holds no state between
 * calls. ToInputEvent picks a helper by the event's type: keys are looked up in a table of runs,
 * mouse buttons are renumbered, and positions are scaled to the picture and turned to count from
 * the bottom. What has no counterpart, such as an unlisted key or a fourth mouse button, gives
 * nothing.
 */
#include "engine/device/window_events.h"

#include <SDL.h>

#include "engine/device/screen.h"

namespace tarnwick {

namespace {

using Type = InputEvent::Type;

/// Keys that SDL numbers in the same order as we do.
struct KeyRun {
    // The run covers count codes from this one up, and the Key values from key up must follow in
    // the same order. Reordering letters, digits or function keys in Key would break the mapping.
    SDL_Keycode code;
    Key key;
    int count = 1;
};

constexpr KeyRun keyRuns[] = {
    {SDLK_a, Key::A, 26},
    {SDLK_0, Key::Digit0, 10},
    {SDLK_F1, Key::F1, 12},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_DELETE, Key::Delete},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
    {SDLK_BACKQUOTE, Key::BackQuote},
};

std::optional<InputEvent> KeyEvent(Type type, SDL_Keycode code) {
    for (const KeyRun& run : keyRuns) {
        if (code < run.code || code >= run.code + run.count) continue;
        // For SDLK_c the offset from SDLK_a is 2, so the result is Key::A + 2, which is Key::C.
        const auto key = static_cast<Key>(static_cast<int>(run.key) + code - run.code);
        return InputEvent{.type = type, .key = key};
    }
    return std::nullopt;
}

/// From fractions of the window, counted from its top left.
Vector2 ToScreen(Vector2 fraction) {
    // The picture's size is used here, not the window's, so a window that the desktop has resized
    // still maps onto the whole picture.
    return Vector2(fraction.x, 1 - fraction.y) * Screen::Size();
}

/// The middle of the pixel, so that the top row is on the screen too.
Vector2 ToScreen(int x, int y, Vector2 windowSize) {
    // With window and picture both 720 high, row 0 becomes 719.5 and row 719 becomes 0.5. Without
    // the half, row 0 would land on 720, just outside.
    return ToScreen((Vector2(x, y) + 0.5f) / windowSize);
}

std::optional<InputEvent> ButtonEvent(Type type, const SDL_MouseButtonEvent& event, Vector2 size) {
    // The place in this array is the engine's button number. SDL numbers the middle button 2 and
    // the right one 3, so its values cannot be used directly.
    constexpr int buttons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const int* button = std::ranges::find(buttons, event.button);
    if (button == std::end(buttons)) return std::nullopt;
    return InputEvent{type, ToScreen(event.x, event.y, size), static_cast<int>(button - buttons)};
}

// SDL gives finger positions as fractions of the window already, so no window size is needed.
InputEvent TouchEvent(Type type, const SDL_TouchFingerEvent& event) {
    return {.type = type,
            .position = ToScreen({event.x, event.y}),
            .finger = static_cast<int>(event.fingerId)};
}

} // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return InputEvent{Type::MouseMove,
                              ToScreen(event.motion.x, event.motion.y, windowSize)};
        case SDL_MOUSEBUTTONDOWN: return ButtonEvent(Type::MouseDown, event.button, windowSize);
        case SDL_MOUSEBUTTONUP: return ButtonEvent(Type::MouseUp, event.button, windowSize);
        // The position is left unset here; Input fills in the mouse's when it applies the event.
        case SDL_MOUSEWHEEL: return InputEvent{.type = Type::Wheel, .wheel = event.wheel.preciseY};
        case SDL_FINGERDOWN: return TouchEvent(Type::TouchBegin, event.tfinger);
        case SDL_FINGERMOTION: return TouchEvent(Type::TouchMove, event.tfinger);
        case SDL_FINGERUP: return TouchEvent(Type::TouchEnd, event.tfinger);
        case SDL_KEYDOWN: return KeyEvent(Type::KeyDown, event.key.keysym.sym);
        case SDL_KEYUP: return KeyEvent(Type::KeyUp, event.key.keysym.sym);
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.type = Type::Composition, .text = event.edit.text};
    }
    return std::nullopt;
}

} // namespace tarnwick
