#pragma once

#include <SDL_render.h>
#include <SDL_video.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/render/Viewport.h"
#include "platform/sdl/AudioMixer.h"
#include "platform/sdl/DeviceInput.h"
#include "platform/sdl/LinkOpener.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlBackendConfig.h"

namespace engine {
class Prefs;
}

namespace platform {

// The game's window: it reads the devices before each frame, and draws the scene and plays
// its sounds after it. The 1280 x 720 virtual screen is fitted into the window at its real
// pixel size, with bars where the shapes differ.
//
// A frame that would look just like the one on screen is not drawn or shown again, so a
// still window costs next to nothing; after any window event the next frame is shown anyway.
class SdlBackend : public engine::Backend {
  public:
    // None when no window can be had (the reason is logged). The window's size and mode come
    // from the stored window keys, unless the config forces a mode.
    static std::unique_ptr<SdlBackend> Create(const engine::Prefs& prefs,
                                              const SdlBackendConfig& config = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PollInput(engine::Engine& engine, engine::InputFeed& feed) override;
    void Present(engine::Engine& engine) override;

    // Draws the scene as the last Present showed it and writes it as a PNG file.
    bool SaveScreenshot(const engine::Engine& engine, const std::filesystem::path& file);

    // The display's modes as SDL lists them, largest first, one per refresh rate.
    std::vector<engine::DisplayMode> DisplayModes() const override;
    engine::DisplayMode CurrentDisplayMode() const override;
    engine::WindowMode GetWindowMode() const override;
    // Full screen picks the display's closest mode; a window that would not fit the display
    // is shrunk to fit, with a warning.
    void SetWindowMode(const engine::WindowMode& mode) override;
    void SetClipboardText(const std::string& text) override;
    // F11 and Alt+Enter: full screen at the display's size, or back to the last window size;
    // the choice is stored under the window keys, as the options screen stores it.
    void ToggleFullscreen(engine::Prefs& prefs);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool usingSoftwareRenderer() const { return software_; }
    const engine::Viewport& viewport() const { return viewport_; }
    const SceneDrawer& drawer() const { return *drawer_; }
    // Frames drawn and shown so far.
    std::uint64_t presents() const { return presents_; }
    // None when audio is off or no device could be opened.
    const AudioMixer* mixer() const { return mixer_ && mixer_->open() ? mixer_.get() : nullptr; }

  protected:
    bool OpenWebLink(const std::string& url) override;

  private:
    SdlBackend() = default;
    bool Open(const engine::Prefs& prefs, const SdlBackendConfig& config);
    void UpdateGeometry(const engine::Engine& engine);
    DisplayLimits Limits() const;
    void Fullscreen(Uint32 flags);
    int DisplayIndex() const;
    // A window resized by the player opens at that size next time.
    void RememberWindowSize(engine::Prefs& prefs) const;

    bool videoStarted_ = false;
    bool ttfStarted_ = false;
    bool imageStarted_ = false;
    bool virtualDisplay_ = false;
    bool software_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
    std::unique_ptr<AudioMixer> mixer_;
    std::unique_ptr<DeviceInput> input_;
    engine::Viewport viewport_;
    // The window's size before it went full screen, to go back to.
    PixelSize windowed_ = kDefaultWindow;
    LinkOpener links_;
    // The digest of the frame on screen; none until one is shown, or once the window needs
    // drawing again whatever it shows.
    std::optional<std::uint64_t> shown_;
    std::uint64_t presents_ = 0;
};

}  // namespace platform
