#pragma once

#include <string>

#include "base/maths.h"

namespace tarnwick {

// clang-format off
/// `Escape` is also a phone's back button. Left and right modifiers are one key.
enum class Key {
    None, Escape, Enter, Tab, Space, Backspace, Delete,
    Left, Right, Up, Down, Home, End, PageUp, PageDown, Shift, Control, Alt, BackQuote,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

inline constexpr int keyCount = static_cast<int>(Key::F12) + 1;

/// One thing that the player did.
struct InputEvent {
    enum class Type {
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        KeyDown, ///< Comes again while the key is held.
        KeyUp,
        Text,
        Composition, ///< The input method's unfinished text, whole; empty when it has ended.
    };

    Type type = Type::MouseMove;
    Vector2 position; ///< Of the mouse or the finger, in screen pixels.
    int button = 0;   ///< 0 is the left, 1 the right, 2 the middle one.
    int finger = 0;   ///< Stays the same from a touch's beginning to its end.
    float wheel = 0;  ///< In notches, away from the player.
    Key key = Key::None;
    std::string text;
};

} // namespace tarnwick
