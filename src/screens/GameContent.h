#pragma once

#include <filesystem>

#include "engine/Engine.h"

// Everything the game registers with a fresh engine: sprites, sounds, templates and scenes.
// The window and the script runner both start through here.
class GameContent {
  public:
    static void Register(engine::Engine& e, const std::filesystem::path& assetDir);
    static std::filesystem::path DefaultAssetDir();
};
