#include "match/RankManager.h"
#include "support/MatchSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "FreshRun.h"
#include "match/GenerationValues.h"
#include "progress/AchievementManager.h"
#include "progress/SaveManager.h"
#include "progress/ScrollTips.h"
#include "support/Helpers.h"

namespace {

struct Ladder {
    int rank;
    int value;
    bool lastWon;
    int streak;
};

class RankManagerTest : public EngineFixture {
  protected:
    RankManagerTest() {
        ResetMatchSettings();
        Helpers::Seed(11);
        GenerationValues::SetupSpawnValues();
        ScrollTips::CreateTipList();
        listener = [this](Achievement a) { checked.push_back(a); };
        AchievementManager::onCheck.AddListener([this](Achievement a) {
            if (listener) listener(a);
        });
    }
    ~RankManagerTest() override {
        AchievementManager::onCheck.RemoveAllListeners();
        ResetMatchSettings();
    }

    static void Store(const Ladder& l, bool darkWorld = false) {
        const std::string d = darkWorld ? "d" : "";
        SaveManager::SetInt(darkWorld ? "dCurrentRank" : "currentRank", l.rank);
        SaveManager::SetInt(darkWorld ? "dCurrentRankValue" : "currentRankValue", l.value);
        SaveManager::SetInt(darkWorld ? "dStreakNum" : "streakNum", l.streak);
        SaveManager::SetInt(darkWorld ? "dLastResultPlayerWon" : "lastResultPlayerWon",
                            l.lastWon ? 1 : 0);
    }

    static Ladder Live(const RankManager& r) {
        return {r.mCurrentRank, r.mCurrentRankValue, r.mLastResultPlayerWon, r.mStreakNum};
    }

    int Checks(Achievement a) const {
        int n = 0;
        for (Achievement c : checked)
            n += c == a ? 1 : 0;
        return n;
    }

    std::vector<Achievement> checked;
    std::function<void(Achievement)> listener;
};

void ExpectLadder(const Ladder& actual, const Ladder& expected) {
    EXPECT_EQ(actual.rank, expected.rank);
    EXPECT_EQ(actual.value, expected.value);
    EXPECT_EQ(actual.lastWon, expected.lastWon);
    EXPECT_EQ(actual.streak, expected.streak);
}

struct ResultCase {
    Ladder before;
    bool playerWon;
    Ladder after;
    bool rankedUp;
    int change;
};

class RankManagerResultTest : public RankManagerTest,
                              public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RankManagerResultTest, MovesTheLadder) {
    const ResultCase& c = GetParam();
    Store(c.before);
    RankManager* ranks = RankManager::Instance();
    ExpectLadder(Live(*ranks), c.before);

    ranks->ProcessResult(c.playerWon);

    ExpectLadder(Live(*ranks), c.after);
    EXPECT_EQ(ranks->rankedUp, c.rankedUp);
    EXPECT_TRUE(Logged(std::to_string(c.change)));
    EXPECT_EQ(SaveManager::GetInt("currentRank"), c.after.rank);
    EXPECT_EQ(SaveManager::GetInt("currentRankValue"), c.after.value);
    EXPECT_EQ(SaveManager::GetInt("streakNum"), c.after.streak);
    EXPECT_EQ(SaveManager::GetInt("lastResultPlayerWon"), c.after.lastWon ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, RankManagerResultTest,
                         ::testing::Values(
                             // A win at rank 1 always reaches rank 2 with value 10.
                             ResultCase{{1, 35, true, 0}, true, {2, 10, true, 1}, true, 25},
                             ResultCase{{1, -50, false, 3}, true, {2, 10, true, 0}, true, 110},
                             // Rank 1 is the floor of the ladder.
                             ResultCase{{1, -40, false, 5}, false, {1, -50, false, 6}, false, -42},
                             ResultCase{{3, -45, true, 0}, false, {2, -7, false, 0}, false, -12},
                             ResultCase{{5, 40, true, 1}, true, {6, 14, true, 2}, true, 24},
                             ResultCase{{5, 0, true, 3}, false, {5, -12, false, 0}, false, -12},
                             // Streaks of 5 and more give 42.
                             ResultCase{{4, -40, true, 4}, true, {4, 2, true, 5}, false, 42},
                             ResultCase{{4, -40, true, 9}, true, {4, 2, true, 10}, false, 42},
                             ResultCase{{4, 20, false, 1}, false, {4, -4, false, 2}, false, -24},
                             // Exactly 50 stays in the rank.
                             ResultCase{{4, 38, false, 2}, true, {4, 50, true, 0}, false, 12},
                             ResultCase{{4, -38, true, 0}, false, {4, -50, false, 0}, false, -12}));

TEST_F(RankManagerTest, ExactlyFiftyProjectsOneMoreWin) {
    Store({4, 38, false, 2});
    RankManager* ranks = RankManager::Instance();
    ranks->ProcessResult(true);
    EXPECT_EQ(ranks->mCurrentRankValue, 50);
    EXPECT_TRUE(ranks->oneMoreWin);
}

TEST_F(RankManagerTest, AFreshPlayerStartsAtRankOneAndTheFirstWinRanksUp) {
    RankManager* ranks = RankManager::Instance();
    ExpectLadder(Live(*ranks), {1, 0, true, 0});
    EXPECT_EQ(ranks->mNumWins, 0);
    EXPECT_EQ(ranks->mNumLosses, 0);
    ranks->ProcessResult(true);
    ExpectLadder(Live(*ranks), {2, 10, true, 1});
}

TEST_F(RankManagerTest, TheDarkWorldStartsAtRankOneWithThirtyFive) {
    Store({5, 20, false, 2});
    MatchSettings::Current().darkWorld = true;
    RankManager* ranks = RankManager::Instance();
    ExpectLadder(Live(*ranks), {1, 35, true, 0});

    ranks->ProcessResult(true);
    EXPECT_EQ(SaveManager::GetInt("dCurrentRank"), 2);
    EXPECT_EQ(SaveManager::GetInt("dCurrentRankValue"), 10);
    EXPECT_EQ(SaveManager::GetInt("dStreakNum"), 1);
    EXPECT_EQ(SaveManager::GetInt("dLastResultPlayerWon"), 1);
    // The Light World ladder is untouched.
    EXPECT_EQ(SaveManager::GetInt("currentRank"), 5);
    EXPECT_EQ(SaveManager::GetInt("currentRankValue"), 20);
}

TEST_F(RankManagerTest, ADarkWorldOnlyPlayerKeepsTheirLadderAcrossSaves) {
    Store({4, -10, false, 2}, true);
    ASSERT_FALSE(SaveManager::HasKey("currentRank"));
    MatchSettings::Current().darkWorld = true;
    RankManager* ranks = RankManager::Instance();
    ExpectLadder(Live(*ranks), {4, -10, false, 2});

    ranks->ProcessResult(true);
    EXPECT_EQ(SaveManager::GetInt("dCurrentRank"), 4);
    EXPECT_GT(SaveManager::GetInt("dCurrentRankValue"), -10);
}

TEST_F(RankManagerTest, AStoredRankBelowOneStartsOver) {
    Store({0, -20, false, 4});
    ExpectLadder(Live(*RankManager::Instance()), {1, 35, true, 0});
}

TEST_F(RankManagerTest, WinsAndLossesAreCountedForBothWorlds) {
    SaveManager::SetInt("numWins", 4);
    SaveManager::SetInt("numLosses", 2);
    MatchSettings::Current().darkWorld = true;
    RankManager* ranks = RankManager::Instance();
    EXPECT_EQ(ranks->numWins(), 4);
    ranks->ProcessResult(true);
    ranks->ProcessResult(false);
    ranks->ProcessResult(false);
    EXPECT_EQ(SaveManager::GetInt("numWins"), 5);
    EXPECT_EQ(SaveManager::GetInt("numLosses"), 4);
}

TEST_F(RankManagerTest, AStreakOfFiveEqualResultsIsReported) {
    Store({3, 0, false, 0});
    RankManager* ranks = RankManager::Instance();
    for (int loss = 1; loss <= 4; ++loss)
        ranks->ProcessResult(false);
    EXPECT_EQ(Checks(Achievement::WinStreakX), 0);
    ranks->ProcessResult(false);
    EXPECT_EQ(ranks->mStreakNum, 5);
    EXPECT_EQ(Checks(Achievement::WinStreakX), 1);
    ranks->ProcessResult(false);
    EXPECT_EQ(Checks(Achievement::WinStreakX), 2);
    ranks->ProcessResult(true);
    EXPECT_EQ(Checks(Achievement::WinStreakX), 2);
}

// Every key of the ladder, the counters excepted.
std::vector<std::string> LadderSnapshot() {
    std::vector<std::string> out;
    for (const char* key :
         {"currentRank", "dCurrentRank", "currentRankValue", "dCurrentRankValue", "streakNum",
          "dStreakNum", "lastResultPlayerWon", "dLastResultPlayerWon", "numWins", "numLosses",
          "highestEndlessFloor", "dHighestEndlessFloor", "highestTimedEndlessFloor",
          "dHighestTimedEndlessFloor"}) {
        out.push_back(std::string(key) + "=" + std::to_string(SaveManager::GetInt(key)));
    }
    for (const char* key : {"scrollsFound", "levelsCompleted"}) {
        out.push_back(std::string(key) + "=" + (SaveManager::HasKey(key) ? "[" : "") +
                      SaveManager::GetString(key));
    }
    return out;
}

TEST_F(RankManagerTest, APracticeMatchPlaysItsRankAndSavesNothing) {
    Store({6, 10, true, 2});
    MatchSettings::Current().gameMode = GameMode::Practice;
    MatchSettings::Current().practiceRank = 9;
    RankManager* ranks = RankManager::Instance();
    EXPECT_EQ(ranks->currentRank(), 9);
    const auto before = LadderSnapshot();

    RankManager::IncrementStat(StatType::EnemyKilled);
    ranks->ProcessResult(false);
    EXPECT_FALSE(ranks->lastResultPlayerWon());
    EXPECT_EQ(Checks(Achievement::WinPracticeMatch), 0);
    ranks->ProcessResult(true);
    ranks->SetRank(4, true);
    ranks->SaveGame();

    EXPECT_EQ(LadderSnapshot(), before);
    EXPECT_EQ(RankManager::GetStat(StatType::EnemyKilled), 1);
    EXPECT_TRUE(ranks->lastResultPlayerWon());
    EXPECT_EQ(Checks(Achievement::WinPracticeMatch), 1);
}

TEST_F(RankManagerTest, AnAcceptedPlacementKeepsTheRankReached) {
    Store({7, 30, true, 3});
    MatchSettings::Current().gameMode = GameMode::Placement;
    RankManager* ranks = RankManager::Instance();
    EXPECT_EQ(ranks->mCurrentRank, 1);
    // Two cleared floors, each unsaved.
    ranks->SetRank(ranks->mCurrentRank + 1, false);
    ranks->SetRank(ranks->mCurrentRank + 1, false);
    EXPECT_EQ(SaveManager::GetInt("currentRank"), 7);

    ranks->ProcessResult(false);

    EXPECT_EQ(SaveManager::GetInt("currentRank"), 3);
    EXPECT_EQ(SaveManager::GetInt("currentRankValue"), 0);
    EXPECT_EQ(SaveManager::GetInt("streakNum"), 0);
    EXPECT_EQ(SaveManager::GetInt("lastResultPlayerWon"), 0);
}

TEST_F(RankManagerTest, AnEndlessRunStartsAtRankOneAndNeverSavesIt) {
    Store({7, 30, true, 3});
    MatchSettings::Current().gameMode = GameMode::Endless;
    RankManager* ranks = RankManager::Instance();
    EXPECT_EQ(ranks->mCurrentRank, 1);
    ranks->SetRank(2, true);
    ranks->ProcessResult(false);
    EXPECT_EQ(SaveManager::GetInt("currentRank"), 7);
    EXPECT_FALSE(ranks->lastResultPlayerWon());
}

struct EndlessCase {
    bool timed;
    bool darkWorld;
    const char* key;
};

class RankManagerEndlessTest : public RankManagerTest,
                               public ::testing::WithParamInterface<EndlessCase> {};

TEST_P(RankManagerEndlessTest, KeepsTheBestFloor) {
    const EndlessCase& c = GetParam();
    MatchSettings::Current().gameMode = GameMode::Endless;
    MatchSettings::Current().timed = c.timed;
    MatchSettings::Current().darkWorld = c.darkWorld;
    Game* game = MakeIdleGame(engine);
    RankManager* ranks = RankManager::Instance();

    game->currentLevel = 4;
    ranks->SaveEndless();
    EXPECT_EQ(SaveManager::GetInt(c.key), 4);
    game->currentLevel = 2;
    ranks->SaveEndless();
    EXPECT_EQ(SaveManager::GetInt(c.key), 4);
    game->currentLevel = 6;
    ranks->SaveEndless();
    EXPECT_EQ(SaveManager::GetInt(c.key), 6);

    int written = 0;
    for (const char* key : {"highestEndlessFloor", "dHighestEndlessFloor",
                            "highestTimedEndlessFloor", "dHighestTimedEndlessFloor"}) {
        written += SaveManager::HasKey(key) ? 1 : 0;
    }
    EXPECT_EQ(written, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, RankManagerEndlessTest,
                         ::testing::Values(EndlessCase{false, false, "highestEndlessFloor"},
                                           EndlessCase{false, true, "dHighestEndlessFloor"},
                                           EndlessCase{true, false, "highestTimedEndlessFloor"},
                                           EndlessCase{true, true, "dHighestTimedEndlessFloor"}));

TEST_F(RankManagerTest, CountersReadZeroUntilCounted) {
    for (StatType stat : {StatType::EnemyKilled, StatType::FloorCleared, StatType::TurnDone}) {
        EXPECT_EQ(RankManager::GetStat(stat), 0);
    }
    RankManager::IncrementStat(StatType::TurnDone);
    RankManager::IncrementStat(StatType::TurnDone);
    RankManager::IncrementStat(StatType::FloorCleared);
    EXPECT_EQ(SaveManager::GetInt("TurnDone"), 2);
    EXPECT_EQ(RankManager::GetStat(StatType::TurnDone), 2);
    EXPECT_EQ(RankManager::GetStat(StatType::FloorCleared), 1);
    EXPECT_EQ(RankManager::GetStat(StatType::EnemyKilled), 0);
    EXPECT_FALSE(SaveManager::HasKey("EnemyKilled"));
}

TEST_F(RankManagerTest, ResetRankWritesTheStartOfOneWorldOnly) {
    Store({6, 10, false, 2});
    RankManager* ranks = RankManager::Instance();
    RankManager::ResetRank(true);
    EXPECT_EQ(SaveManager::GetInt("dCurrentRank"), 1);
    EXPECT_EQ(SaveManager::GetInt("dCurrentRankValue"), 35);
    EXPECT_EQ(SaveManager::GetInt("dStreakNum"), 0);
    EXPECT_EQ(SaveManager::GetInt("dLastResultPlayerWon"), 1);
    EXPECT_EQ(SaveManager::GetInt("currentRank"), 6);
    RankManager::ResetRank(false);
    EXPECT_EQ(SaveManager::GetInt("currentRank"), 1);
    EXPECT_EQ(SaveManager::GetInt("currentRankValue"), 35);
    ExpectLadder(Live(*ranks), {6, 10, false, 2});
}

TEST_F(RankManagerTest, LeavingARankedMatchInProgressCountsOneLoss) {
    Store({4, 0, true, 0});
    Game* game = MakeIdleGame(engine);
    RankManager* ranks = RankManager::Instance();
    game->gameInProgress = true;
    ranks->Exit();
    ranks->Exit();
    EXPECT_EQ(SaveManager::GetInt("numLosses"), 1);
    EXPECT_EQ(SaveManager::GetInt("currentRankValue"), -12);
}

TEST_F(RankManagerTest, LeavingBeforeAnyActionCountsNothing) {
    Store({4, 0, true, 0});
    MakeIdleGame(engine);
    RankManager::Instance()->Exit();
    EXPECT_FALSE(SaveManager::HasKey("numLosses"));
    EXPECT_EQ(SaveManager::GetInt("currentRankValue"), 0);
}

TEST_F(RankManagerTest, QuittingTheApplicationMidMatchCountsALoss) {
    Store({4, 0, true, 0});
    Game* game = MakeIdleGame(engine);
    RankManager::Instance();
    game->gameInProgress = true;
    engine.RunQuitSteps();
    EXPECT_EQ(SaveManager::GetInt("numLosses"), 1);
}

struct AchievementCase {
    const char* key;
    int value;
    std::set<Achievement> reported;
};

class RankManagerAchievementTest : public RankManagerTest,
                                   public ::testing::WithParamInterface<AchievementCase> {};

TEST_P(RankManagerAchievementTest, ReportsStoredThresholds) {
    const AchievementCase& c = GetParam();
    SaveManager::SetInt(c.key, c.value);
    RankLadder().CheckAchievments(MatchSettings::Current().gameMode);
    EXPECT_EQ(std::set<Achievement>(checked.begin(), checked.end()), c.reported);
}

using Ach = Achievement;
INSTANTIATE_TEST_SUITE_P(
    Thresholds, RankManagerAchievementTest,
    ::testing::Values(AchievementCase{"numWins", 9, {}},
                      AchievementCase{"numWins", 10, {Ach::Wins10}},
                      AchievementCase{"numWins", 50, {Ach::Wins10, Ach::Wins50}},
                      AchievementCase{"numWins", 100, {Ach::Wins10, Ach::Wins50, Ach::Wins100}},
                      AchievementCase{"currentRank", 10, {Ach::Rank10}},
                      AchievementCase{"currentRank", 9, {}},
                      AchievementCase{"dCurrentRank", 12, {Ach::DarkRank10}}));

TEST_F(RankManagerTest, TipsComeOnceEachBeforeANewRound) {
    RankManager* ranks = RankManager::Instance();
    const size_t count = ScrollTips::tipList.size();
    ASSERT_EQ(count, 13u);
    EXPECT_EQ(ranks->mScrollsFound, std::string(count, 'n'));
    std::set<std::string> seen;
    for (size_t i = 0; i < count; ++i)
        seen.insert(ranks->GetNextScrollTip());
    EXPECT_EQ(seen.size(), count);
    EXPECT_EQ(ranks->mScrollsFound, std::string(count, 'y'));

    // The next one starts a new round with every mark cleared but its own.
    const std::string first = ranks->GetNextScrollTip();
    EXPECT_EQ(std::count(ranks->mScrollsFound.begin(), ranks->mScrollsFound.end(), 'y'), 1);
    seen = {first};
    for (size_t i = 1; i < count; ++i)
        seen.insert(ranks->GetNextScrollTip());
    EXPECT_EQ(seen.size(), count);
}

TEST_F(RankManagerTest, TipsAlreadyFoundAreSkippedAndSavedWithTheRank) {
    SaveManager::SetString("scrollsFound", "yyyyyyyyyyyyn");
    RankManager* ranks = RankManager::Instance();
    EXPECT_EQ(ranks->GetNextScrollTip(), ScrollTips::tipList[12]);
    EXPECT_EQ(ranks->mScrollsFound, std::string(13, 'y'));
    ranks->ProcessResult(true);
    EXPECT_EQ(SaveManager::GetString("scrollsFound"), std::string(13, 'y'));
}

TEST_F(RankManagerTest, StoredTipMarksArePaddedButNeverCut) {
    SaveManager::SetString("scrollsFound", "yn");
    EXPECT_EQ(RankManager::Instance()->mScrollsFound, "yn" + std::string(11, 'n'));
}

TEST_F(RankManagerTest, ALongerStoredTipStringIsKept) {
    SaveManager::SetString("scrollsFound", std::string(20, 'n'));
    EXPECT_EQ(RankManager::Instance()->mScrollsFound.size(), 20u);
}

struct ProjectionCase {
    Ladder ladder;
    bool oneMoreWin;
    float nextWinRankValue;
};

class RankManagerProjectionTest : public RankManagerTest,
                                  public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(RankManagerProjectionTest, ProjectsTheNextWin) {
    const ProjectionCase& c = GetParam();
    Store(c.ladder);
    RankManager* ranks = RankManager::Instance();
    EXPECT_EQ(ranks->oneMoreWin, c.oneMoreWin);
    EXPECT_FLOAT_EQ(ranks->nextWinRankValue, c.nextWinRankValue);
}

INSTANTIATE_TEST_SUITE_P(Cases, RankManagerProjectionTest,
                         ::testing::Values(ProjectionCase{{1, -30, false, 2}, true, 1.1f},
                                           // After a win the next one continues the streak.
                                           ProjectionCase{{3, 20, true, 1}, false, 0.94f},
                                           ProjectionCase{{3, 30, true, 1}, true, 1.04f},
                                           // After a loss a win starts over at 12.
                                           ProjectionCase{{3, 38, false, 4}, false, 1.0f},
                                           ProjectionCase{{3, 39, false, 4}, true, 1.01f}));

TEST_F(RankManagerTest, DisplayStandsAtItsValuesAtOnceThenMovesOnRealTime) {
    Store({3, 0, true, 0});
    RankManager* ranks = RankManager::Instance();
    ASSERT_TRUE(ranks->rankBar);
    ASSERT_TRUE(ranks->nextRankBar);
    ASSERT_TRUE(ranks->rankTextMesh);
    EXPECT_EQ(ranks->rankTextMesh->text, "3");
    EXPECT_FLOAT_EQ(ranks->rankBar->value, 0.5f);
    EXPECT_FLOAT_EQ(ranks->nextRankBar->value, 0.68f);
    EXPECT_TRUE(ranks->rankManagerObj->activeInHierarchy());

    // A paused game still moves the bars.
    engine.SetTimeScale(0);
    ranks->ProcessResult(false);
    EXPECT_EQ(ranks->rankTextMesh->text, "3");
    Seconds(0.5f);
    EXPECT_GT(ranks->rankBar->value, 0.38f);
    EXPECT_LT(ranks->rankBar->value, 0.5f);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(ranks->rankBar->value, 0.38f);
    EXPECT_FLOAT_EQ(ranks->nextRankBar->value, 0.5f);
}

TEST_F(RankManagerTest, RankingUpRestartsTheBarFromItsMiddle) {
    Store({3, 45, true, 0});
    RankManager* ranks = RankManager::Instance();
    ranks->ProcessResult(true);
    EXPECT_EQ(ranks->rankTextMesh->text, "4");
    EXPECT_FLOAT_EQ(ranks->rankBar->value, 0.5f);
    Seconds(2);
    EXPECT_FLOAT_EQ(ranks->rankBar->value, 0.63f);
}

struct DisplayCase {
    GameMode mode;
    bool displayShown;
    bool diamondShown;
};

class RankManagerDisplayTest : public RankManagerTest,
                               public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(RankManagerDisplayTest, ShowsTheDisplayInRankedMatchesOnly) {
    MatchSettings::Current().gameMode = GetParam().mode;
    RankManager* ranks = RankManager::Instance();
    Seconds(0.5f);
    EXPECT_EQ(ranks->rankManagerObj->activeSelf(), GetParam().displayShown);
    EXPECT_EQ(ranks->rankDiamondObj->activeSelf(), GetParam().diamondShown);
    // Every new game brings it back.
    ranks->ShowRankDisplay();
    EXPECT_TRUE(ranks->rankManagerObj->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Modes, RankManagerDisplayTest,
                         ::testing::Values(DisplayCase{GameMode::Ranked, true, true},
                                           DisplayCase{GameMode::Practice, false, true},
                                           DisplayCase{GameMode::Endless, false, true},
                                           DisplayCase{GameMode::Placement, false, true},
                                           DisplayCase{GameMode::Level, false, false}));

TEST_F(RankManagerTest, ARankedResultShowsTheDisplayAgain) {
    MatchSettings::Current().gameMode = GameMode::Ranked;
    RankManager* ranks = RankManager::Instance();
    ranks->rankManagerObj->SetActive(false);
    ranks->ProcessResult(true);
    EXPECT_TRUE(ranks->rankManagerObj->activeSelf());
}

}  // namespace
