/*
 * Moves one world's ladder between the forms the tests compare: a literal Ladder, the keys in the
 * store and a live RankLadder. A typical test writes with StoreLadder, loads and plays a
 * RankLadder, then checks LiveLadder and StoredLadder against an expected Ladder through
 * ExpectLadder. LadderFixture adds the engine those calls need and gathers the reported
 * achievements in checked.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "progress/Achievement.h"
#include "progress/AchievementManager.h"
#include "progress/RankLadder.h"
#include "progress/SaveManager.h"
#include "progress/ScrollTips.h"
#include "support/Helpers.h"

// The four values of one world's ladder, live or stored.
struct Ladder {
    int rank;
    // Kept within -50 to 50. A step past an end normally changes the rank and carries the rest
    // over, as 64 becomes 14 one rank up. At rank 1 a loss stops at -50 instead.
    int value;
    bool lastWon;
    // Repeats of the last result after its first one: a result that differs from lastWon sets it
    // back to 0.
    int streak;
};

inline std::string Describe(const Ladder& l) {
    return "rank " + std::to_string(l.rank) + " value " + std::to_string(l.value) +
           (l.lastWon ? " after a win" : " after a loss") + " streak " + std::to_string(l.streak);
}

inline void StoreLadder(const Ladder& l, bool darkWorld = false) {
    SaveManager::SetInt(darkWorld ? "dCurrentRank" : "currentRank", l.rank);
    SaveManager::SetInt(darkWorld ? "dCurrentRankValue" : "currentRankValue", l.value);
    SaveManager::SetInt(darkWorld ? "dStreakNum" : "streakNum", l.streak);
    SaveManager::SetInt(darkWorld ? "dLastResultPlayerWon" : "lastResultPlayerWon",
                        l.lastWon ? 1 : 0);
}

// A missing key reads as -1, so a world never written cannot pass for a stored ladder.
inline Ladder StoredLadder(bool darkWorld = false) {
    return {SaveManager::GetInt(darkWorld ? "dCurrentRank" : "currentRank"),
            SaveManager::GetInt(darkWorld ? "dCurrentRankValue" : "currentRankValue"),
            SaveManager::GetInt(darkWorld ? "dLastResultPlayerWon" : "lastResultPlayerWon") == 1,
            SaveManager::GetInt(darkWorld ? "dStreakNum" : "streakNum")};
}

inline Ladder LiveLadder(const RankLadder& r) {
    return {r.mCurrentRank, r.mCurrentRankValue, r.mLastResultPlayerWon, r.mStreakNum};
}

inline void ExpectLadder(const Ladder& actual, const Ladder& expected) {
    EXPECT_EQ(actual.rank, expected.rank);
    EXPECT_EQ(actual.value, expected.value);
    EXPECT_EQ(actual.lastWon, expected.lastWon);
    EXPECT_EQ(actual.streak, expected.streak);
}

// Where an endless run keeps its best floor, by clock and world.
struct EndlessKey {
    bool timed;
    bool darkWorld;
    const char* key;
};
inline const std::vector<EndlessKey> kEndlessKeys = {
    {false, false, "highestEndlessFloor"},
    {false, true, "dHighestEndlessFloor"},
    {true, false, "highestTimedEndlessFloor"},
    {true, true, "dHighestTimedEndlessFloor"},
};

// Counts the endless keys present, so a test can tell that a save wrote one key and left the
// others absent.
inline int WrittenEndlessKeys() {
    int written = 0;
    for (const EndlessKey& k : kEndlessKeys)
        written += SaveManager::HasKey(k.key) ? 1 : 0;
    return written;
}

// An engine for the store and the log, a seeded tip order, and every achievement reported.
class LadderFixture : public EngineFixture {
  protected:
    LadderFixture() {
        // Seeded before the list is built, so that the tip order is the same in each run.
        Helpers::Seed(11);
        ScrollTips::CreateTipList();
        AchievementManager::onCheck.AddListener([this](Achievement a) { checked.push_back(a); });
    }
    // onCheck is static and the listener captures this, so it must not outlive the fixture.
    ~LadderFixture() override { AchievementManager::onCheck.RemoveAllListeners(); }

    int Checks(Achievement a) const {
        int n = 0;
        for (Achievement c : checked)
            n += c == a ? 1 : 0;
        return n;
    }

    std::vector<Achievement> checked;
};
