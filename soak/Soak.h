#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "board/BoardPoint.h"
#include "engine/Engine.h"
#include "support/MatchSettings.h"

// A random match of any mode and world in a headless game of its own, played by random
// clicks as a careless player would, with the board and the ladder checked after every
// action. The seed decides everything, so a failing match replays.
class Soak {
  public:
    explicit Soak(std::uint64_t seed);
    ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    // The match from its start until it leaves the scene, has had `maxActions` actions or
    // the deadline has passed. False at the first broken rule, which failure() then tells.
    bool PlayMatch(int maxActions, std::chrono::steady_clock::time_point deadline);

    const std::string& failure() const { return failure_; }
    long actions() const { return actions_; }
    long results() const { return results_; }

  private:
    int Pick(int low, int high);
    MatchSettings RandomMatch();
    void StoreSaneLadder();
    void Frames(int count);
    bool InMatch() const;
    // Runs until the game waits for the player; false when it never does.
    bool Settle();
    void ClickCell(BoardPoint p, int button);
    void RandomAction();
    // What is broken, or empty.
    std::string CheckBoard();
    std::string CheckLadder();
    std::string Describe(const MatchSettings& settings) const;
    bool Fail(const std::string& what);

    engine::Engine engine_;
    std::mt19937_64 monkey_;
    std::uint64_t seed_;
    int listener_ = 0;
    std::vector<std::string> errors_;
    std::string failure_;
    long actions_ = 0;
    long results_ = 0;
};
