/*
 * Plays ranked, endless, placement, timed and tutorial matches to an end and checks the popup,
 * turns, rank and saved values that follow. The tests take shortcuts instead of clicking on the
 * board: ClearFloor kills the captains, and EndTurnOutOfTurns uses up the last turn. Button then
 * answers the popup, and a wait of 2.5 seconds lets the next floor arrive. A popup's text has to
 * be read before its button is pressed.
 */
#include <algorithm>

#include "MatchFixture.h"
#include "match/RankManager.h"
#include "progress/SaveManager.h"
#include "support/MatchSettings.h"

namespace {

class MatchModesTest : public MatchFixture {
  protected:
    void Start(GameMode mode, bool timed = false) {
        // The rank is stored before the match loads, so that the match starts from it.
        SaveManager::SetInt("currentRank", 1);
        StartMode(mode, false, timed);
        // The rank-1 welcome notes of ranked and placement matches come first.
        if (mode == GameMode::Ranked || mode == GameMode::Placement) Button(1);
    }
    void Button(int index) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the later
        // checks still run and may fail as well.
        ASSERT_TRUE(PopupManager::Instance()->PressButton(index)) << "no popup";
        Frames(2);
    }
    void ClearFloor() {
        // Loops over a copy so that the loop stays valid if Kill changes the board's list.
        // Captains alone have to fall for a floor to count as cleared, and one already dying is
        // not killed twice.
        for (const auto& ref : std::vector<engine::Ref<Actor>>(board()->units)) {
            if (ref && ref->isCaptain && !ref->dying) ref->Kill();
        }
        Seconds(0.5f);
    }
    void EndTurnOutOfTurns() {
        // Sets up the last turn: one move remains and none of the player's units can act any more.
        game()->movesRemaining = 1;
        for (const auto& ref : board()->units) {
            if (ref && !ref->isEnemy) ref->exhausted = true;
        }
        game()->EndTurn();
        Frames(2);
    }
};

TEST_F(MatchModesTest, ARankedMatchRunsThreeFloorsToItsVictory) {
    Start(GameMode::Ranked);
    ClearFloor();
    EXPECT_EQ(PopupText(), "You have cleared the floor of ruffians!\n2 floors remaining...");
    Button(1);
    Seconds(2.5f);
    EXPECT_EQ(game()->currentLevel, 2);
    ClearFloor();
    EXPECT_EQ(PopupText(), "You have cleared the floor of ruffians!\n1 floor remaining...");
    Button(1);
    Seconds(2.5f);
    ClearFloor();
    EXPECT_EQ(PopupText(), "The enemy ranks scatter and flee before you.");
    EXPECT_EQ(SaveManager::GetInt("numWins"), 1);
    // The victory screen's button starts the next ranked match in the same scene.
    Button(1);
    EXPECT_EQ(engine.activeScene(), "game");
    EXPECT_EQ(game()->currentLevel, 1);
    EXPECT_FALSE(game()->gameOver);
}

TEST_F(MatchModesTest, RunningOutOfTurnsLosesARankedMatch) {
    Start(GameMode::Ranked);
    EndTurnOutOfTurns();
    EXPECT_EQ(PopupText(),
              "You failed to clear out the ruffians before reinforcements arrived. Retreat!");
    EXPECT_EQ(SaveManager::GetInt("numLosses"), 1);
}

TEST_F(MatchModesTest, AnEndlessFloorAddsFourTurnsLessOneUpToTen) {
    // Clearing a floor adds four turns and takes one, with a ceiling of 10. From 9 that would be
    // 12, so it is held at 10, while 5 becomes 8.
    for (auto [left, next] : {std::pair{9, 10}, {5, 8}}) {
        Start(GameMode::Endless);
        const int rank = RankManager::Instance()->mCurrentRank;
        game()->movesRemaining = left;
        ClearFloor();
        EXPECT_EQ(PopupText(), "You have cleared the floor of ruffians!");
        Button(1);
        EXPECT_EQ(game()->movesRemaining, next) << left;
        EXPECT_EQ(RankManager::Instance()->mCurrentRank, rank + 1);
    }
}

TEST_F(MatchModesTest, APlacementMatchOffersTheRankReached) {
    Start(GameMode::Placement);
    ClearFloor();
    Button(1);
    Seconds(2.5f);
    ClearFloor();
    Button(1);
    Seconds(2.5f);
    // Two cleared floors have raised the rank from 1 to 3 before the third floor is lost, and 3 is
    // the rank offered.
    EndTurnOutOfTurns();
    EXPECT_EQ(PopupText(), "Would you like to set your rank to 3?");
}

TEST_F(MatchModesTest, ATimedRunEndsWhenTheClockRunsOut) {
    Start(GameMode::Endless, true);
    const int turns = game()->movesRemaining;
    // Waiting 2.2 seconds just outlasts the two that are left. The unchanged turn count shows that
    // the clock ended the run.
    game()->secondsRemaining = 2;
    Seconds(2.2f);
    EXPECT_EQ(PopupText(), "Well done!\n\nAn astonishing result, commander!");
    EXPECT_EQ(game()->movesRemaining, turns);
}

TEST_F(MatchModesTest, AWonTutorialLevelOffersTheNextOne) {
    StartLevel(1);
    ClearFloor();
    EXPECT_EQ(PopupText(), "You have cleared the floor of ruffians!");
    EXPECT_EQ(PopupManager::Instance()->CurrentButtonLabels(),
              (std::vector<std::string>{"Next!", "Main Menu"}));
    Button(1);
    Frames(2);
    EXPECT_EQ(MatchSettings::Current().overrideLevel, 2);
    EXPECT_EQ(SaveManager::GetString("levelsCompleted").substr(0, 1), "y");
}

TEST_F(MatchModesTest, AClearedLevelIsRecordedWhileItsPopupIsStillUp) {
    // The first level, the last of the light world and the last of all. The store is wiped in each
    // round, so exactly one 'y' may appear. No button is pressed, so the record cannot depend on
    // the popup being answered.
    for (int level : {1, 13, 24}) {
        SCOPED_TRACE(level);
        SaveManager::DeleteAll();
        StartLevel(level);
        ClearFloor();
        ASSERT_NE(PopupText(), "");
        const std::string done = SaveManager::GetString("levelsCompleted");
        ASSERT_EQ(done.size(), 24u);
        EXPECT_EQ(std::count(done.begin(), done.end(), 'y'), 1);
        EXPECT_EQ(done[static_cast<size_t>(level - 1)], 'y');
    }
}

}  // namespace
