/*
 * Starts SDL's video, makes the window and its OpenGL ES context, and passes SDL's events on once
 * a frame. Open must come first, since it starts the driver and subscribes PumpEvents to the input
 * phase; a headless run puts off the window and context until Realize is called. PumpEvents drains
 * the queue: quitting and pausing go to the application, and what ToInputEvent recognises goes to
 * Input.
 */
#include "engine/device/window.h"

#include <SDL.h>

#include "base/error.h"
#include "base/image.h"
#include "engine/device/window_events.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"

#ifdef TARNWICK_SANITIZED
// The leak checker reports the graphics driver's own state once the driver is unloaded.
extern "C" int dlclose(void*) {
    // Reports success and unloads nothing, so the driver's code stays mapped until the program
    // ends.
    return 0;
}

// With this C library the sanitizer's own record of dynamic thread-local blocks can go wrong, and
// its leak scan at exit then crashes. The blocks that the loader allocates are scanned anyway.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace tarnwick {

namespace {

constexpr std::string_view offscreenDriver = "offscreen";

void StartVideo(bool isHeadless) {
    // The hints come before SDL_Init, which reads some of them as it starts. Without the first,
    // SDL would turn an interrupt signal into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Input itself makes the first finger act as the mouse, so mouse events that SDL derives from
    // touches would count that finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (isHeadless) {
        // The override priority beats a driver named in the environment, which a plain SDL_SetHint
        // would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreenDriver.data(), SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("no window can be opened: {}", SDL_GetError());

    // Left to itself, SDL would fall back on a window that nobody can see.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == offscreenDriver) {
        throw Error("there is no display; use --headless to run without one");
    }
}

Vector2 SizeOf(SDL_Window* window) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void OnWindowEvent(int event) {
    if (event == SDL_WINDOWEVENT_MINIMIZED) Application::Instance().SetPaused(true);
    // A minimised window may come back maximised rather than restored, so either event ends the
    // pause.
    if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED) {
        Application::Instance().SetPaused(false);
    }
}

} // namespace

Window::~Window() {
    // The context goes before its window, and both before SDL_Quit shuts down the driver they
    // belong to.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::Open(int pictureWidth, int pictureHeight, bool headless) {
    if (std::min(pictureWidth, pictureHeight) < 1 ||
        std::max(pictureWidth, pictureHeight) > Image::maxSide) {
        throw Error("the window cannot be {}x{} pixels", pictureWidth, pictureHeight);
    }
    // From here on the width is at least 1, which is how Realize tells that the driver has been
    // started.
    width = pictureWidth;
    height = pictureHeight;
    isHeadless = headless;
    StartVideo(isHeadless);
    if (!isHeadless) Realize();
    // Input subscribes to the same phase after this, so events pumped here are applied in the same
    // frame.
    frame = FrameLoop::Instance().On(FramePhase::Input, [this] { PumpEvents(); });
}

void Window::Realize() {
    if (context) return;
    if (width == 0) throw Error("nothing can be drawn before the engine has started");
    // SDL wants these attributes set before the window is created, because they help to choose its
    // pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    // The picture is drawn into a target of its own, so a headless window needs no room for it.
    if (!window) {
        window =
            SDL_CreateWindow("Tarnwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             isHeadless ? 1 : width, isHeadless ? 1 : height, SDL_WINDOW_OPENGL);
    }
    // If only the context fails, the window is kept, and a later call tries the context alone.
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) throw Error("OpenGL ES 3.0 is not available: {}", SDL_GetError());
}

glm::ivec2 Window::SurfaceSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window);
}

void Window::StartTextInput(Rect field) {
    // SDL counts from the top and the screen from the bottom: in a picture 720 high, a field whose
    // top edge is at 140 starts at 580.
    const SDL_Rect fromTop{RoundToInt(field.x), RoundToInt(height - field.Max().y),
                           RoundToInt(field.width), RoundToInt(field.height)};
    SDL_SetTextInputRect(&fromTop);
    SDL_StartTextInput();
}

void Window::StopTextInput() {
    SDL_StopTextInput();
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Application::Instance().Quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: Application::Instance().SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Application::Instance().SetPaused(false); break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
            default:
                // A headless window is 1x1 or not there at all, so its events are taken to be in
                // picture pixels.
                const Vector2 size = isHeadless ? Vector2(width, height) : SizeOf(window);
                if (auto input = ToInputEvent(event, size))
                    Input::Instance().Feed(std::move(*input));
        }
    }
}

} // namespace tarnwick
