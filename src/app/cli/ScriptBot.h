#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board/BoardPoint.h"

class GameSession;

// Plays one whole match by writing script lines and running them through the ordinary
// runner, each chosen from what the runner printed before it: mostly sensible moves, now and
// then a stray click, a take-back or a key. The seed decides every choice, so a match
// replays, and its lines run through torvane-cli print what the bot printed.
class ScriptBot {
  public:
    enum class Mode { Ranked, Endless, TimedEndless, Placement, Practice };
    struct Match {
        bool dark = false;
        Mode mode = Mode::Ranked;
    };

    static constexpr int MAX_ACTIONS = 400;

    // Every mode in both worlds.
    static std::vector<Match> AllMatches();

    ScriptBot(GameSession& session, std::uint64_t seed);

    // From `start` until the match leaves the scene, its result has been answered, or
    // MAX_ACTIONS actions. Stops at a line the runner refuses; error() then tells.
    void Play(Match match);

    // Everything the runner printed.
    const std::string& output() const { return output_; }
    // Every line the bot wrote, one a line.
    const std::string& script() const { return script_; }
    // The runner's error for the line it refused, or empty.
    const std::string& error() const { return error_; }
    int actions() const { return actions_; }

  private:
    // What the runner last printed about the match.
    struct View {
        std::string scene;
        // The match has ended: only its end sets the floor to 0.
        bool over = false;
        // The board's cells as printed, by [y][x].
        std::vector<std::vector<std::string>> cells;
        std::vector<BoardPoint> moves;
        std::vector<BoardPoint> attacks;
        int popupButtons = 0;
    };

    int Pick(int low, int high);
    bool Chance(int percent);
    BoardPoint PickPoint(const std::vector<BoardPoint>& points);
    std::vector<std::string> StartLines(Match match);

    // Runs one line and returns what it printed; none when the runner refused the line or
    // the game quit.
    std::optional<std::string> Say(const std::string& line);
    // The line, with an echo of it first, so the output tells what was done.
    bool Do(const std::string& line);
    // One action and what follows it: settle, then state and board.
    bool Act(const std::string& line);
    bool Look();
    bool LookAtBoard();
    std::string ChooseBoardAction();
    std::string ChooseStrayAction();
    // The board's text for a cell, "_" for an empty one.
    std::string CellText(BoardPoint p) const;
    std::vector<BoardPoint> ReadyUnits() const;
    // Captains first, then other enemies: the strikes that win a floor.
    std::vector<BoardPoint> BestStrikes() const;

    GameSession& session_;
    std::mt19937_64 random_;
    View view_;
    std::string output_;
    std::string script_;
    std::string error_;
    int lines_ = 0;
    int actions_ = 0;
};
