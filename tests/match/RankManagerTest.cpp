/*
 * These tests drive the RankManager singleton through saved data and the global match settings,
 * then read back what it holds, what it wrote and what its display shows. Most of them store a
 * ladder and choose the mode before they first call Instance(), because the manager is expected to
 * stand at the right rank as soon as it is returned. A result, a rank change or an exit is then
 * sent to it, and the saved keys tell whether that mode may touch the ladder. The display tests
 * also let engine time pass, since the bars move towards their values over several frames.
 */
#include "match/RankManager.h"
#include "support/MatchSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../progress/LadderFixture.h"
#include "FreshRun.h"
#include "match/GenerationValues.h"
#include "progress/SaveManager.h"

namespace {

// The ladder's arithmetic is checked on RankLadder itself; these check the display and the
// glue to the match.
class RankManagerTest : public LadderFixture {
  protected:
    // MatchSettings::Current() is shared state, so it is reset before each test and again
    // afterwards; without this a mode or world chosen by one test would carry over into the next.
    RankManagerTest() {
        ResetMatchSettings();
        GenerationValues::SetupSpawnValues();
    }
    ~RankManagerTest() override { ResetMatchSettings(); }
};

// Each case starts from an empty save holding only a Light World ladder, so the dark case also
// covers a world that has no stored ladder yet.
TEST_F(RankManagerTest, ARankedResultIsSavedForTheWorldPlayed) {
    struct Case {
        bool darkWorld;
        Ladder lightBefore;
        Ladder after;
    };
    const std::vector<Case> cases = {
        {false, {1, 35, true, 0}, {2, 10, true, 1}},
        // The Dark World starts at rank 1 with 35 and leaves the Light World ladder alone.
        {true, {5, 20, false, 2}, {2, 10, true, 1}},
    };
    RankManager* ranks = RankManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.darkWorld ? "dark" : "light");
        SaveManager::DeleteAll();
        StoreLadder(c.lightBefore);
        MatchSettings::Current().darkWorld = c.darkWorld;
        // The instance was fetched before the loop, so it must load again to pick up this case's
        // ladder and world.
        ranks->LoadGame();

        ranks->ProcessResult(true);

        // The result must reach both the manager's own values and the save; checking only one
        // would miss a result that is applied but not written, or the reverse.
        ExpectLadder(LiveLadder(*ranks), c.after);
        ExpectLadder(StoredLadder(c.darkWorld), c.after);
        if (c.darkWorld) ExpectLadder(StoredLadder(false), c.lightBefore);
    }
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
        // The opening bracket marks a key that exists. It keeps a key saved with an empty string
        // distinct from a key that was never written, which would otherwise give the same text.
        out.push_back(std::string(key) + "=" + (SaveManager::HasKey(key) ? "[" : "") +
                      SaveManager::GetString(key));
    }
    return out;
}

TEST_F(RankManagerTest, APracticeMatchPlaysItsRankAndSavesNothing) {
    StoreLadder({6, 10, true, 2});
    MatchSettings::Current().gameMode = GameMode::Practice;
    MatchSettings::Current().practiceRank = 9;
    RankManager* ranks = RankManager::Instance();
    // The practice rank of 9 wins over the stored rank of 6.
    EXPECT_EQ(ranks->currentRank(), 9);
    // The snapshot is taken once the manager exists, so only writes made by the calls below can
    // make the comparison fail.
    const auto before = LadderSnapshot();

    // A stat still counts in memory during practice, as the last lines check, though the saved
    // ladder stays as it was.
    RankManager::IncrementStat(StatType::EnemyKilled);
    ranks->ProcessResult(false);
    EXPECT_FALSE(ranks->lastResultPlayerWon());
    EXPECT_EQ(Checks(Achievement::WinPracticeMatch), 0);
    ranks->ProcessResult(true);
    // Even an explicit request to save, here and in SaveGame(), must leave the practice match out
    // of the ladder.
    ranks->SetRank(4, true);
    ranks->SaveGame();

    EXPECT_EQ(LadderSnapshot(), before);
    EXPECT_EQ(RankManager::GetStat(StatType::EnemyKilled), 1);
    EXPECT_TRUE(ranks->lastResultPlayerWon());
    EXPECT_EQ(Checks(Achievement::WinPracticeMatch), 1);
}

// A placement run starts from rank 1 whatever is stored. Two cleared floors take it 1, 2, 3, and
// the closing loss writes rank 3 over the stored 7, with the value and streak back at 0.
TEST_F(RankManagerTest, AnAcceptedPlacementKeepsTheRankReached) {
    StoreLadder({7, 30, true, 3});
    MatchSettings::Current().gameMode = GameMode::Placement;
    RankManager* ranks = RankManager::Instance();
    EXPECT_EQ(ranks->mCurrentRank, 1);
    // Two cleared floors, each unsaved.
    ranks->SetRank(ranks->mCurrentRank + 1, false);
    ranks->SetRank(ranks->mCurrentRank + 1, false);
    // The save still reads 7 here, which shows that SetRank with false changes the live rank
    // alone.
    EXPECT_EQ(SaveManager::GetInt("currentRank"), 7);

    ranks->ProcessResult(false);

    EXPECT_EQ(SaveManager::GetInt("currentRank"), 3);
    EXPECT_EQ(SaveManager::GetInt("currentRankValue"), 0);
    EXPECT_EQ(SaveManager::GetInt("streakNum"), 0);
    EXPECT_EQ(SaveManager::GetInt("lastResultPlayerWon"), 0);
}

TEST_F(RankManagerTest, AnEndlessRunStartsAtRankOneAndNeverSavesIt) {
    StoreLadder({7, 30, true, 3});
    MatchSettings::Current().gameMode = GameMode::Endless;
    RankManager* ranks = RankManager::Instance();
    EXPECT_EQ(ranks->mCurrentRank, 1);
    // The true asks for a save, yet the stored rank must still be 7 at the end: the endless mode
    // overrides the flag.
    ranks->SetRank(2, true);
    ranks->ProcessResult(false);
    EXPECT_EQ(SaveManager::GetInt("currentRank"), 7);
    EXPECT_FALSE(ranks->lastResultPlayerWon());
}

TEST_F(RankManagerTest, AnEndlessRunSavesTheGamesFloorForItsClockAndWorld) {
    MatchSettings::Current().gameMode = GameMode::Endless;
    Game* game = MakeIdleGame(engine);
    RankManager* ranks = RankManager::Instance();
    game->currentLevel = 4;
    for (const EndlessKey& c : kEndlessKeys) {
        SCOPED_TRACE(c.key);
        // The save is wiped for each key, so the count of one below proves that this clock and
        // world wrote their own key and no other.
        SaveManager::DeleteAll();
        MatchSettings::Current().timed = c.timed;
        MatchSettings::Current().darkWorld = c.darkWorld;
        ranks->SaveEndless();
        EXPECT_EQ(SaveManager::GetInt(c.key), 4);
        EXPECT_EQ(WrittenEndlessKeys(), 1);
    }
}

TEST_F(RankManagerTest, LeavingARankedMatchInProgressCountsOneLoss) {
    StoreLadder({4, 0, true, 0});
    Game* game = MakeIdleGame(engine);
    RankManager* ranks = RankManager::Instance();
    // The idle game has not been played, so the flag is raised by hand to make leaving count as a
    // loss.
    game->gameInProgress = true;
    ranks->Exit();
    // The second exit must add nothing: one loss takes the value from 0 to -12, and a repeated one
    // would lower it again and make numLosses 2.
    ranks->Exit();
    EXPECT_EQ(SaveManager::GetInt("numLosses"), 1);
    EXPECT_EQ(SaveManager::GetInt("currentRankValue"), -12);
}

TEST_F(RankManagerTest, LeavingBeforeAnyActionCountsNothing) {
    StoreLadder({4, 0, true, 0});
    MakeIdleGame(engine);
    RankManager::Instance()->Exit();
    // Checking for the key, and not for a zero, shows that the counter was not written at all.
    EXPECT_FALSE(SaveManager::HasKey("numLosses"));
    EXPECT_EQ(SaveManager::GetInt("currentRankValue"), 0);
}

TEST_F(RankManagerTest, QuittingTheApplicationMidMatchCountsALoss) {
    StoreLadder({4, 0, true, 0});
    Game* game = MakeIdleGame(engine);
    // The result is unused; the call makes sure that the manager exists before the quit steps run.
    RankManager::Instance();
    game->gameInProgress = true;
    engine.RunQuitSteps();
    EXPECT_EQ(SaveManager::GetInt("numLosses"), 1);
}

TEST_F(RankManagerTest, DisplayStandsAtItsValuesAtOnceThenMovesOnRealTime) {
    StoreLadder({3, 0, true, 0});
    RankManager* ranks = RankManager::Instance();
    ASSERT_TRUE(ranks->rankBar);
    ASSERT_TRUE(ranks->nextRankBar);
    ASSERT_TRUE(ranks->rankTextMesh);
    EXPECT_EQ(ranks->rankTextMesh->text, "3");
    // A value of 0 puts the bar at its middle, 0.5. The loss below takes it to 0.38, which is 0.12
    // lower.
    EXPECT_FLOAT_EQ(ranks->rankBar->value, 0.5f);
    EXPECT_FLOAT_EQ(ranks->nextRankBar->value, 0.68f);
    EXPECT_TRUE(ranks->rankManagerObj->activeInHierarchy());

    // A paused game still moves the bars.
    engine.SetTimeScale(0);
    ranks->ProcessResult(false);
    EXPECT_EQ(ranks->rankTextMesh->text, "3");
    // Half a second in, the bar must lie strictly between its old and new values, so a jump
    // straight to the end would fail. After 1.7 seconds in all it has arrived.
    Seconds(0.5f);
    EXPECT_GT(ranks->rankBar->value, 0.38f);
    EXPECT_LT(ranks->rankBar->value, 0.5f);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(ranks->rankBar->value, 0.38f);
    EXPECT_FLOAT_EQ(ranks->nextRankBar->value, 0.5f);
}

TEST_F(RankManagerTest, RankingUpRestartsTheBarFromItsMiddle) {
    StoreLadder({3, 45, true, 0});
    RankManager* ranks = RankManager::Instance();
    ranks->ProcessResult(true);
    // The new rank is shown at once and the bar is set to 0.5 in the same call, before any frame
    // runs. It then climbs to 0.63 instead of sliding there from its old place near the top.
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

// Inherits the ladder fixture's setup and adds the mode as a parameter, so each mode runs as a
// test of its own.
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

// Level mode is the one case that hides the diamond as well; the other unranked modes hide only
// the display.
INSTANTIATE_TEST_SUITE_P(Modes, RankManagerDisplayTest,
                         ::testing::Values(DisplayCase{GameMode::Ranked, true, true},
                                           DisplayCase{GameMode::Practice, false, true},
                                           DisplayCase{GameMode::Endless, false, true},
                                           DisplayCase{GameMode::Placement, false, true},
                                           DisplayCase{GameMode::Level, false, false}));

TEST_F(RankManagerTest, ARankedResultShowsTheDisplayAgain) {
    MatchSettings::Current().gameMode = GameMode::Ranked;
    RankManager* ranks = RankManager::Instance();
    // Hidden by hand, so that the display can only be active below if ProcessResult turned it on.
    ranks->rankManagerObj->SetActive(false);
    ranks->ProcessResult(true);
    EXPECT_TRUE(ranks->rankManagerObj->activeSelf());
}

}  // namespace
