/*
 * Pins down the level registry: the 24 boards, the character codes that describe their squares,
 * and the saved string that records which levels are complete. The board tests read Levels::dict,
 * which the fixture fills through Init. The completion tests mostly put a string into SaveManager
 * and check how IsComplete, LevelCompleted and ResetSave read or change it. In that string the
 * character at index number - 1 is 'y' for a completed level and 'n' otherwise. The later tests
 * cover the cases where the copy in memory and the stored string disagree.
 */
#include "match/Levels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "FreshRun.h"
#include "match/RankManager.h"
#include "progress/SaveManager.h"

namespace {

// Works on the numeric values of ActorType: 10 to 14 are light-world enemies, 60 to 64 dark-world
// ones. A kind numbered outside these ranges and those of IsPlayerKind counts for neither side in
// the tests below.
bool IsEnemyKind(ActorType kind) {
    const int k = static_cast<int>(kind);
    return (k >= 10 && k <= 14) || (k >= 60 && k <= 64);
}

bool IsPlayerKind(ActorType kind) {
    const int k = static_cast<int>(kind);
    return (k >= 1 && k <= 5) || (k >= 50 && k <= 54);
}

// Wider than the dark player and enemy ranges together: 14 is light, while any value from 50 to 99
// is dark.
bool IsDarkKind(ActorType kind) {
    const int k = static_cast<int>(kind);
    return k >= 50 && k < 100;
}

class LevelsTest : public EngineFixture {
  protected:
    // Init keeps a registry that is already filled, so a test that wants a rebuild has to call
    // ForgetLevels first.
    LevelsTest() {
        ResetMatchSettings();
        Levels::Init();
    }
    ~LevelsTest() override { ResetMatchSettings(); }

    // What a fresh run of the program holds before anything has loaded the levels.
    static void ForgetLevels() {
        // Both are cleared so that neither the boards nor the completion string stays in memory.
        // The string stored in SaveManager is left alone, which is what the reload tests rely on.
        Levels::dict.clear();
        Levels::levelsCompleted.clear();
    }
};

TEST_F(LevelsTest, EveryLevelIsAnEightByEightBoardOfKnownCodes) {
    ASSERT_EQ(Levels::dict.size(), 24u);
    for (int number = 1; number <= 24; ++number) {
        ASSERT_TRUE(Levels::dict.contains(number)) << number;
        const Level& level = Levels::dict.at(number);
        // Levels 1 to 13 belong to the light world and 14 to 24 to the dark one.
        EXPECT_EQ(level.darkWorld, number >= 14) << number;
        EXPECT_FALSE(level.levelText.empty()) << number;
        EXPECT_TRUE(level.levelName.empty()) << number;
        int enemies = 0;
        int playerUnits = 0;
        for (const std::string& row : level.layout) {
            ASSERT_EQ(row.size(), 8u) << number;
            for (char code : row) {
                const ActorType kind = Level::KindForCharacter(code);
                // An empty square maps to None, and so does an unknown code. Only the character
                // itself tells the two apart, so '_' is allowed by name.
                EXPECT_TRUE(code == '_' || kind != ActorType::None)
                    << "level " << number << " code " << code;
                if (kind == ActorType::None) continue;
                // Kinds that belong to neither side may stand in either world, so they are left
                // out of this check.
                if (IsEnemyKind(kind) || IsPlayerKind(kind)) {
                    EXPECT_EQ(IsDarkKind(kind), level.darkWorld) << number << " " << code;
                }
                if (IsEnemyKind(kind)) ++enemies;
                if (IsPlayerKind(kind)) ++playerUnits;
            }
        }
        // A board may hold enemies that are not captains, but with fewer enemies than captains the
        // count could not be met.
        EXPECT_GE(enemies, level.numCaptains) << number;
        EXPECT_GE(playerUnits, 1) << number;
        EXPECT_GE(level.startingTurns, 1) << number;
    }
}

// The expected values for one level. playerKinds is a set, so it says which kinds appear, not how
// many of each or where they stand.
struct LevelCase {
    int number;
    int captains;
    int turns;
    std::set<ActorType> playerKinds;
};

// Deriving from LevelsTest means the registry is filled before each case looks up its level.
class LevelsDataTest : public LevelsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelsDataTest, HoldsItsCaptainsTurnsAndUnits) {
    const LevelCase& c = GetParam();
    const Level& level = Levels::dict.at(c.number);
    EXPECT_EQ(level.numCaptains, c.captains);
    EXPECT_EQ(level.startingTurns, c.turns);
    // Collecting into a set drops repeats and order: a board with three 'w' squares yields just
    // Warrior.
    std::set<ActorType> kinds;
    for (const std::string& row : level.layout) {
        for (char code : row) {
            const ActorType kind = Level::KindForCharacter(code);
            if (IsPlayerKind(kind)) kinds.insert(kind);
        }
    }
    EXPECT_EQ(kinds, c.playerKinds);
}

using A = ActorType;
// Holds one case for each level from 1 to 24, so a new level needs a row here too. Level 7, for
// example, has 3 captains, 4 turns, and both Mage and Cavalry units.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelsDataTest,
    ::testing::Values(
        LevelCase{1, 4, 10, {A::Warrior}}, LevelCase{2, 1, 1, {A::Warrior}},
        LevelCase{3, 3, 10, {A::Warrior}}, LevelCase{4, 5, 1, {A::Cavalry}},
        LevelCase{5, 3, 10, {A::Cavalry}}, LevelCase{6, 3, 1, {A::Mage, A::Warrior}},
        LevelCase{7, 3, 4, {A::Mage, A::Cavalry}}, LevelCase{8, 4, 1, {A::Wizard, A::Warrior}},
        LevelCase{9, 4, 1, {A::Wizard, A::Warrior}}, LevelCase{10, 2, 1, {A::Wizard}},
        LevelCase{11, 7, 1, {A::Warrior, A::Paladin}},
        LevelCase{12, 3, 10, {A::Paladin, A::Warrior}},
        LevelCase{13, 6, 10, {A::Warrior, A::Wizard}}, LevelCase{14, 6, 3, {A::Barbarian}},
        LevelCase{15, 8, 3, {A::Weaver}}, LevelCase{16, 4, 10, {A::Barbarian, A::Weaver}},
        LevelCase{17, 1, 1, {A::ForceMage, A::Barbarian}},
        LevelCase{18, 4, 1, {A::ForceMage, A::Weaver}},
        LevelCase{19, 7, 5, {A::ForceMage, A::Barbarian}},
        LevelCase{20, 6, 1, {A::ForceMage, A::Weaver}}, LevelCase{21, 4, 2, {A::Weaver}},
        LevelCase{22, 7, 5, {A::Lancer, A::Weaver}}, LevelCase{23, 4, 1, {A::Weaver, A::Reaper}},
        LevelCase{24, 4, 10, {A::Barbarian, A::Reaper}}));

TEST_F(LevelsTest, LayoutsReadTopRowFirst) {
    const Level& four = Levels::dict.at(4);
    EXPECT_EQ(four.CharacterAt(4, 3), 'c');
    EXPECT_EQ(four.CharacterAt(0, 0), 'c');
    EXPECT_EQ(four.CharacterAt(5, 6), 'o');
    EXPECT_EQ(four.CharacterAt(3, 0), 'i');
    // Coordinates on the board run from 0 to 7, so 8 is just past the edge on either axis. Such a
    // square reads as empty instead of failing.
    EXPECT_EQ(four.CharacterAt(8, 0), '_');
    EXPECT_EQ(four.CharacterAt(0, 8), '_');

    // Level 13 frees a prisoner from its Barracks; level 15 has a Box that is never a captain.
    EXPECT_EQ(Levels::dict.at(13).CharacterAt(2, 0), '0');
    EXPECT_EQ(Levels::dict.at(15).CharacterAt(2, 5), '1');
}

TEST_F(LevelsTest, TextsAreTheGamesOwn) {
    // The comparison is exact, down to the space before a line break, so a change of wording has
    // to be made in the registry and here together.
    EXPECT_EQ(Levels::dict.at(5).levelText,
              "The cavalry MUST move on it's turn! You might need to be a bit creative in your "
              "approach!");
    EXPECT_EQ(Levels::dict.at(11).levelText,
              "The Paladin refreshes allies 1 space in every direction. \n\nAttack the Orcs with "
              "the Warrior, then attack the Imp with the Paladin to refresh.");
    EXPECT_EQ(Levels::dict.at(13).levelText,
              "You're ready to play Light World for Rank! Free the prisoner by attacking the "
              "prison and clear the board, then press 'Next' to start your first match!");
    EXPECT_EQ(Levels::dict.at(19).levelText,
              "Use your Force Mage for a triple kill, then clean up the stage! \n\nNOTE: The "
              "Force mage can refresh allies! \n\nNOTE: The cube will split on death");
}

TEST_F(LevelsTest, CharacterCodesMapBothWays) {
    // Each pair is looked up in both directions. Two kinds sharing one character would fail, since
    // a character can only give one kind back.
    const std::vector<std::pair<char, ActorType>> codes = {
        {'w', A::Warrior},  {'c', A::Cavalry},   {'m', A::Mage},   {'z', A::Wizard},
        {'p', A::Paladin},  {'b', A::Barbarian}, {'e', A::Weaver}, {'f', A::ForceMage},
        {'l', A::Lancer},   {'r', A::Reaper},    {'o', A::Orc},    {'i', A::Imp},
        {'a', A::Archer},   {'g', A::Goo},       {'d', A::Dwarf},  {'n', A::Ninja},
        {'s', A::Ghost},    {'h', A::Beholder},  {'u', A::Cube},   {'v', A::Overlord},
        {'0', A::Barracks}, {'1', A::Box}};
    for (const auto& [code, kind] : codes) {
        EXPECT_EQ(Level::KindForCharacter(code), kind) << code;
        EXPECT_EQ(Level::CharacterForKind(kind), code) << ActorTypeName(kind);
    }
    // Codes are case-sensitive, so 'W' is not a Warrior. Digits other than those in the table,
    // blanks and the null character also fall back to None.
    for (char code : {'_', 'x', 'W', '2', ' ', '\0'}) {
        EXPECT_EQ(Level::KindForCharacter(code), A::None) << static_cast<int>(code);
    }
    EXPECT_EQ(Level::CharacterForKind(A::None), '_');
    // 77 is none of the kinds listed above. It gives '?' and not '_', so a kind without a code
    // cannot pass for an empty square.
    EXPECT_EQ(Level::CharacterForKind(static_cast<ActorType>(77)), '?');
}

TEST_F(LevelsTest, InitBuildsTheLevelsOnce) {
    // The changed text is a marker: if it survives the second Init, nothing was rebuilt. Once
    // ForgetLevels has emptied the registry, Init must build all 24 levels again and the marker
    // must be gone.
    Levels::dict.at(1).levelText = "changed";
    Levels::Init();
    EXPECT_EQ(Levels::dict.at(1).levelText, "changed");
    ForgetLevels();
    Levels::Init();
    EXPECT_EQ(Levels::dict.size(), 24u);
    EXPECT_NE(Levels::dict.at(1).levelText, "changed");
}

TEST_F(LevelsTest, NoSavedStringReadsAsNothingCompleted) {
    EXPECT_FALSE(Levels::IsComplete(1));
    EXPECT_EQ(Levels::levelsCompleted, std::string(24, 'n'));
    // Asking about a level fills the copy in memory with 24 'n' but stores nothing, so the key is
    // still absent.
    EXPECT_FALSE(SaveManager::HasKey("levelsCompleted"));
}

TEST_F(LevelsTest, CompletingALevelMarksOnlyItsCharacter) {
    const std::string saved = "ynnnnnnnnnnnnnnnnnnnnnny";
    SaveManager::SetString("levelsCompleted", saved);
    Levels::LevelCompleted(13);
    EXPECT_TRUE(Levels::IsComplete(13));
    std::string expected = saved;
    // Level 13 sits at index 12. Levels 1 and 24 were complete before and must stay so.
    expected[12] = 'y';
    EXPECT_EQ(SaveManager::GetString("levelsCompleted"), expected);
    EXPECT_TRUE(Levels::IsComplete(1));
    EXPECT_TRUE(Levels::IsComplete(24));
    EXPECT_FALSE(Levels::IsComplete(12));
}

TEST_F(LevelsTest, ALongerSavedStringIsKeptWhole) {
    // 23 + 1 + 6 gives 30 characters, six more than there are levels. Level 24 is index 23, the
    // single 'y' in the middle. The extra characters must not be cut off when another level is
    // completed and the string is saved.
    const std::string saved = std::string(23, 'n') + "y" + std::string(6, 'y');
    SaveManager::SetString("levelsCompleted", saved);
    EXPECT_TRUE(Levels::IsComplete(24));
    EXPECT_FALSE(Levels::IsComplete(23));
    EXPECT_EQ(Levels::levelsCompleted.size(), 30u);
    Levels::LevelCompleted(2);
    EXPECT_EQ(SaveManager::GetString("levelsCompleted").size(), 30u);
}

TEST_F(LevelsTest, AShortSavedStringCountsTheRestAsNotCompleted) {
    // Two characters cover levels 1 and 2 only. The copy in memory is padded with 22 'n' to the
    // full 24, so level 3 reads as not completed.
    SaveManager::SetString("levelsCompleted", "yy");
    EXPECT_TRUE(Levels::IsComplete(2));
    EXPECT_FALSE(Levels::IsComplete(3));
    EXPECT_EQ(Levels::levelsCompleted, "yy" + std::string(22, 'n'));
}

TEST_F(LevelsTest, ResetSaveStoresEveryLevelNotCompleted) {
    // Starts with every level complete so that the reset has something to undo. It stores 24 'n'.
    SaveManager::SetString("levelsCompleted", std::string(24, 'y'));
    Levels::ResetSave();
    EXPECT_EQ(SaveManager::GetString("levelsCompleted"), std::string(24, 'n'));
    EXPECT_FALSE(Levels::IsComplete(5));
}

TEST_F(LevelsTest, NumbersOutsideTheLevelsAreIgnored) {
    SaveManager::SetString("levelsCompleted", std::string(24, 'n'));
    // These lie below the first level, just past the last and far beyond it. The string is stored
    // beforehand so that any character changed or appended would show.
    for (int number : {0, -3, 25, 1000}) {
        Levels::LevelCompleted(number);
        EXPECT_FALSE(Levels::IsComplete(number)) << number;
    }
    EXPECT_EQ(SaveManager::GetString("levelsCompleted"), std::string(24, 'n'));
}

// A match started straight into a level (no main menu before it) used to complete a level
// on an empty string and save the rank over the player's tutorial progress.
TEST_F(LevelsTest, CompletingWithoutTheMenuKeepsTheSavedProgress) {
    const std::string saved = std::string(13, 'y') + std::string(11, 'n');
    SaveManager::SetString("levelsCompleted", saved);
    // Forgetting the levels after the string is stored recreates a start without the menu.
    // LevelCompleted then has to load the saved string before it marks level 14, so 13 'y' and 11
    // 'n' become 14 and 10.
    ForgetLevels();

    Levels::LevelCompleted(14);

    EXPECT_EQ(SaveManager::GetString("levelsCompleted"),
              std::string(14, 'y') + std::string(10, 'n'));
}

TEST_F(LevelsTest, SavingTheRankWithoutTheMenuKeepsTheSavedProgress) {
    const std::string saved = std::string(13, 'y') + std::string(11, 'n');
    SaveManager::SetString("levelsCompleted", saved);
    ForgetLevels();

    // Saving a result also writes the completion string, so the stored one has to be loaded first.
    // A win must leave all 24 characters as they were.
    RankManager::Instance()->ProcessResult(true);

    EXPECT_EQ(SaveManager::GetString("levelsCompleted"), saved);
}

// The options screen wipes every key while the registry stays loaded: what was completed
// before the wipe must not come back with the next save.
TEST_F(LevelsTest, AWipedSaveStaysWiped) {
    Levels::LevelCompleted(1);
    SaveManager::DeleteAll();

    // Level 1 was completed before the wipe and may still be marked in memory. The next save must
    // start from the emptied store, so only level 2 ends up as 'y'.
    Levels::LevelCompleted(2);
    EXPECT_EQ(SaveManager::GetString("levelsCompleted"), "ny" + std::string(22, 'n'));

    SaveManager::DeleteAll();
    // A loss completes no level but still writes the string. The mark of level 2 must not return
    // with it.
    RankManager::Instance()->ProcessResult(false);
    EXPECT_EQ(SaveManager::GetString("levelsCompleted"), std::string(24, 'n'));
}

}  // namespace
