/*
 * Opens the practice and endless screens from the main menu and checks what they show and which
 * match they start. Progress and rank are written to the store or to Levels before the menu opens,
 * so the screen comes up with them. Tests that start a match click a button, read the current
 * match settings, and then run a frame to see the game scene load. Objects are found by name, so a
 * renamed object fails its test.
 */
#include "screens/ScreenChallenge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "match/LevelObject.h"
#include "match/Levels.h"
#include "screens/ScreenBonus.h"
#include "support/MatchSettings.h"

namespace {

class PracticeScreenTest : public MenuFixture {
  protected:
    ScreenChallenge& OpenPractice() {
        OpenMenu();
        Press("challengeButton");
        return *Get<ScreenChallenge>("challengeObject");
    }
    // Collects the numbers of the buttons on show. The search goes to 30, past the highest number
    // a test expects, so a button too many is noticed as well.
    std::vector<int> LevelButtons() {
        std::vector<int> numbers;
        for (int n = 1; n <= 30; ++n) {
            if (Shown("LevelObject " + std::to_string(n))) numbers.push_back(n);
        }
        return numbers;
    }
    // Both ends are included, and Levels::Init runs before the first completion is recorded.
    static void Complete(int from, int to) {
        Levels::Init();
        for (int n = from; n <= to; ++n)
            Levels::LevelCompleted(n);
    }
    HeroObject* Hero(const std::string& kind) { return Get<HeroObject>("HeroObject " + kind); }
};

std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n)
        out.push_back(n);
    return out;
}

TEST_F(PracticeScreenTest, WithoutTheFirstLevelARankOnePlayerSeesOnlyItsButton) {
    ScreenChallenge& screen = OpenPractice();
    EXPECT_EQ(LevelButtons(), std::vector<int>{1});
    EXPECT_FALSE(screen.practiceContainer->activeSelf());
    EXPECT_FALSE(screen.placementMatchContainer->activeSelf());
}

TEST_F(PracticeScreenTest, WithoutTheFirstLevelARankFivePlayerMayStillPractise) {
    // Compared with the test above, only the rank differs: it opens both containers but adds no
    // level button.
    SaveManager::SetInt("currentRank", 5);
    ScreenChallenge& screen = OpenPractice();
    EXPECT_EQ(LevelButtons(), std::vector<int>{1});
    EXPECT_TRUE(screen.practiceContainer->activeSelf());
    EXPECT_TRUE(screen.placementMatchContainer->activeSelf());
}

TEST_F(PracticeScreenTest, TheLightWorldTutorialDoneOpensTheDarkWorldLevels) {
    Complete(1, 13);
    ScreenChallenge& screen = OpenPractice();
    EXPECT_EQ(LevelButtons(), Range(1, 24));
    // The first and last level of each world, so both sides of the step from 13 to 14 are covered.
    for (int n : {1, 13, 14, 24}) {
        SCOPED_TRACE(n);
        auto* level = Get<LevelObject>("LevelObject " + std::to_string(n));
        EXPECT_EQ(level->levelNum, n);
        EXPECT_EQ(level->levelNumTextMesh->text, std::to_string(n));
        EXPECT_EQ(level->checkMark->gameObject().activeSelf(), n <= 13);
        // The Dark World's numbers are green.
        EXPECT_EQ(level->levelNumTextMesh->color.g > level->levelNumTextMesh->color.r, n > 13);
    }
    EXPECT_TRUE(screen.hideContainer->activeSelf());
    // Thirteen a row: the fourteenth starts the next row.
    EXPECT_EQ(Object("LevelObject 13")->transform().localPosition, (engine::Vec3{840, 0, 0}));
    // The columns are 70 apart: the thirteenth button is twelve steps along, at 12 * 70 = 840, and
    // the fourteenth goes back to 0, 70 lower.
    EXPECT_EQ(Object("LevelObject 14")->transform().localPosition, (engine::Vec3{0, -70, 0}));
}

TEST_F(PracticeScreenTest, TwelveLevelsDoneShowThirteenButtons) {
    // The level after the last one completed is on show too, so 12 done gives 13 buttons. Only the
    // thirteenth completion brings up the rest, to 24.
    Complete(1, 12);
    OpenPractice();
    EXPECT_EQ(LevelButtons(), Range(1, 13));
}

TEST_F(PracticeScreenTest, TheRankWrapsBothWays) {
    ScreenChallenge& screen = OpenPractice();
    EXPECT_EQ(screen.rankText->text, "Rank: 1");
    screen.PrevRank();
    EXPECT_EQ(screen.rankText->text, "Rank: 10");
    screen.NextRank();
    EXPECT_EQ(screen.rankText->text, "Rank: 1");
}

TEST_F(PracticeScreenTest, AFourthHeroClearsTheChoice) {
    SaveManager::SetInt("currentRank", 5);
    OpenPractice();
    for (const char* kind : {"Warrior", "Mage", "Wizard"})
        Hero(kind)->toggleControl->SetIsOn(true);
    // Three choices are allowed, so the third must stay on. The fourth switches off all of them,
    // itself included.
    EXPECT_TRUE(Hero("Wizard")->toggleControl->isOn());
    Hero("Paladin")->toggleControl->SetIsOn(true);
    for (const char* kind : {"Warrior", "Mage", "Wizard", "Paladin"}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(Hero(kind)->toggleControl->isOn());
    }
}

TEST_F(PracticeScreenTest, GoStartsAPracticeMatchWithTheChosenRankWorldAndKinds) {
    SaveManager::SetInt("currentRank", 5);
    ScreenChallenge& screen = OpenPractice();
    // The picker starts at rank 1 even though the stored rank is 5, so two steps lead to the 3
    // expected below.
    screen.NextRank();
    screen.NextRank();
    screen.darkWorldToggle->SetIsOn(true);
    Hero("Lancer")->toggleControl->SetIsOn(true);
    Hero("Barbarian")->toggleControl->SetIsOn(true);
    Press("goButton");
    const MatchSettings& s = MatchSettings::Current();
    EXPECT_EQ(s.gameMode, GameMode::Practice);
    EXPECT_TRUE(s.darkWorld);
    EXPECT_EQ(s.practiceRank, 3);
    // In the order of the choices on the screen, not the order they were picked.
    EXPECT_EQ(s.practicePlayerUnits,
              (std::vector<ActorType>{ActorType::Barbarian, ActorType::Lancer}));
    Frames(1);
    EXPECT_EQ(engine.activeScene(), "game");
}

TEST_F(PracticeScreenTest, NoHeroLeavesTheBandToChance) {
    SaveManager::SetInt("currentRank", 5);
    OpenPractice();
    Press("goButton");
    // An empty list stands for no choice made, and the match still starts from it.
    EXPECT_TRUE(MatchSettings::Current().practicePlayerUnits.empty());
}

TEST_F(PracticeScreenTest, ThePlacementButtonsStartPlacementMatches) {
    SaveManager::SetInt("currentRank", 5);
    for (const auto& [button, dark] :
         {std::pair{"lightPlacementButton", false}, std::pair{"darkPlacementButton", true}}) {
        SCOPED_TRACE(button);
        // The menu is opened anew in each round, because the round before ended in the game scene.
        OpenPractice();
        // Clicked directly rather than with Press, which would run a frame: the shield has to be
        // checked before the scene changes.
        Get<engine::Button>(button)->OnPointerClick();
        EXPECT_EQ(MatchSettings::Current().gameMode, GameMode::Placement);
        EXPECT_EQ(MatchSettings::Current().darkWorld, dark);
        EXPECT_TRUE(Shown("clickShield"));
        Frames(1);
        EXPECT_EQ(engine.activeScene(), "game");
    }
}

class EndlessScreenTest : public MenuFixture {};

// With an empty store the four bests fall back to floor 1, not 0, while the counters start at 0.
TEST_F(EndlessScreenTest, NothingStoredReadsFloorOneAndNoStatistics) {
    OpenMenu();
    Press("bonusButton");
    for (const char* name :
         {"lightHighScore", "darkHighScore", "lightTimedHighScore", "darkTimedHighScore"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Get<engine::TextMesh>(name)->text, "Floor 1");
    }
    EXPECT_EQ(Get<engine::TextMesh>("statsText")->text,
              "Stats:\n\nWins: 0\nFloors Cleared: 0\nTurns Taken: 0\nEnemies Killed: 0\n");
}

TEST_F(EndlessScreenTest, TheStoredBestsAndStatisticsShow) {
    // The four counters below all differ, so a figure shown on the wrong line would fail the
    // comparison.
    SaveManager::SetInt("dHighestEndlessFloor", 9);
    SaveManager::SetInt("numWins", 4);
    SaveManager::SetInt("FloorCleared", 12);
    SaveManager::SetInt("TurnDone", 40);
    SaveManager::SetInt("EnemyKilled", 77);
    OpenMenu();
    Press("bonusButton");
    EXPECT_EQ(Get<engine::TextMesh>("darkHighScore")->text, "Floor 9");
    EXPECT_EQ(Get<engine::TextMesh>("statsText")->text,
              "Stats:\n\nWins: 4\nFloors Cleared: 12\nTurns Taken: 40\nEnemies Killed: 77\n");
}

TEST_F(EndlessScreenTest, EachRunStartsItsWorldAndClock) {
    struct Case {
        const char* button;
        bool dark;
        bool timed;
    };
    // The four buttons cover each pairing of world and clock, so a button that sets only one of
    // the two correctly is caught.
    for (const Case& c :
         {Case{"lightEndlessButton", false, false}, Case{"darkEndlessButton", true, false},
          Case{"lightTimedEndlessButton", false, true},
          Case{"darkTimedEndlessButton", true, true}}) {
        SCOPED_TRACE(c.button);
        OpenMenu();
        Press("bonusButton");
        Press(c.button);
        EXPECT_EQ(MatchSettings::Current().gameMode, GameMode::Endless);
        EXPECT_EQ(MatchSettings::Current().darkWorld, c.dark);
        EXPECT_EQ(MatchSettings::Current().timed, c.timed);
        Frames(1);
        EXPECT_EQ(engine.activeScene(), "game");
    }
}

}  // namespace
