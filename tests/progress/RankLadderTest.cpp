/*
 * Checks how match results move the rank ladder and what is kept between matches. A RankLadder is
 * used in a fixed order: LoadLadder takes the stored values for a mode and world, ApplyResult
 * moves the live ones, and SaveLadder writes back what that mode keeps, so without it a result is
 * lost. ResetRank, SaveEndless, IncrementStat and GetStat are static and work on the store without
 * a loaded ladder. Many tests are tables whose rows clear the store, fill it, and compare live or
 * stored values through LadderFixture's helpers.
 */
#include "progress/RankLadder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "LadderFixture.h"
#include "progress/SaveManager.h"
#include "progress/ScrollTips.h"

namespace {

class RankLadderTest : public LadderFixture {
  protected:
    // Builds a ladder from what the store holds now, so StoreLadder or SetInt has to come first.
    // practiceRank becomes the live rank in Practice.
    static RankLadder Loaded(GameMode mode = GameMode::Ranked, bool darkWorld = false,
                             int practiceRank = 1) {
        RankLadder ladder;
        ladder.LoadLadder(mode, darkWorld, practiceRank);
        return ladder;
    }
};

// The streak grows by one when a result repeats lastWon, else it becomes 0, and the step is 12
// plus 6 per point of that new streak, up to 42. Rank 5 at 40 after a win with streak 1: another
// win makes the streak 2 and adds 24, 64 passes 50, so rank 6 starts at 14. Rank 3 at -45 after a
// win: a loss takes 12, -57 passes -50, so rank 2 starts at -7.
TEST_F(RankLadderTest, ARankedResultMovesTheLadderByItsStreak) {
    struct Case {
        Ladder before;
        bool playerWon;
        Ladder after;
        bool rankedUp;
        // The signed step that must show in the log. For a win at rank 1 it is the whole distance
        // to 10 in rank 2: 15 + 10 = 25 from 35, and 110 from -50. For the loss at -40 it stays
        // the full -42, although the value stops at -50.
        int change;
    };
    const std::vector<Case> cases = {
        // A win at rank 1 always reaches rank 2 with value 10.
        {{1, 35, true, 0}, true, {2, 10, true, 1}, true, 25},
        {{1, -50, false, 3}, true, {2, 10, true, 0}, true, 110},
        // Rank 1 is the floor of the ladder.
        {{1, -40, false, 5}, false, {1, -50, false, 6}, false, -42},
        {{3, -45, true, 0}, false, {2, -7, false, 0}, false, -12},
        {{5, 40, true, 1}, true, {6, 14, true, 2}, true, 24},
        {{5, 0, true, 3}, false, {5, -12, false, 0}, false, -12},
        // Streaks of 5 and more give 42.
        {{4, -40, true, 4}, true, {4, 2, true, 5}, false, 42},
        {{4, -40, true, 9}, true, {4, 2, true, 10}, false, 42},
        {{4, 20, false, 1}, false, {4, -4, false, 2}, false, -24},
        // Exactly 50 stays in the rank.
        {{4, 38, false, 2}, true, {4, 50, true, 0}, false, 12},
        {{4, -38, true, 0}, false, {4, -50, false, 0}, false, -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.before) + (c.playerWon ? ", won" : ", lost"));
        SaveManager::DeleteAll();
        // Cleared so that a change logged by an earlier row cannot satisfy this one.
        logged.clear();
        StoreLadder(c.before);
        RankLadder ladder = Loaded();
        ExpectLadder(LiveLadder(ladder), c.before);

        ladder.ApplyResult(c.playerWon, GameMode::Ranked);
        ExpectLadder(LiveLadder(ladder), c.after);
        EXPECT_EQ(ladder.rankedUp, c.rankedUp);
        EXPECT_TRUE(Logged(std::to_string(c.change)));

        ladder.SaveLadder(GameMode::Ranked, false);
        ExpectLadder(StoredLadder(), c.after);
    }
}

TEST_F(RankLadderTest, AStoredLadderOutOfRangeIsBroughtBackBeforeItMoves) {
    struct Case {
        Ladder stored;
        bool darkWorld;
        bool playerWon;
        Ladder after;
    };
    // A value beyond 50 or -50 is first pulled to that end and then moved: 1000000000 counts as
    // 50, and a loss gives 38. A negative streak counts as 0, so the win makes it 1 and adds 18.
    // At INT_MAX the streak and the rank stay put instead of overflowing, while the value still
    // carries over from 64 to 14.
    const std::vector<Case> cases = {
        {{5, 1000000000, true, 0}, false, false, {5, 38, false, 0}},
        {{5, 1000000000, true, 0}, true, false, {5, 38, false, 0}},
        {{5, -1000000000, false, 0}, false, true, {5, -38, true, 0}},
        {{5, -1000000000, false, 0}, true, true, {5, -38, true, 0}},
        {{1, INT_MIN, true, 0}, false, true, {2, 10, true, 1}},
        {{5, INT_MAX, true, 0}, false, true, {6, 18, true, 1}},
        {{5, 0, true, INT_MIN}, false, true, {5, 18, true, 1}},
        {{5, 0, true, INT_MAX}, false, true, {5, 42, true, INT_MAX}},
        {{INT_MAX, 40, true, 1}, false, true, {INT_MAX, 14, true, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.stored) + (c.darkWorld ? " in the Dark World" : "") +
                     (c.playerWon ? ", won" : ", lost"));
        SaveManager::DeleteAll();
        StoreLadder(c.stored, c.darkWorld);
        RankLadder ladder = Loaded(GameMode::Ranked, c.darkWorld);
        // The projection meets the same extreme values first, and the result below shows that it
        // leaves the live ladder alone.
        ladder.ProjectNextWin();
        ladder.ApplyResult(c.playerWon, GameMode::Ranked);
        ExpectLadder(LiveLadder(ladder), c.after);
    }
}

TEST_F(RankLadderTest, CountsAtTheEndOfTheIntRangeStayThere) {
    struct Case {
        const char* key;
        int stored;
        int after;
    };
    // A row applies one win, one loss and one count of each stat, so its key is raised once:
    // INT_MAX stays, while INT_MIN goes up by one.
    const std::vector<Case> cases = {
        {"numWins", INT_MAX, INT_MAX},      {"numLosses", INT_MAX, INT_MAX},
        {"TurnDone", INT_MAX, INT_MAX},     {"EnemyKilled", INT_MAX, INT_MAX},
        {"FloorCleared", INT_MAX, INT_MAX}, {"EnemyKilled", INT_MIN, INT_MIN + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        SaveManager::DeleteAll();
        SaveManager::SetInt("numWins", 0);
        SaveManager::SetInt("numLosses", 0);
        // Written after the two zeros, which would otherwise overwrite a numWins or numLosses row.
        SaveManager::SetInt(c.key, c.stored);
        RankLadder ladder = Loaded();
        ladder.ApplyResult(true, GameMode::Ranked);
        ladder.ApplyResult(false, GameMode::Ranked);
        ladder.SaveLadder(GameMode::Ranked, false);
        for (StatType stat : {StatType::EnemyKilled, StatType::FloorCleared, StatType::TurnDone})
            RankLadder::IncrementStat(stat);
        EXPECT_EQ(SaveManager::GetInt(c.key), c.after);
    }
}

TEST_F(RankLadderTest, AFreshPlayerStartsAtRankOneAndTheFirstWinRanksUp) {
    RankLadder ladder = Loaded();
    // With nothing stored the value starts at 0, unlike the 35 given by a reset, a new Dark World
    // ladder or a stored rank below 1.
    ExpectLadder(LiveLadder(ladder), {1, 0, true, 0});
    EXPECT_EQ(ladder.mNumWins, 0);
    EXPECT_EQ(ladder.mNumLosses, 0);
    ladder.ApplyResult(true, GameMode::Ranked);
    ExpectLadder(LiveLadder(ladder), {2, 10, true, 1});
}

TEST_F(RankLadderTest, AStoredRankBelowOneStartsOver) {
    // The whole ladder is replaced, not just the rank: the stored -20, the loss and the streak of
    // 4 go too.
    StoreLadder({0, -20, false, 4});
    ExpectLadder(LiveLadder(Loaded()), {1, 35, true, 0});
}

TEST_F(RankLadderTest, TheDarkWorldStartsAtRankOneWithThirtyFive) {
    // The other world's ladder must neither seed the dark one nor change when the dark one is
    // saved.
    StoreLadder({5, 20, false, 2});
    RankLadder ladder = Loaded(GameMode::Ranked, true);
    ExpectLadder(LiveLadder(ladder), {1, 35, true, 0});

    ladder.ApplyResult(true, GameMode::Ranked);
    ladder.SaveLadder(GameMode::Ranked, true);
    ExpectLadder(StoredLadder(true), {2, 10, true, 1});
    ExpectLadder(StoredLadder(false), {5, 20, false, 2});
}

TEST_F(RankLadderTest, ADarkWorldOnlyPlayerKeepsTheirLadderAcrossSaves) {
    StoreLadder({4, -10, false, 2}, true);
    // Guards the setup: the dark ladder has to load while the key of the other world's rank is
    // absent.
    ASSERT_FALSE(SaveManager::HasKey("currentRank"));
    RankLadder ladder = Loaded(GameMode::Ranked, true);
    ExpectLadder(LiveLadder(ladder), {4, -10, false, 2});

    ladder.ApplyResult(true, GameMode::Ranked);
    ladder.SaveLadder(GameMode::Ranked, true);
    ExpectLadder(StoredLadder(true), {4, 2, true, 0});
    EXPECT_FALSE(SaveManager::HasKey("currentRank"));
    ExpectLadder(LiveLadder(Loaded(GameMode::Ranked, true)), {4, 2, true, 0});
}

TEST_F(RankLadderTest, WinsAndLossesAreCountedForBothWorlds) {
    // Both worlds share this pair of totals, so the dark ladder starts from 4 and 2, and one win
    // and two losses make 5 and 4.
    SaveManager::SetInt("numWins", 4);
    SaveManager::SetInt("numLosses", 2);
    RankLadder ladder = Loaded(GameMode::Ranked, true);
    EXPECT_EQ(ladder.numWins(), 4);
    for (bool won : {true, false, false})
        ladder.ApplyResult(won, GameMode::Ranked);
    ladder.SaveLadder(GameMode::Ranked, true);
    EXPECT_EQ(SaveManager::GetInt("numWins"), 5);
    EXPECT_EQ(SaveManager::GetInt("numLosses"), 4);
}

TEST_F(RankLadderTest, AStreakOfFiveEqualResultsIsReported) {
    // The stored last result is a loss with streak 0, so the first loss already repeats it and the
    // fifth brings the streak to 5. The report comes again at 6 and stops when a win puts the
    // streak back to 0.
    StoreLadder({3, 0, false, 0});
    RankLadder ladder = Loaded();
    for (int loss = 1; loss <= 4; ++loss)
        ladder.ApplyResult(false, GameMode::Ranked);
    EXPECT_EQ(Checks(Achievement::WinStreakX), 0);
    ladder.ApplyResult(false, GameMode::Ranked);
    EXPECT_EQ(ladder.mStreakNum, 5);
    EXPECT_EQ(Checks(Achievement::WinStreakX), 1);
    ladder.ApplyResult(false, GameMode::Ranked);
    EXPECT_EQ(Checks(Achievement::WinStreakX), 2);
    ladder.ApplyResult(true, GameMode::Ranked);
    EXPECT_EQ(Checks(Achievement::WinStreakX), 2);
}

TEST_F(RankLadderTest, EachModePlaysItsOwnRankAndOnlyTheLadderModesSaveIt) {
    const Ladder stored = {7, 30, true, 3};
    struct Case {
        GameMode mode;
        Ladder live;
        Ladder storedAfter;
        // -1 when never written.
        int lossesStored;
    };
    // One loss is played in each mode from the same stored ladder. Ranked takes 12 from 30 and
    // counts the loss. Practice and Endless keep the value and streak, and leave the stored ladder
    // and totals as they were. Placement ignores the stored value and streak, ends at 0 for both,
    // and stores a loss total of 0 because its loss is not counted.
    const std::vector<Case> cases = {
        {GameMode::Ranked, {7, 18, false, 0}, {7, 18, false, 0}, 1},
        // The practice rank is the one chosen for the match.
        {GameMode::Practice, {9, 30, false, 3}, stored, -1},
        {GameMode::Endless, {1, 30, false, 3}, stored, -1},
        // The rank kept is the one the placement floors climbed to, from 1.
        {GameMode::Placement, {1, 0, false, 0}, {1, 0, false, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameModeName(c.mode));
        SaveManager::DeleteAll();
        StoreLadder(stored);
        RankLadder ladder = Loaded(c.mode, false, 9);
        ladder.ApplyResult(false, c.mode);
        ExpectLadder(LiveLadder(ladder), c.live);
        ladder.SaveLadder(c.mode, false);
        ExpectLadder(StoredLadder(), c.storedAfter);
        EXPECT_EQ(SaveManager::GetInt("numLosses"), c.lossesStored);
    }
}

TEST_F(RankLadderTest, AnEndlessRunKeepsTheBestFloorUnderItsOwnKey) {
    for (const EndlessKey& c : kEndlessKeys) {
        SCOPED_TRACE(c.key);
        SaveManager::DeleteAll();
        // 4 is stored, the lower 2 is ignored and 6 replaces it. The store is cleared for each
        // key, so the count of written keys shows that the others stayed absent.
        RankLadder::SaveEndless(c.timed, c.darkWorld, 4);
        EXPECT_EQ(SaveManager::GetInt(c.key), 4);
        RankLadder::SaveEndless(c.timed, c.darkWorld, 2);
        EXPECT_EQ(SaveManager::GetInt(c.key), 4);
        RankLadder::SaveEndless(c.timed, c.darkWorld, 6);
        EXPECT_EQ(SaveManager::GetInt(c.key), 6);
        EXPECT_EQ(WrittenEndlessKeys(), 1);
    }
}

TEST_F(RankLadderTest, ResetRankWritesTheStartOfOneWorldOnly) {
    StoreLadder({6, 10, false, 2});
    const RankLadder ladder = Loaded();
    RankLadder::ResetRank(true);
    ExpectLadder(StoredLadder(true), {1, 35, true, 0});
    ExpectLadder(StoredLadder(false), {6, 10, false, 2});
    RankLadder::ResetRank(false);
    ExpectLadder(StoredLadder(false), {1, 35, true, 0});
    // What is already loaded plays on.
    ExpectLadder(LiveLadder(ladder), {6, 10, false, 2});
}

TEST_F(RankLadderTest, CountersReadZeroUntilCounted) {
    for (StatType stat : {StatType::EnemyKilled, StatType::FloorCleared, StatType::TurnDone}) {
        EXPECT_EQ(RankLadder::GetStat(stat), 0);
    }
    RankLadder::IncrementStat(StatType::TurnDone);
    RankLadder::IncrementStat(StatType::TurnDone);
    RankLadder::IncrementStat(StatType::FloorCleared);
    EXPECT_EQ(SaveManager::GetInt("TurnDone"), 2);
    EXPECT_EQ(RankLadder::GetStat(StatType::TurnDone), 2);
    EXPECT_EQ(RankLadder::GetStat(StatType::FloorCleared), 1);
    EXPECT_EQ(RankLadder::GetStat(StatType::EnemyKilled), 0);
    // The reads above returned 0 without creating the key.
    EXPECT_FALSE(SaveManager::HasKey("EnemyKilled"));
}

TEST_F(RankLadderTest, ReportsStoredThresholdsAndAWonPracticeMatch) {
    using Ach = Achievement;
    struct Case {
        const char* key;
        int value;
        GameMode mode;
        bool lastWon;
        std::set<Achievement> reported;
    };
    const std::vector<Case> cases = {
        {"numWins", 9, GameMode::Ranked, true, {}},
        {"numWins", 10, GameMode::Ranked, true, {Ach::Wins10}},
        {"numWins", 50, GameMode::Ranked, true, {Ach::Wins10, Ach::Wins50}},
        {"numWins", 100, GameMode::Ranked, true, {Ach::Wins10, Ach::Wins50, Ach::Wins100}},
        {"currentRank", 10, GameMode::Ranked, true, {Ach::Rank10}},
        {"currentRank", 9, GameMode::Ranked, true, {}},
        {"dCurrentRank", 12, GameMode::Ranked, true, {Ach::DarkRank10}},
        {"numWins", 9, GameMode::Practice, true, {Ach::WinPracticeMatch}},
        {"numWins", 9, GameMode::Practice, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value) + " in " +
                     GameModeName(c.mode) + (c.lastWon ? " after a win" : " after a loss"));
        SaveManager::DeleteAll();
        checked.clear();
        SaveManager::SetInt(c.key, c.value);
        // Deliberately not loaded: win totals and ranks are read from the store, while the
        // practice report depends on the live last result, set by hand here.
        RankLadder ladder;
        ladder.mLastResultPlayerWon = c.lastWon;
        ladder.CheckAchievments(c.mode);
        // A set drops order and repeats, so this checks which achievements were reported, not how
        // often.
        EXPECT_EQ(std::set<Achievement>(checked.begin(), checked.end()), c.reported);
    }
}

TEST_F(RankLadderTest, TipsComeOnceEachBeforeANewRound) {
    RankLadder ladder = Loaded();
    const size_t count = ScrollTips::tipList.size();
    ASSERT_EQ(count, 13u);
    // One mark per tip, which turns to 'y' once the tip has been given out.
    EXPECT_EQ(ladder.mScrollsFound, std::string(count, 'n'));
    std::set<std::string> seen;
    for (size_t i = 0; i < count; ++i)
        seen.insert(ladder.GetNextScrollTip());
    EXPECT_EQ(seen.size(), count);
    EXPECT_EQ(ladder.mScrollsFound, std::string(count, 'y'));

    // The next one starts a new round with every mark cleared but its own.
    const std::string first = ladder.GetNextScrollTip();
    EXPECT_EQ(std::count(ladder.mScrollsFound.begin(), ladder.mScrollsFound.end(), 'y'), 1);
    seen = {first};
    for (size_t i = 1; i < count; ++i)
        seen.insert(ladder.GetNextScrollTip());
    EXPECT_EQ(seen.size(), count);
}

TEST_F(RankLadderTest, TipsAlreadyFoundAreSkippedAndSavedWithTheRank) {
    // Twelve tips are found and the last is not, so index 12 is the one left to give.
    SaveManager::SetString("scrollsFound", "yyyyyyyyyyyyn");
    RankLadder ladder = Loaded();
    EXPECT_EQ(ladder.GetNextScrollTip(), ScrollTips::tipList[12]);
    EXPECT_EQ(ladder.mScrollsFound, std::string(13, 'y'));
    ladder.ApplyResult(true, GameMode::Ranked);
    ladder.SaveLadder(GameMode::Ranked, false);
    EXPECT_EQ(SaveManager::GetString("scrollsFound"), std::string(13, 'y'));
}

TEST_F(RankLadderTest, StoredTipMarksArePaddedButNeverCut) {
    // Marks are filled up to the 13 tips, so "yn" gains 11. A string of 20 stays as it is, which
    // keeps marks beyond the current list.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"yn", "yn" + std::string(11, 'n')},
        {std::string(20, 'n'), std::string(20, 'n')},
    };
    for (const auto& [stored, loaded] : cases) {
        SCOPED_TRACE(stored);
        SaveManager::SetString("scrollsFound", stored);
        EXPECT_EQ(Loaded().mScrollsFound, loaded);
    }
}

TEST_F(RankLadderTest, ProjectsTheNextWin) {
    struct Case {
        Ladder ladder;
        bool oneMoreWin;
        float nextWinRankValue;
    };
    // nextWinRankValue is the value after the win plus 50, divided by 100, on the scale of the
    // current rank, so 1.0 is its upper end. Rank 3 at 20 with streak 1 gains 24, and 44 gives
    // 0.94. After a loss, 38 reaches exactly 50, which is 1.0 and no new rank, while 39 reaches 51
    // and gives 1.01. At rank 1 the win lands on 10 in rank 2, which is 60 on this scale, so 1.1.
    const std::vector<Case> cases = {
        {{1, -30, false, 2}, true, 1.1f},
        // After a win the next one continues the streak.
        {{3, 20, true, 1}, false, 0.94f},
        {{3, 30, true, 1}, true, 1.04f},
        // A win that reached exactly 50 stayed in the rank; the next one leaves it.
        {{4, 50, true, 0}, true, 1.18f},
        // After a loss a win starts over at 12.
        {{3, 38, false, 4}, false, 1.0f},
        {{3, 39, false, 4}, true, 1.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.ladder));
        StoreLadder(c.ladder);
        RankLadder ladder = Loaded();
        ladder.ProjectNextWin();
        EXPECT_EQ(ladder.oneMoreWin, c.oneMoreWin);
        EXPECT_FLOAT_EQ(ladder.nextWinRankValue, c.nextWinRankValue);
    }
}

}  // namespace
