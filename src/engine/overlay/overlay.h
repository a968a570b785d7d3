#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/color.h"
#include "base/signal.h"
#include "base/single.h"
#include "base/text.h"

namespace tarnwick {

struct InputEvent;
class OverlayPainter;

/// Windows for developers, over everything else. They are described anew each frame, by the
/// handlers of `OnDraw`, and take the presses that fall on them. Without a handler it costs
/// nothing.
class Overlay : public Single<Overlay> {
public:
    using Body = std::function<void()>;

    Overlay();
    ~Overlay();

    /// The calls below are for such a handler.
    Subscription OnDraw(std::function<void(Overlay&)> handler) {
        return drawing.Connect(std::move(handler));
    }

    /// `place` is where it first appears, in fractions of the screen. With no size it fits its
    /// body.
    void Window(const std::string& title, Rect place, const Body& body);

    /// A line at the top of the screen, which takes no presses.
    void Caption(const std::string& text);

    /// Fills the rest of the window. It keeps to its end until the reader scrolls away from there.
    void ScrollArea(const Body& body);

    void Text(std::string_view text, Color color = Color::white);
    bool Button(const std::string& label);
    void Checkbox(const std::string& label, bool& isOn);
    void SameLine();

    /// The middle of the button that had this label in the last frame, on the screen.
    std::optional<Vector2> FindButton(std::string_view label) const;

private:
    bool Intercept(const InputEvent& event);
    void RunFrame();
    void FeedPointer();

    Signal<Overlay&> drawing;
    std::unique_ptr<OverlayPainter> painter; ///< Made for the first frame that has a handler.
    std::vector<Rect> windows;
    StringMap<Vector2> buttons;

    Vector2 pointer;
    float wheel = 0;
    bool isHeld = false;
    std::vector<bool> buttonChanges; ///< The library takes one a frame.
    Subscription frame;
};

} // namespace tarnwick
