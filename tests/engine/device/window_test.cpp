/*
 * Pushes SDL events through the real event queue and checks the input, pause and quit state that
 * they lead to. Other tests set screen options and the clipboard and read them back, and check
 * which texts are accepted as addresses to open.
 */
#include <SDL.h>

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {
namespace {

struct WindowTest : EngineFixture {
    void Send(SDL_Event event) {
        // SDL copies the event into its queue, and the frame run next takes it out, so callers can
        // check the state of that very frame.
        SDL_PushEvent(&event);
        RunFrames();
    }
};

TEST_F(WindowTest, ItsEventsBecomeInputOfTheSameFrame) {
    const Input& input = Input::Instance();
    // SDL counts y from the top and the engine from the bottom, and a position means the centre of
    // its pixel: on a screen 128 high, (10, 0) becomes (10.5, 128 - 0.5).
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 0}});
    EXPECT_TRUE(input.WasButtonPressed(1));
    EXPECT_EQ(input.MousePosition(), Vector2(10.5f, 127.5f));

    // Finger positions are fractions of the window: 0.5 * 128 = 64 across and (1 - 0.25) * 128 =
    // 96 up.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}});
    EXPECT_EQ(input.Touches().front().position, Vector2(64, 96));

    // The back button of a phone counts as Escape.
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_z, Key::Z}, {SDLK_9, Key::Digit9}, {SDLK_F12, Key::F12}, {SDLK_AC_BACK, Key::Escape}};
    for (const auto& [code, key] : keys) {
        Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
        EXPECT_TRUE(input.WasKeyPressed(key)) << code;
    }
}

TEST_F(WindowTest, MinimisingPausesAndClosingQuits) {
    const Application& application = Application::Instance();
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(application.IsPaused());
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(application.IsPaused());
    Send({.type = SDL_QUIT});
    EXPECT_EQ(application.ExitStatus(), 0);
}

TEST_F(WindowTest, SettingsAndTheClipboardReachTheSystem) {
    const Orientations landscape{.portrait = false, .portraitUpsideDown = false};
    Screen::SetAllowedOrientations(landscape);
    EXPECT_EQ(Screen::AllowedOrientations(), landscape);

    EXPECT_FALSE(Screen::IsKeptAwake());
    Screen::SetKeptAwake(true);
    EXPECT_TRUE(Screen::IsKeptAwake());

    Device::Instance().SetClipboard("城堡");
    EXPECT_EQ(Device::Instance().Clipboard(), "城堡");
}

TEST_F(WindowTest, OnlyAnAddressGoesToTheBrowser) {
    // Nothing at all, a leading dash, a path without a scheme and a space before the colon: each
    // is refused with one error.
    for (const char* text : {"", "--help:", "/bin/sh", "a b:c"}) Device::Instance().OpenUrl(text);
    EXPECT_EQ(TakeErrors().size(), 4u);
    // A scheme in capitals is accepted. The log line leaves out the query, which may hold private
    // data.
    Device::Instance().OpenUrl("HTTPS://example.com/?token=$(b)");
    EXPECT_EQ(CountLogged("Opening HTTPS://example.com/"), 1);
    EXPECT_EQ(CountLogged("token"), 0);
}

} // namespace
} // namespace tarnwick
