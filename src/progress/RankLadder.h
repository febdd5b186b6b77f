#pragma once

#include <array>
#include <string>

#include "progress/StatType.h"
#include "support/GameMode.h"

// The rank ladder of one world, the lifetime statistics and the scroll tips seen: the
// arithmetic of a result and the stored keys. It draws nothing; the match's rank display
// shows it.
class RankLadder {
  public:
    static constexpr int INCREMENT_AMOUNT = 12;
    static constexpr int MAX_CHANGE = 50;
    static constexpr int WIN_ON_RANK_1_AMOUNT = 60;

    // Extra rank value per streak length 0 to 5.
    std::array<int, 6> streakValues = {0, 6, 12, 18, 24, 30};
    int mCurrentRank = 1;
    // Position within the rank, kept in -50 to 50.
    int mCurrentRankValue = 0;
    bool mLastResultPlayerWon = true;
    // Consecutive equal results after the first one.
    int mStreakNum = 0;
    int mNumWins = 0;
    int mNumLosses = 0;
    std::string mScrollsFound;
    bool oneMoreWin = false;
    bool rankedUp = false;
    // Bar fraction after the next win; above 1 when that win ranks up.
    float nextWinRankValue = 0;

    int currentRank() const { return mCurrentRank; }
    bool lastResultPlayerWon() const { return mLastResultPlayerWon; }
    int numWins() const { return mNumWins; }

    int AmountToChange(bool playerWon, int streakModifier) const;
    // Moves the ladder for a match's result; only ranked matches move the rank.
    void ApplyResult(bool playerWon, GameMode mode);
    // Practice and endless matches leave the stored ladder alone.
    void SaveLadder(GameMode mode, bool darkWorld) const;
    void LoadLadder(GameMode mode, bool darkWorld, int practiceRank);
    static void SaveEndless(bool timed, bool darkWorld, int floor);
    // The stored key of the best endless floor of a world, timed or not.
    static const char* EndlessFloorKey(bool timed, bool darkWorld);
    static void ResetRank(bool darkWorld);

    static void IncrementStat(StatType type);
    static int GetStat(StatType type);

    std::string GetNextScrollTip();
    std::string ReshuffleTips();

    static float GetRankBarValue(float value);
    float GetCurrentRankBarValue() const;
    // Works out oneMoreWin and nextWinRankValue.
    void ProjectNextWin();

    void CheckAchievments(GameMode mode) const;
};
