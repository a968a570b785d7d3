#pragma once

#include "base/maths.h"
#include "base/signal.h"
#include "base/single.h"

struct SDL_Window;

namespace tarnwick {

/// The window and its OpenGL ES context. It feeds `Input`, pauses the application while it is
/// minimised, and quits when it is closed.
class Window : public Single<Window> {
public:
    ~Window();

    /// Throws when there is no display. A headless window waits with the driver until `Realize`.
    void Open(int width, int height, bool headless);

    /// Makes sure that the window and its context exist. Throws when they cannot.
    void Realize();

    /// The size of the picture, which stays as it was opened.
    int Width() const { return width; }
    int Height() const { return height; }

    /// In pixels. It differs from the picture's only where the desktop has overruled us.
    glm::ivec2 SurfaceSize() const;
    void SwapBuffers();

    /// Brings up the on-screen keyboard or the input method, clear of `field` in screen pixels.
    void StartTextInput(Rect field);
    void StopTextInput();

private:
    void PumpEvents();

    int width = 0;
    int height = 0;
    bool isHeadless = true;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    Subscription frame;
};

} // namespace tarnwick
