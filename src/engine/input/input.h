#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "base/signal.h"
#include "base/single.h"
#include "engine/input/input_event.h"

namespace tarnwick {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta; ///< Since the last frame.
};

/// What the player is doing, as of the start of this frame. It is up to date before any other
/// handler of the input phase runs.
///
/// In the questions about the mouse, though not in `Events`, the first finger on the screen counts
/// as the mouse with its left button down.
class Input : public Single<Input> {
public:
    static constexpr int buttonCount = 3;

    Input();

    /// The one way in, for the window and for tests. The event belongs to the next frame.
    void Feed(InputEvent event);

    /// Sees each event as it is fed. The game never gets one for which it answers true.
    std::function<bool(const InputEvent&)> interceptor;

    /// This frame's, in order. A wheel event has the mouse's position.
    std::span<const InputEvent> Events() const { return events; }

    Vector2 MousePosition() const { return mousePosition; }
    Vector2 MouseDelta() const { return mouseDelta; }
    float WheelDelta() const { return wheelDelta; }

    /// A press and a release within one frame are both seen.
    bool IsButtonHeld(int button) const { return Button(button).isHeld; }
    bool WasButtonPressed(int button) const { return Button(button).wasPressed; }
    bool WasButtonReleased(int button) const { return Button(button).wasReleased; }

    bool IsKeyHeld(Key key) const { return Of(key).isHeld; }
    bool WasKeyPressed(Key key) const { return Of(key).wasPressed; }
    bool WasKeyReleased(Key key) const { return Of(key).wasReleased; }

    /// Oldest first. A touch that begins and ends within one frame shows its end in the next.
    std::span<const Touch> Touches() const { return touches; }

    /// Typed in this frame.
    const std::string& Text() const { return text; }
    const std::string& Composition() const { return composition; }

private:
    struct Switch {
        void Set(bool held);

        bool isHeld = false;
        bool wasPressed = false;
        bool wasReleased = false;
    };

    /// A number that is no button or key gives one that is never pressed.
    Switch Button(int button) const;
    Switch Of(Key key) const;

    void BeginFrame();
    void AgeTouches();
    void Apply(InputEvent& event);
    void BeginTouch(const InputEvent& event);
    void ContinueTouch(const InputEvent& event);
    Touch* FindTouch(int finger);
    void MoveMouse(Vector2 position);

    std::vector<InputEvent> fed;
    std::vector<InputEvent> events;
    std::array<Switch, buttonCount> buttons;
    std::array<Switch, keyCount> keys;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    float wheelDelta = 0;
    std::vector<Touch> touches;
    std::vector<InputEvent> lateEnds; ///< Of the touches that also began in this frame.
    std::optional<int> mouseFinger;
    std::string text;
    std::string composition;
    Subscription frame;
};

} // namespace tarnwick
