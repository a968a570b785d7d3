/*
 * Collects events as they arrive and turns them, once a frame, into a steady picture of mouse,
 * keys, touches and text. Feed only queues; BeginFrame forgets the last frame's changes, ages the
 * touches, then swaps the queue in and applies it in order. What is fed after that waits for the
 * next frame. Held switches, positions and an unfinished composition carry over, while deltas,
 * presses, releases and typed text last one frame.
 */
#include "engine/input/input.h"

#include "engine/loop/frame_loop.h"

namespace tarnwick {

namespace {

using Type = InputEvent::Type;

bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void UpdateTouch(Touch& touch, const InputEvent& event) {
    // Moves within a frame add up: from 10 to 12 to 15 gives a delta of 5.
    touch.delta += event.position - std::exchange(touch.position, event.position);
    if (event.type == Type::TouchEnd) touch.phase = TouchPhase::Ended;
    if (event.type == Type::TouchCancel) touch.phase = TouchPhase::Canceled;
    // Only a resting touch becomes Moved. One that began in this frame stays Began however far it
    // moves, so its beginning is not missed.
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
}

/// Null for an index that is outside.
auto* ItemAt(auto& array, int index) {
    return index >= 0 && index < std::ssize(array) ? &array[index] : nullptr;
}

} // namespace

void Input::Switch::Set(bool held) {
    // Only a change counts, so the repeated KeyDown of a held key is no new press. Down and up in
    // one frame set both flags and leave isHeld false.
    if (std::exchange(isHeld, held) != held) (held ? wasPressed : wasReleased) = true;
}

Input::Input() : frame(FrameLoop::Instance().On(FramePhase::Input, [this] { BeginFrame(); })) {}

void Input::Feed(InputEvent event) {
    if (!interceptor || !interceptor(event)) fed.push_back(std::move(event));
}

Input::Switch Input::Button(int button) const {
    const Switch* found = ItemAt(buttons, button);
    return found ? *found : Switch{};
}

Input::Switch Input::Of(Key key) const {
    const Switch* found = ItemAt(keys, static_cast<int>(key));
    return found ? *found : Switch{};
}

void Input::BeginFrame() {
    // Only a frame that had events has anything to forget.
    if (!events.empty()) {
        // Naming just the first member resets the two others to false.
        for (Switch& button : buttons) button = {button.isHeld};
        for (Switch& key : keys) key = {key.isHeld};
        mouseDelta = {};
        wheelDelta = 0;
        text.clear();
        events.clear();
    }
    AgeTouches();

    // The old events were cleared above, so the swap leaves the queue empty and lets both vectors
    // reuse their memory.
    events.swap(fed);
    for (InputEvent& event : events) Apply(event);
}

void Input::AgeTouches() {
    // Ended touches have been shown for one frame by now. They go before the late ends are
    // applied, or those ends would vanish unseen.
    std::erase_if(touches, HasEnded);
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    for (const InputEvent& end : std::exchange(lateEnds, {})) {
        if (Touch* touch = FindTouch(end.finger)) UpdateTouch(*touch, end);
    }
}

void Input::Apply(InputEvent& event) {
    switch (event.type) {
        case Type::MouseMove: return MoveMouse(event.position);
        case Type::MouseDown:
        case Type::MouseUp:
            MoveMouse(event.position);
            if (Switch* button = ItemAt(buttons, event.button))
                button->Set(event.type == Type::MouseDown);
            return;
        case Type::Wheel:
            wheelDelta += event.wheel;
            // This is the mouse's position at this point in the order, after the moves that came
            // before the wheel.
            event.position = mousePosition;
            return;
        case Type::TouchBegin: return BeginTouch(event);
        case Type::TouchMove:
        case Type::TouchEnd:
        case Type::TouchCancel: return ContinueTouch(event);
        case Type::KeyDown:
        case Type::KeyUp:
            if (Switch* key = ItemAt(keys, static_cast<int>(event.key)))
                key->Set(event.type == Type::KeyDown);
            return;
        case Type::Text:
            text += event.text;
            // Finished text replaces the composition, which otherwise stays from frame to frame
            // until the next event changes it.
            composition.clear();
            return;
        case Type::Composition: composition = event.text; return;
    }
}

void Input::BeginTouch(const InputEvent& event) {
    // A finger that comes down again before its end was shown is still the one touch.
    std::erase_if(lateEnds, [&](const InputEvent& end) { return end.finger == event.finger; });
    if (!FindTouch(event.finger))
        touches.push_back({event.finger, TouchPhase::Began, event.position});

    if (mouseFinger) return;
    mouseFinger = event.finger;
    // Set directly rather than through MoveMouse: a finger may land far from the last position,
    // and that jump is no movement.
    mousePosition = event.position;
    buttons[0].Set(true);
}

void Input::ContinueTouch(const InputEvent& event) {
    Touch* touch = FindTouch(event.finger);
    if (!touch) return;
    const bool isEnd = event.type != Type::TouchMove;
    if (isEnd && touch->phase == TouchPhase::Began) {
        // A touch has one phase at a time, so Ended would hide Began. The end waits for AgeTouches
        // in the next frame, though the mouse button below is released at once.
        lateEnds.push_back(event);
    } else {
        UpdateTouch(*touch, event);
    }

    if (mouseFinger != event.finger) return;
    MoveMouse(event.position);
    if (isEnd) {
        buttons[0].Set(false);
        mouseFinger.reset();
    }
}

Touch* Input::FindTouch(int finger) {
    // Ended touches are passed over, so a finger number used again in the same frame starts a new
    // touch.
    const auto touch = std::ranges::find_if(
        touches, [&](const Touch& each) { return each.finger == finger && !HasEnded(each); });
    return touch == touches.end() ? nullptr : &*touch;
}

void Input::MoveMouse(Vector2 position) {
    mouseDelta += position - std::exchange(mousePosition, position);
}

} // namespace tarnwick
