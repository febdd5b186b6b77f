/*
 * Turns the command line into a GameOptions, with CLI11 doing the parsing and the help. Seed,
 * frame count and clicks are taken as text, checked by the functions here during the parse and
 * converted only after it. Rules between options come partly from CLI11's needs and excludes and
 * partly from two checks afterwards; each failure sets exitCode to 2 and returns nothing.
 */
#include "app/game/GameOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <climits>
#include <cstdio>

#include "support/SeedText.h"

namespace {

constexpr int EXIT_BAD_COMMAND_LINE = 2;

// CLI11 reads "010" as octal and "-1" as a huge unsigned number; a count of frames is read
// here in decimal, as a person means it.
std::string FramesProblem(const std::string& text) {
    int frames = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, frames);
    const bool digitsOnly = text.find_first_not_of("0123456789") == std::string::npos;
    // The digit test refuses "-1", "+5" and " 5"; a value past INT_MAX such as 3000000000 fails in
    // from_chars, and 0 fails the lower bound.
    if (text.empty() || !digitsOnly || ec != std::errc() || stop != end || frames < 1) {
        return "a number of frames is a whole number from 1 to " + std::to_string(INT_MAX) +
               ", not \"" + text + "\"";
    }
    return "";
}

// As a CLI11 validator, an empty result accepts the text and anything else is the error shown.
std::string ClickProblem(const std::string& text) {
    return ScriptedClick::Parse(text) ? ""
                                      : "a click is X,Y@FRAME in whole numbers, FRAME from 1, "
                                        "not \"" +
                                            text + "\"";
}

std::string SeedProblem(const std::string& text) {
    return SeedText::Parse(text) ? "" : SeedText::Problem(text);
}

}  // namespace

std::optional<GameOptions> ParseGameOptions(int argc, char** argv, int& exitCode) {
    GameOptions options;
    // Optional so that a missing option can be told from any given value, which the --replay check
    // below relies on.
    std::optional<std::string> seedText;
    std::optional<std::string> framesText;
    CLI::App app{"Torvane: turn-based tactics on an 8 by 8 board."};
    app.add_option("--level", options.level, "Play tutorial level N (1 to 24)")
        ->check(CLI::Range(1, 24));
    app.add_option("--ranked", options.rankedWorld, "Play a ranked match of a world")
        ->check(CLI::IsMember({"light", "dark"}));
    app.add_option("--seed", seedText, "Seed the game's random numbers (0 to 2^64 - 1)")
        ->type_name("N")
        ->check(CLI::Validator(SeedProblem, ""));
    auto* windowed = app.add_flag("--windowed", options.windowed, "Play in a window");
    app.add_flag("--fullscreen", options.fullscreen, "Play full screen")->excludes(windowed);
    app.add_option("--data-dir", options.dataDir, "Where progress and settings are kept")
        ->type_name("DIR");
    // The chain of needs makes --screenshot-every require --screenshot, which in turn requires
    // --frames: without a frame count there is no last frame to write.
    auto* frames = app.add_option("--frames", framesText, "Run this many frames, then exit")
                       ->type_name("N")
                       ->check(CLI::Validator(FramesProblem, ""));
    auto* screenshot =
        app.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG file")
            ->needs(frames);
    app.add_option("--screenshot-every", options.screenshotEvery,
                   "Also write every Nth frame, as FILE-000060.png and so on")
        ->type_name("N")
        ->check(CLI::Range(1, 1000000))
        ->needs(screenshot);
    app.add_option("--news-host", options.newsHost,
                   "Fetch the news from BASE/CurrentUpdate.html (BASE such as http://host:port)")
        ->type_name("BASE");
    app.add_option("--store-page", options.storePage, "The store page the menu opens")
        ->type_name("URL");
    app.add_option("--replay", options.replay,
                   "Play a recorded match (Space pauses, Right steps a turn, + and - the speed)")
        ->type_name("FILE");
    std::vector<std::string> clickTexts;
    app.add_option("--click", clickTexts,
                   "Click at X,Y of the 1280 x 720 screen before frame FRAME (repeatable)")
        ->type_name("X,Y@FRAME")
        ->check(CLI::Validator(ClickProblem, ""))
        ->needs(frames);
    app.get_formatter()->column_width(30);
    // CLI11 reports both help and errors by throwing; exit prints the text, and any status other
    // than 0 becomes 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is a ParseError too, with status 0.
        exitCode = app.exit(e) == 0 ? 0 : EXIT_BAD_COMMAND_LINE;
        return std::nullopt;
    }
    if (options.level && options.rankedWorld) {
        std::fprintf(stderr, "--level and --ranked cannot be used together\n");
        exitCode = EXIT_BAD_COMMAND_LINE;
        return std::nullopt;
    }
    // A recording brings its own match settings and input, so options that choose a match or feed
    // it are refused rather than ignored.
    if (options.replay &&
        (options.level || options.rankedWorld || seedText || !clickTexts.empty())) {
        std::fprintf(stderr,
                     "--replay plays a recorded match: no --level, --ranked, --seed or --click\n");
        exitCode = EXIT_BAD_COMMAND_LINE;
        return std::nullopt;
    }
    // The validators have already accepted these texts, so each parsed optional holds a value here
    // and stoi gets only digits that fit an int.
    if (seedText) options.seed = SeedText::Parse(*seedText);
    if (framesText) options.frames = std::stoi(*framesText);
    for (const std::string& text : clickTexts)
        options.clicks.push_back(*ScriptedClick::Parse(text));
    return options;
}
