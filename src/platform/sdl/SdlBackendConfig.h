#pragma once

#include <filesystem>
#include <string>

#include "platform/sdl/WindowMode.h"

namespace platform {

// What the app decides about the window; everything else comes from the stored keys.
struct SdlBackendConfig {
    std::string title = "Torvane";
    ScreenModeOverride screenMode = ScreenModeOverride::FromPrefs;
    // The font of every text. Empty looks for assets/fonts/DejaVuSans.ttf beside the program,
    // then below the working directory.
    std::filesystem::path fontFile;
    // Always on under the offscreen and dummy video drivers, which have no accelerated one.
    bool softwareRenderer = false;
    bool vsync = true;
    bool audio = true;
};

}  // namespace platform
