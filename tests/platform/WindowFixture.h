/*
 * Builds the surroundings a window test needs and turns what was drawn into pixels that can be
 * compared. SetUp settles the environment before creating the backend, because SDL reads its
 * driver choice when it starts, then attaches the backend and adds a camera clearing to black. A
 * test steps the engine, calls Capture() and looks at colours with At(), which reads the last
 * capture and not the live window. TearDown takes things apart in the opposite order and puts
 * overridden variables back.
 */
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "platform/sdl/SdlBackend.h"

// The channels are ints so that the stream operator prints numbers; a Uint8 would be printed as a
// character.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A real SDL window (the offscreen driver under ctest) drawing an engine of its own, with
// every log line recorded and screenshots read back as pixels.
class WindowFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // No real window or sound card unless the runner asks for one.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        for (const auto& [name, value] : driverOverrides) {
            const char* old = std::getenv(name.c_str());
            // The old value is copied before setenv can invalidate the pointer. As the defaults
            // above are already in place, an override of SDL_VIDEODRIVER saves "offscreen" when
            // the runner had set nothing.
            savedEnv_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            // Here the last argument is 1, so an override wins even over the runner's choice,
            // while the defaults above yield to it.
            setenv(name.c_str(), value.c_str(), 1);
        }
        engine::LogEvents::SetEchoToStderr(false);
        listener_ = engine::LogEvents::Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                logged.push_back({type, text});
            });
        platform::SdlBackendConfig config;
        config.fontFile =
            std::filesystem::path(TORVANE_SOURCE_DIR) / "assets" / "fonts" / "DejaVuSans.ttf";
        config.audio = audio;
        backend = platform::SdlBackend::Create(engine.prefs(), config);
        // A failure here skips the test body, but TearDown still runs, with backend null.
        ASSERT_NE(backend, nullptr) << SDL_GetError();
        engine.AttachBackend(*backend);

        engine::GameObject* cam = engine.CreateObject("Main Camera");
        camera = cam->AddComponent<engine::Camera>();
        camera->backgroundColor = {0, 0, 0, 1};
    }
    void TearDown() override {
        // The engine lets go of the backend before it is destroyed, so it is not left attached to
        // a dead object.
        engine.DetachBackend();
        backend.reset();
        engine::LogEvents::Unsubscribe(listener_);
        for (const auto& [name, value] : savedEnv_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    // The running test's name is put in front, so tests with different names do not overwrite each
    // other's files.
    std::filesystem::path TempFile(const std::string& name) const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto dir = std::filesystem::path(TORVANE_BINARY_DIR) / "window-tests";
        std::filesystem::create_directories(dir);
        return dir / (std::string(info->name()) + "-" + name);
    }

    // Saves the frame and keeps its pixels for At().
    void Capture() {
        const auto file = TempFile("frame.png");
        ASSERT_TRUE(backend->SaveScreenshot(engine, file));
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any byte order, which
        // At() relies on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        width = rgba->w;
        height = rgba->h;
        pixels.assign(static_cast<size_t>(width * height * 4), 0);
        for (int y = 0; y < height; ++y) {
            // Surface rows may be padded, so the source advances by pitch while the copy is packed
            // at width * 4 bytes.
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            std::copy(row, row + width * 4, pixels.begin() + y * width * 4);
        }
        SDL_FreeSurface(rgba);
    }
    // The captured pixel at output (x, y), top-left origin.
    Rgb At(int x, int y) const {
        // The coordinates must lie inside the captured frame, as no range is checked. In a frame
        // 1280 wide, (2, 1) starts at byte (1280 + 2) * 4 = 5128.
        const size_t i = static_cast<size_t>((y * width + x) * 4);
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    static bool Near(Rgb c, Rgb want, int tolerance = 6) {
        return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
               std::abs(c.b - want.b) <= tolerance;
    }
    int Count(engine::LogType kind) const {
        int n = 0;
        for (const auto& [type, text] : logged)
            n += type == kind;
        return n;
    }
    int Errors() const { return Count(engine::LogType::Error); }

    // SetUp reads this and driverOverrides once, so a derived fixture has to fill them before
    // calling it.
    bool audio = false;
    // Environment set around the backend's life, such as another video driver.
    std::vector<std::pair<std::string, std::string>> driverOverrides;
    // Declared before backend, which is created from this engine's preferences, so the engine is
    // destroyed after it.
    engine::Engine engine;
    std::unique_ptr<platform::SdlBackend> backend;
    engine::Camera* camera = nullptr;
    std::vector<std::pair<engine::LogType, std::string>> logged;
    int width = 0, height = 0;
    std::vector<Uint8> pixels;

  private:
    int listener_ = 0;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
};
