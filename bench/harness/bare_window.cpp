/*
 * Measures what a window with a GL context costs in resident memory by itself, and prints the bare
 * number on a line of its own.
 */
#include <GLES3/gl3.h>
#include <SDL.h>

#include "base/error.h"
#include "harness/bench.h"
#include "support/base/allocations.h"

namespace tarnwick {

void Bench::MeasureBareWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("no window: {}", SDL_GetError());
    // The attributes count only for windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const EngineOptions screen = Screen();
    SDL_Window* window =
        SDL_CreateWindow("Bare", 0, 0, screen.width, screen.height, SDL_WINDOW_OPENGL);
    // A failed window also leaves the context null, so one check covers both.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) throw Error("no context: {}", SDL_GetError());
    for (int frame = 0; frame < 10; ++frame) {
        glClearColor(0.2f, 0.4f, 0.6f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    glFinish();
    // Read while the context still lives, and after glFinish, so that the driver's memory for the
    // frames is counted.
    const double mebibytes = Mebibytes("VmRSS");
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    fmt::print("{}\n", mebibytes);
}

} // namespace tarnwick
