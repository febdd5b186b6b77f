#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game/ScriptedClick.h"

// What the player (or a test) asked for on the command line.
struct GameOptions {
    std::optional<int> level;
    std::optional<std::string> rankedWorld;  // "light" or "dark"
    std::optional<std::uint64_t> seed;
    bool windowed = false;
    bool fullscreen = false;
    std::optional<std::filesystem::path> dataDir;
    int frames = -1;
    std::optional<std::filesystem::path> screenshot;
    // Also writes every Nth frame beside the screenshot, numbered (for animations).
    int screenshotEvery = 0;
    // Where the news panel fetches BASE/CurrentUpdate.html; none: no news is fetched.
    std::optional<std::string> newsHost;
    // The store page the main menu links to; none: the built-in address.
    std::optional<std::string> storePage;
    // A recorded match to play in the window.
    std::optional<std::filesystem::path> replay;
    std::vector<ScriptedClick> clicks;
};

// Parses argv; on --help or an error it prints and sets exitCode.
std::optional<GameOptions> ParseGameOptions(int argc, char** argv, int& exitCode);
