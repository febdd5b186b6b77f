#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/cli/LogCollector.h"
#include "engine/Engine.h"
#include "engine/Math.h"

// The stored-preferences file named for the run cannot be used: its path cannot be examined,
// or another process holds it. Nothing has been changed on disk.
class StoreUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The game with no window: one engine on the headless backend with the game's content,
// advanced in frames of 1/60 s and fed input the way a device would feed it.
class GameSession {
  public:
    struct Settings {
        // Without a file the store lives in memory for the run only.
        std::optional<std::filesystem::path> prefsFile;
        // Without a file: what the store in memory holds at the start.
        engine::Prefs::Values storeValues = {};
        std::optional<std::uint64_t> seed;
        std::filesystem::path assetDir;
        // None: the news panel fetches nothing.
        std::optional<std::string> newsHost;
        // The engine's fast clock: skips what only shows on screen, changes no outcome.
        bool fast = false;
    };

    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    static constexpr int FRAMES_PER_SECOND = 60;

    // Seeds first, then boots the engine and opens the main menu as the game does.
    explicit GameSession(const Settings& settings);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Engine& engine() { return *engine_; }
    LogCollector& log() { return log_; }

    static int FramesFor(float seconds);

    // One frame. False once the game has asked to quit: the host stops stepping then.
    bool Frame();
    bool Frames(int count);
    bool quitRequested() const { return engine_->quitRequested(); }
    // True after a frame that ended with a scene swap: the new scene's components start only
    // on the next frame, so until then nothing tells what the new scene will do.
    bool sceneJustLoaded() const { return sceneJustLoaded_; }

    // The links the game has opened since the last call, oldest first.
    std::vector<std::string> TakeOpenedLinks();

    // Loads a scene and runs frames until it is in place and its objects have started.
    bool OpenScene(const std::string& name);

    // Pointer and buttons, delivered through the engine's input feed.
    void PointTo(engine::Vec2 screen);
    // Pressed on one frame, released on the next.
    bool Click(int button);
    bool Press(int button);
    bool Release(int button);
    bool TapVirtualButton(const std::string& name);
    // With a virtual button, that is pressed and let go with the key.
    bool TapKey(const std::string& name, const std::string& virtualButton = "");
    // The axis reads `value` for one frame, then 0 again.
    bool NudgeAxis(const std::string& name, float value);

  private:
    void WatchScene();

    LogCollector log_;
    std::unique_ptr<engine::Engine> engine_;
    // The oldest root object of the scene; it dies when the scene is swapped out.
    engine::Ref<engine::GameObject> sceneMarker_;
    bool sceneJustLoaded_ = false;
    std::size_t linksReported_ = 0;
};
