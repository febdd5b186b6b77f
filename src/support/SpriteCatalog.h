#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Resources.h"

// Every sprite the game draws, by name. The pictures are PNG files named after the sprites;
// the backend loads them later from the path each sprite carries.
class SpriteCatalog {
  public:
    static constexpr int SIZE = 128;

    // Marks whose look is the game's own choice rather than a kind's.
    static constexpr const char* CAPTAIN_STAR = "round-star";
    static constexpr const char* SHIELD_MARK = "shield";
    static constexpr const char* BOARD_ICON = "crosshair";
    static constexpr const char* CHECK_MARK = "check-mark";
    static constexpr const char* NO_SOUND = "speaker-off";

    static const std::vector<std::string>& SpriteNames();
    static std::filesystem::path FileFor(const std::filesystem::path& spriteDir,
                                         const std::string& name);
    // A missing file is logged as an error; its sprite is registered all the same, so the
    // game still runs without its art.
    static void RegisterAll(engine::Resources& resources, const std::filesystem::path& spriteDir);
};
