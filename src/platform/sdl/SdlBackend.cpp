/*
 * Opens the window, its renderer and the helpers that draw, read input and play sound, and runs
 * them frame by frame. Create hands out a backend only if Open got through every step that can
 * fail; otherwise the destructor undoes the steps that were done. PollInput refreshes the
 * geometry, answers window and full-screen events itself and passes the other events to the device
 * input. Present then draws only when the frame's digest differs from the one in shown_, which
 * window events clear. Size changes, from the stored keys or at run time, go through ChooseWindow
 * with the limits of the current display.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/Prefs.h"
#include "platform/sdl/InputMapping.h"
#include "platform/sdl/Screenshot.h"

namespace platform {

namespace {

// The same mask starts and stops the subsystems. SDL counts each start, so the two calls must
// match.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

void Log(const std::string& text, engine::LogType type) {
    engine::LogEvents::Raise(text, "", type);
}

// Returns the first candidate that exists, or the last one when none does, so the result is a path
// to try and never empty.
std::filesystem::path FindFont() {
    const std::filesystem::path relative =
        std::filesystem::path("assets") / "fonts" / "DejaVuSans.ttf";
    std::vector<std::filesystem::path> candidates;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path dir(base);
        SDL_free(base);
        candidates.push_back(dir / relative);
        // SDL's base path ends in a separator, so the first parent_path only strips that:
        // /game/bin/ gives /game/bin, and the second gives /game. This candidate is therefore one
        // directory above the program.
        candidates.push_back(dir.parent_path().parent_path() / relative);
    }
    candidates.push_back(std::filesystem::current_path() / relative);
    // With an error code, exists returns false for a path it cannot check instead of throwing, and
    // the search goes on.
    std::error_code ec;
    for (const auto& c : candidates) {
        if (std::filesystem::exists(c, ec)) return c;
    }
    return candidates.back();
}

// SDL has no current driver until video has started, and the answer is then false; Open therefore
// asks after SDL_InitSubSystem.
bool IsVirtualDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const engine::Prefs& prefs,
                                               const SdlBackendConfig& config) {
    // The constructor is private, which make_unique could not reach. When Open fails, leaving this
    // function destroys the half-open backend and releases what it holds.
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->Open(prefs, config)) return nullptr;
    return backend;
}

bool SdlBackend::Open(const engine::Prefs& prefs, const SdlBackendConfig& config) {
    // Hints come before the calls that read them: the DPI awareness is read when video starts, the
    // scale quality when a texture is created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // Touch is read as touch; mouse events made up from it would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Closing the window is a request the game may answer; only the process being told to
    // end (or the system's quit) is SDL_QUIT.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log(std::string("No window: SDL could not start: ") + SDL_GetError(),
            engine::LogType::Error);
        return false;
    }
    // Each library gets its flag right after it starts, so the destructor stops just those that
    // did, wherever Open gives up.
    videoStarted_ = true;
    if (TTF_Init() != 0) {
        Log(std::string("Text drawing could not start: ") + TTF_GetError(), engine::LogType::Error);
        return false;
    }
    ttfStarted_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log(std::string("PNG loading could not start: ") + IMG_GetError(), engine::LogType::Error);
        return false;
    }
    imageStarted_ = true;
    // Must be known before Limits is called below, since a virtual display is given no limits, and
    // before the renderer is chosen.
    virtualDisplay_ = IsVirtualDriver();

    const WindowRequest request =
        ChooseWindow(StoredWindow::Read(prefs), config.screenMode, Limits());
    if (!request.warning.empty()) Log(request.warning, engine::LogType::Warning);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (request.fullscreen) flags |= SDL_WINDOW_FULLSCREEN;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               request.size.width, request.size.height, flags);
    if (!window_) {
        Log(std::string("The window could not be opened: ") + SDL_GetError(),
            engine::LogType::Error);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinimumWindow.width, kMinimumWindow.height);
    // When the game starts in full screen, windowed_ keeps its default size, and that is what the
    // first toggle goes back to.
    if (!request.fullscreen) windowed_ = request.size;

    software_ = config.softwareRenderer || virtualDisplay_;
    // With no screen to show on, the window's pixels stay in memory: presenting them through
    // a hidden GL texture only costs time (and leaks inside the GL library).
    if (virtualDisplay_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!software_) {
        Uint32 renderFlags = SDL_RENDERER_ACCELERATED;
        if (config.vsync) renderFlags |= SDL_RENDERER_PRESENTVSYNC;
        renderer_ = SDL_CreateRenderer(window_, -1, renderFlags);
        if (!renderer_) {
            Log(std::string("No accelerated drawing (") + SDL_GetError() + "); drawing in software",
                engine::LogType::Warning);
            software_ = true;
        }
    }
    // Reached by choice or after the accelerated attempt failed and set software_. There is
    // nothing further to fall back on, so a failure here ends Open.
    if (software_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log(std::string("No drawing: ") + SDL_GetError(), engine::LogType::Error);
        return false;
    }

    drawer_ = std::make_unique<SceneDrawer>(renderer_,
                                            config.fontFile.empty() ? FindFont() : config.fontFile);
    input_ = std::make_unique<DeviceInput>();
    if (config.audio) mixer_ = std::make_unique<AudioMixer>();
    return true;
}

// The order matters: the drawer's textures belong to the renderer and its fonts to SDL_ttf, so it
// goes before both. The renderer goes before its window, and the libraries stop last. Each step is
// guarded because Open may have stopped anywhere.
SdlBackend::~SdlBackend() {
    mixer_.reset();
    input_.reset();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (imageStarted_) IMG_Quit();
    if (ttfStarted_) TTF_Quit();
    if (videoStarted_) SDL_QuitSubSystem(kSubsystems);
}

// Open asks for the limits before there is a window, and then the first display is meant. An error
// from SDL, a negative index, also becomes display 0.
int SdlBackend::DisplayIndex() const {
    const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    return index < 0 ? 0 : index;
}

// The known flag is set only when both the desktop mode and the usable area could be read;
// otherwise the limits go back with their defaults.
DisplayLimits SdlBackend::Limits() const {
    DisplayLimits limits;
    if (virtualDisplay_) return limits;
    const int display = DisplayIndex();
    SDL_DisplayMode desktop;
    SDL_Rect usable;
    if (SDL_GetDesktopDisplayMode(display, &desktop) != 0 ||
        SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return limits;
    }
    limits.known = true;
    limits.desktop = {desktop.w, desktop.h};
    limits.usable = {usable.w, usable.h};
    for (const engine::DisplayMode& m : DisplayModes())
        limits.modes.push_back({m.width, m.height});
    return limits;
}

std::vector<engine::DisplayMode> SdlBackend::DisplayModes() const {
    std::vector<engine::DisplayMode> out;
    const int display = DisplayIndex();
    const int count = SDL_GetNumDisplayModes(display);
    // If SDL reports an error the count is negative, the loop does not run and the fallback below
    // fills the list, so callers get at least one mode.
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0 || mode.w <= 0 || mode.h <= 0) continue;
        out.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    // The offscreen and dummy displays have no size of their own: they take any, so offer
    // the default one.
    if (out.empty()) out.push_back({kDefaultWindow.width, kDefaultWindow.height, 60});
    return out;
}

engine::DisplayMode SdlBackend::CurrentDisplayMode() const {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) == 0 && mode.w > 0 && mode.h > 0) {
        return {mode.w, mode.h, mode.refresh_rate};
    }
    // The offscreen and dummy displays show whatever the window is.
    const engine::WindowMode window = GetWindowMode();
    return {window.width, window.height, 60};
}

engine::WindowMode SdlBackend::GetWindowMode() const {
    engine::WindowMode mode;
    SDL_GetWindowSize(window_, &mode.width, &mode.height);
    mode.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    return mode;
}

// The wish takes the same path through ChooseWindow as the stored keys do at start, so the same
// limits and warnings apply. The resulting window may differ from what was asked.
void SdlBackend::SetWindowMode(const engine::WindowMode& mode) {
    const StoredWindow wanted{mode.width, mode.height, mode.fullscreen ? 1 : 0};
    const WindowRequest request = ChooseWindow(wanted, ScreenModeOverride::FromPrefs, Limits());
    if (!request.warning.empty()) Log(request.warning, engine::LogType::Warning);
    if (request.fullscreen) {
        // Format and refresh rate stay zero, which lets SDL fill them in from the desktop mode.
        SDL_DisplayMode want{};
        want.w = request.size.width;
        want.h = request.size.height;
        SDL_DisplayMode closest;
        // SDL returns null when all the display's modes are smaller than the wish. The window then
        // covers the desktop at its present resolution, without a mode switch.
        if (SDL_GetClosestDisplayMode(DisplayIndex(), &want, &closest)) {
            // The mode is set before going full screen, so the switch uses it. The window takes
            // the size of the mode found, which may not be the size asked for.
            SDL_SetWindowDisplayMode(window_, &closest);
            SDL_SetWindowSize(window_, closest.w, closest.h);
            Fullscreen(SDL_WINDOW_FULLSCREEN);
        } else {
            Fullscreen(SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    } else {
        // Full screen is left first, so the new size is applied to an ordinary window.
        Fullscreen(0);
        SDL_SetWindowSize(window_, request.size.width, request.size.height);
    }
}

// From a 1000 x 600 window on a 1920 x 1080 display, the first call puts 1000 x 600 in windowed_
// and stores 1920, 1080 and 1; the second goes back and stores 1000, 600 and 0. The keys hold the
// size asked for, even if SetWindowMode settles on another.
void SdlBackend::ToggleFullscreen(engine::Prefs& prefs) {
    const engine::WindowMode now = GetWindowMode();
    engine::WindowMode next{windowed_.width, windowed_.height, false};
    if (!now.fullscreen) {
        windowed_ = {now.width, now.height};
        const engine::DisplayMode display = CurrentDisplayMode();
        next = {display.width, display.height, true};
    }
    SetWindowMode(next);
    prefs.SetInt(kWidthKey, next.width);
    prefs.SetInt(kHeightKey, next.height);
    prefs.SetInt(kFullscreenKey, next.fullscreen ? 1 : 0);
}

void SdlBackend::RememberWindowSize(engine::Prefs& prefs) const {
    const engine::WindowMode now = GetWindowMode();
    // The size of a full-screen window says nothing about the size wanted for a plain one, so the
    // keys are left alone.
    if (now.fullscreen) return;
    prefs.SetInt(kWidthKey, now.width);
    prefs.SetInt(kHeightKey, now.height);
}

// A failure is only logged: the window stays in the mode it had and the game runs on.
void SdlBackend::Fullscreen(Uint32 flags) {
    if (SDL_SetWindowFullscreen(window_, flags) != 0) {
        Log(std::string("The window's full-screen mode could not be changed: ") + SDL_GetError(),
            engine::LogType::Warning);
    }
}

bool SdlBackend::OpenWebLink(const std::string& url) {
    std::string error;
    if (links_.Open(url, error)) return true;
    Log("The link " + url + " could not be opened: " + error, engine::LogType::Warning);
    return false;
}

void SdlBackend::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log(std::string("The clipboard could not be set: ") + SDL_GetError(),
            engine::LogType::Warning);
    }
}

// The window's size is in screen units and the renderer's in pixels, and on a high-DPI display
// they differ, say 1280 x 720 against 2560 x 1440. The input gets both, along with the viewport,
// which is fitted in pixels.
void SdlBackend::UpdateGeometry(const engine::Engine& engine) {
    PointerGeometry g;
    SDL_GetWindowSize(window_, &g.windowWidth, &g.windowHeight);
    SDL_GetRendererOutputSize(renderer_, &g.outputWidth, &g.outputHeight);
    viewport_ = engine::Viewport::Fit(g.outputWidth, g.outputHeight, engine.screen.width,
                                      engine.screen.height);
    g.viewport = viewport_;
    input_->SetGeometry(g);
}

void SdlBackend::PollInput(engine::Engine& engine, engine::InputFeed& feed) {
    links_.Reap();
    // Geometry, bindings, capture and last device are handed over before BeginPoll, so this poll's
    // events are read against the engine's current state.
    UpdateGeometry(engine);
    input_->SetBindings(engine.bindings);
    input_->SetCapture(engine.capture);
    input_->SetLastDevice(engine.lastDevice);
    input_->BeginPoll(feed);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // There is no continue here, so the event still reaches Handle below, as window events
            // do too.
            engine.Quit();
        } else if (e.type == SDL_KEYDOWN && !engine.capture.listening() &&
                   TogglesFullscreen(e.key.keysym.sym, e.key.keysym.mod, engine.bindings)) {
            // Key repeats are swallowed without toggling, so holding the key down switches once
            // instead of flickering between modes.
            if (!e.key.repeat) ToggleFullscreen(engine.prefs());
            // The press is used up here and must not reach the game as input as well.
            continue;
        } else if (e.type == SDL_CONTROLLERBUTTONDOWN && !engine.capture.listening() &&
                   engine.bindings
                           .ForPadButton(PadButtonName(
                               static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                           .virtualButton == "Fullscreen") {
            ToggleFullscreen(engine.prefs());
            continue;
        } else if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine.RequestClose();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Later events in this same poll may carry pointer positions, which need the new
                // geometry.
                UpdateGeometry(engine);
                RememberWindowSize(engine.prefs());
            }
            // Exposed, resized, restored or focused: what the window shows may be gone.
            shown_.reset();
        } else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            // The graphics device has lost its contents, so the next frame must be drawn even if
            // its digest is unchanged.
            shown_.reset();
        }
        input_->Handle(e, feed);
    }
    input_->EndPoll(feed);
}

void SdlBackend::Present(engine::Engine& engine) {
    // The window may have changed since the poll, for example through SetWindowMode called by the
    // game, so the viewport is fitted again.
    UpdateGeometry(engine);
    const std::uint64_t digest = drawer_->Prepare(engine, viewport_);
    // An empty shown_ is unequal to any digest, so a reset forces a draw. Render uses the list
    // Prepare has just made, so nothing may change the scene between the two.
    if (digest != shown_) {
        drawer_->Render();
        SDL_RenderPresent(renderer_);
        shown_ = digest;
        ++presents_;
    }
    // Runs for skipped frames too, because the text cache counts its ages in frames; the sound
    // likewise follows the engine whether or not a picture was shown.
    drawer_->EndFrame();
    if (mixer_) mixer_->Sync(engine);
}

bool SdlBackend::SaveScreenshot(const engine::Engine& engine, const std::filesystem::path& file) {
    UpdateGeometry(engine);
    // SDL does not promise the back buffer's contents after a present, so the scene is drawn
    // afresh before it is read. Nothing is presented, so shown_ and the count of presents stay as
    // they are.
    drawer_->Draw(engine, viewport_);
    return SaveRendererPng(renderer_, file);
}

}  // namespace platform
