#pragma once

#include <string>
#include <vector>

namespace engine {
class Prefs;
}

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

enum class ScreenModeOverride { FromPrefs, Windowed, Fullscreen };

// The window keys as the engine stores them; -1 where a key is absent.
struct StoredWindow {
    int width = -1;
    int height = -1;
    int fullscreen = -1;

    static StoredWindow Read(const engine::Prefs& prefs);
};

// What the display can give. A display that is not known (the offscreen and dummy drivers
// have none worth the name) takes any size.
struct DisplayLimits {
    bool known = false;
    PixelSize desktop;
    PixelSize usable;
    std::vector<PixelSize> modes;
};

struct WindowRequest {
    PixelSize size{1280, 720};
    bool fullscreen = false;
    // Set when the stored choice could not be honoured.
    std::string warning;
};

inline constexpr const char* kWidthKey = "Screenmanager Resolution Width";
inline constexpr const char* kHeightKey = "Screenmanager Resolution Height";
inline constexpr const char* kFullscreenKey = "Screenmanager Is Fullscreen mode";
inline constexpr PixelSize kDefaultWindow{1280, 720};
// Below this the board's text stops being readable.
inline constexpr PixelSize kMinimumWindow{640, 360};

WindowRequest ChooseWindow(const StoredWindow& stored, ScreenModeOverride mode,
                           const DisplayLimits& display);

// The largest size of the default shape inside `bounds`.
PixelSize FitDefaultShape(PixelSize bounds);

}  // namespace platform
