/*
 * Drives a live window with synthetic SDL input and checks what comes out in the engine, the
 * backend and the stored preferences. Key presses, close requests and quits are queued as SDL
 * events, while sizes are changed on the window itself. An engine step has to come between such
 * input and the checks, because the step is where the backend picks it up. Closing can be held by
 * a game listener, whereas a system quit or signal cannot.
 */
#include <csignal>

#include "WindowFixture.h"
#include "engine/prefs/Prefs.h"
#include "platform/sdl/WindowMode.h"

namespace {

class WindowControlsTest : public WindowFixture {
  protected:
    void Frame() { engine.Step(1.0f / 60); }
    // The event carries the id of the backend's own window, as a real window event would, rather
    // than the zero left by the initialiser.
    void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        e.window.windowID = SDL_GetWindowID(backend->window());
        SDL_PushEvent(&e);
    }
    // Press and release are both queued before a step runs, so one Frame() handles the whole tap.
    // The struct is reused, so the release carries the same key and modifiers as the press.
    void PushKey(SDL_Keycode key, Uint16 modifiers) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        e.key.keysym.mod = modifiers;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    // The fallback of -1 is neither a valid size nor a full-screen flag of 0 or 1, so a key that
    // was never written fails the comparison.
    int Stored(const char* key) { return engine.prefs().GetInt(key, -1); }
};

TEST_F(WindowControlsTest, ClosingTheWindowAsksTheGameWhichMayHoldIt) {
    bool asked = false;
    const auto id = engine.closeRequested.AddListener([&asked](bool& held) {
        // The order of these two lines matters: on the first close asked is still false, so held
        // becomes true, and on the second it becomes false and the quit goes through.
        held = !asked;
        asked = true;
    });
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    Frame();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(engine.quitRequested());
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    Frame();
    EXPECT_TRUE(engine.quitRequested());
    engine.closeRequested.RemoveListener(id);
}

TEST_F(WindowControlsTest, ClosingWithNoOneToAskQuits) {
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    Frame();
    EXPECT_TRUE(engine.quitRequested());
}

// The system's quit, and the signals SDL turns into it.
class BeingToldToEndTest : public WindowControlsTest, public ::testing::WithParamInterface<int> {};

TEST_P(BeingToldToEndTest, QuitsWhateverTheGameWouldAsk) {
    // This listener would hold every close request, so the quit flag can only be set if its answer
    // does not count here.
    const auto id = engine.closeRequested.AddListener([](bool& held) { held = true; });
    // No signal has the number 0, which leaves it free to stand for the plain SDL_QUIT event.
    if (GetParam() == 0) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    } else {
        // SDL's handler only notes the signal, and the quit event appears when events are next
        // pumped. Without that handler the default action would end the test process.
        std::raise(GetParam());
    }
    Frame();
    EXPECT_TRUE(engine.quitRequested());
    engine.closeRequested.RemoveListener(id);
}

INSTANTIATE_TEST_SUITE_P(Ways, BeingToldToEndTest, ::testing::Values(0, SIGTERM, SIGINT));

TEST_F(WindowControlsTest, TheFullScreenKeysToggleTheStoredMode) {
    struct Case {
        const char* name;
        SDL_Keycode key;
        Uint16 modifiers;
        bool toggles;
    };
    const Case cases[] = {
        {"F11", SDLK_F11, KMOD_NONE, true},
        {"Alt+Enter", SDLK_RETURN, KMOD_LALT, true},
        {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, true},
        {"Enter alone", SDLK_RETURN, KMOD_NONE, false},
        {"F10", SDLK_F10, KMOD_NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = backend->GetWindowMode().fullscreen;
        PushKey(c.key, c.modifiers);
        Frame();
        // The inequality acts as an exclusive or: starting windowed, F11 gives false != true, so
        // full screen, while F10 gives false != false, so no change.
        EXPECT_EQ(backend->GetWindowMode().fullscreen, before != c.toggles);
        // Keys that toggle are pressed a second time below, which puts the window back, so the
        // next case starts in the same mode.
        if (!c.toggles) continue;
        EXPECT_EQ(Stored(platform::kFullscreenKey), before ? 0 : 1);
        PushKey(c.key, c.modifiers);
        Frame();
        EXPECT_EQ(backend->GetWindowMode().fullscreen, before);
        EXPECT_EQ(Stored(platform::kFullscreenKey), before ? 1 : 0);
    }
}

TEST_F(WindowControlsTest, AltEnterDoesNotAlsoPressEnter) {
    PushKey(SDLK_RETURN, KMOD_LALT);
    Frame();
    EXPECT_FALSE(engine.input.GetButtonDown("Submit"));
}

TEST_F(WindowControlsTest, LeavingFullScreenGoesBackToTheWindowsSizeAndStoresIt) {
    // 1000x600 differs from the default 1280x720, so falling back to the default on leaving full
    // screen would be noticed.
    SDL_SetWindowSize(backend->window(), 1000, 600);
    Frame();
    PushKey(SDLK_F11, KMOD_NONE);
    Frame();
    ASSERT_TRUE(backend->GetWindowMode().fullscreen);
    PushKey(SDLK_F11, KMOD_NONE);
    Frame();
    const engine::WindowMode mode = backend->GetWindowMode();
    EXPECT_FALSE(mode.fullscreen);
    EXPECT_EQ(mode.width, 1000);
    EXPECT_EQ(mode.height, 600);
    EXPECT_EQ(Stored(platform::kWidthKey), 1000);
    EXPECT_EQ(Stored(platform::kHeightKey), 600);
}

TEST_F(WindowControlsTest, TheWindowKeepsItsMinimumSize) {
    struct Case {
        int width, height, wantWidth, wantHeight;
    };
    // Each side is raised on its own, without keeping the shape: 639x500 becomes 640x500 and
    // 800x359 becomes 800x360. Exactly 640x360 is allowed.
    for (const Case c : {Case{300, 200, 640, 360}, Case{639, 500, 640, 500},
                         Case{800, 359, 800, 360}, Case{640, 360, 640, 360}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SDL_SetWindowSize(backend->window(), c.width, c.height);
        Frame();
        const engine::WindowMode mode = backend->GetWindowMode();
        EXPECT_EQ(mode.width, c.wantWidth);
        EXPECT_EQ(mode.height, c.wantHeight);
    }
}

TEST_F(WindowControlsTest, AResizedWindowIsStoredAndOpensAtThatSize) {
    SDL_SetWindowSize(backend->window(), 960, 540);
    Frame();
    EXPECT_EQ(Stored(platform::kWidthKey), 960);
    EXPECT_EQ(Stored(platform::kHeightKey), 540);
    const platform::WindowRequest next = platform::ChooseWindow(
        platform::StoredWindow::Read(engine.prefs()), platform::ScreenModeOverride::FromPrefs, {});
    EXPECT_EQ(next.size, (platform::PixelSize{960, 540}));
    EXPECT_FALSE(next.fullscreen);
}

TEST_F(WindowControlsTest, AStoredSizeBelowTheMinimumOpensAtTheDefault) {
    const platform::WindowRequest request =
        platform::ChooseWindow({500, 300, 0}, platform::ScreenModeOverride::FromPrefs, {});
    EXPECT_EQ(request.size, platform::kDefaultWindow);
}

}  // namespace
