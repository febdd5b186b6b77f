#include "app/game/GameOptions.h"

#include <CLI/CLI.hpp>

std::optional<GameOptions> ParseGameOptions(int argc, char** argv, int& exitCode) {
    GameOptions options;
    CLI::App app{"Torvane: turn-based tactics on an 8 by 8 board."};
    app.add_option("--level", options.level, "Play tutorial level N (1 to 24)")
        ->check(CLI::Range(1, 24));
    app.add_option("--ranked", options.rankedWorld, "Play a ranked match of a world")
        ->check(CLI::IsMember({"light", "dark"}));
    app.add_option("--seed", options.seed, "Seed the game's random numbers");
    auto* windowed = app.add_flag("--windowed", options.windowed, "Play in a window");
    app.add_flag("--fullscreen", options.fullscreen, "Play full screen")->excludes(windowed);
    app.add_option("--data-dir", options.dataDir, "Where progress and settings are kept");
    auto* frames = app.add_option("--frames", options.frames, "Run this many frames, then exit")
                       ->check(CLI::PositiveNumber);
    app.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG file")
        ->needs(frames);
    app.add_option("--news-host", options.newsHost,
                   "Fetch the news from BASE/CurrentUpdate.html (BASE such as http://host:port)")
        ->type_name("BASE");
    app.add_option("--store-page", options.storePage, "The store page the menu opens")
        ->type_name("URL");
    app.get_formatter()->column_width(30);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    }
    if (options.level && options.rankedWorld) {
        std::fprintf(stderr, "--level and --ranked cannot be used together\n");
        exitCode = 2;
        return std::nullopt;
    }
    return options;
}
