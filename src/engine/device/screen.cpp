/*
 * Takes the picture's size from the window and keeps no state of its own: the sleep setting and
 * the allowed orientations live in SDL, the latter as a hint string that is written and parsed
 * through one table of names.
 */
#include "engine/device/screen.h"

#include <SDL.h>

#include "base/text.h"
#include "engine/device/window.h"

namespace tarnwick {

namespace {

constexpr std::pair<std::string_view, bool Orientations::*> orientationNames[] = {
    {"Portrait", &Orientations::portrait},
    {"PortraitUpsideDown", &Orientations::portraitUpsideDown},
    {"LandscapeLeft", &Orientations::landscapeLeft},
    {"LandscapeRight", &Orientations::landscapeRight},
};

} // namespace

int Screen::Width() {
    return Window::Instance().Width();
}

int Screen::Height() {
    return Window::Instance().Height();
}

Vector2 Screen::Size() {
    return Vector2(Width(), Height());
}

bool Screen::IsKeptAwake() {
    return !SDL_IsScreenSaverEnabled();
}

void Screen::SetKeptAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

Orientations Screen::AllowedOrientations() {
    Orientations allowed;
    // Without a hint all four flags stay true, as the struct starts. Once there is one, a name
    // that it lacks turns its flag off.
    if (const char* hint = SDL_GetHint(SDL_HINT_ORIENTATIONS)) {
        const std::vector<std::string_view> names = Split(hint, ' ');
        for (const auto& [name, flag] : orientationNames) {
            allowed.*flag = std::ranges::count(names, name) > 0;
        }
    }
    return allowed;
}

void Screen::SetAllowedOrientations(Orientations allowed) {
    std::string hint;
    // Allowing both landscapes gives "LandscapeLeft LandscapeRight ", with a space after each
    // name.
    for (const auto& [name, flag] : orientationNames) {
        if (allowed.*flag) hint.append(name).push_back(' ');
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, hint.c_str());
}

} // namespace tarnwick
