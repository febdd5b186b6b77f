/*
 * Checks the numbers that shape a floor: enemies of each kind, captains, spawners, turns and units
 * for a given rank, floor and world. The fixture fills the static tables and At() stores the
 * question, which the tests then pass on to GenerationValues. Two parameterized suites cover kinds
 * that have a table in the asked world and kinds that fall back to a formula. The remaining tests
 * cover table lengths, bounds, the tip list and the printed summary. Tables and tips are static
 * and outlive a test, so one that changes them has to put them back.
 */
#include "match/GenerationValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "../engine/EngineFixture.h"
#include "progress/SaveManager.h"
#include "progress/ScrollTips.h"
#include "support/Helpers.h"

namespace {

class GenerationValuesTest : public EngineFixture {
  protected:
    // Runs before each test, but only the first setup in a process fills the tables; later calls
    // leave them as they are. The seed comes first so that random draws during the setup and in
    // the test repeat from run to run.
    GenerationValuesTest() {
        Helpers::Seed(7);
        GenerationValues::SetupSpawnValues();
    }

    // The tables are pure: every question below is asked at this rank, floor and world.
    void At(int rank, int floor = 1, bool darkWorld = false) {
        rank_ = rank;
        floor_ = floor;
        dark_ = darkWorld;
    }

    int rank_ = 1;
    int floor_ = 1;
    bool dark_ = false;
};

// One question and its expected answers. The turns are those of a new match and the units those
// the player starts with. The turns after a cleared floor and the largest number of player units
// are missing here because they are 4 and 3 in every case.
struct FloorCase {
    bool darkWorld;
    int rank;
    int floor;
    std::vector<int> counts;  // by kind, the world's first enemy kind first
    int captains;
    int spawners;
    int turns;
    int units;
    ActorType maxPlayerKind;
    ActorType maxEnemyKind;
};

// Joins the fixture, for At() and the filled tables, with the parameter interface, for GetParam().
class GenerationValuesFloorTest : public GenerationValuesTest,
                                  public ::testing::WithParamInterface<FloorCase> {};

TEST_P(GenerationValuesFloorTest, GivesTheFloorOfTheRank) {
    const FloorCase& c = GetParam();
    At(c.rank, c.floor, c.darkWorld);
    const int first = static_cast<int>(GenerationValues::FIRST_ENEMY_ACTOR_TYPE(dark_));
    // The loop below walks the enum by number, so it needs the world's five enemy kinds to lie
    // next to each other. Index 0 of the counts is then Orc or Ninja, and index 4 Dwarf or
    // Overlord.
    ASSERT_EQ(static_cast<int>(GenerationValues::LAST_ENEMY_ACTOR_TYPE(dark_)) - first + 1, 5);
    std::vector<int> counts;
    for (int kind = first; kind < first + 5; ++kind) {
        counts.push_back(GenerationValues::NumOfType(static_cast<ActorType>(kind), rank_, dark_));
    }
    EXPECT_EQ(counts, c.counts);
    // Only captains and spawners depend on the floor as well as the rank. At rank 10 the third
    // floor raises them from 5 and 4 to 6 and 5, while the enemy counts stay the same.
    EXPECT_EQ(GenerationValues::NumCaptains(rank_, floor_), c.captains);
    EXPECT_EQ(GenerationValues::NumMonsterSpawners(rank_, floor_), c.spawners);
    EXPECT_EQ(GenerationValues::NewGameMovesRemaining(rank_), c.turns);
    EXPECT_EQ(GenerationValues::LevelClearMovesRemaining(rank_), 4);
    EXPECT_EQ(GenerationValues::NewGamePlayerUnits(rank_), c.units);
    EXPECT_EQ(GenerationValues::MaxPlayerUnits(), 3);
    EXPECT_EQ(GenerationValues::MaxPlayerUnitActorType(rank_, dark_), c.maxPlayerKind);
    EXPECT_EQ(GenerationValues::MaxEnemyUnitActorType(rank_, dark_), c.maxEnemyKind);
}

// The third row reads: rank 2, floor 2, with 11 Orcs, 2 Imps, 4 captains, 2 spawners, 8 turns and
// 2 units, player kinds up to Mage and enemy kinds up to Imp. In each row the highest enemy kind
// is the last one with a count above zero, so a change to a count can call for a change there too.
// The player's units go from 2 to 3 at rank 3 in both worlds.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenerationValuesFloorTest,
    ::testing::Values(
        FloorCase{false, 1, 1, {10, 0, 0, 0, 0}, 4, 2, 8, 2, ActorType::Cavalry, ActorType::Orc},
        // The third floor brings one more captain and one more spawner.
        FloorCase{false, 1, 3, {10, 0, 0, 0, 0}, 5, 3, 8, 2, ActorType::Cavalry, ActorType::Orc},
        FloorCase{false, 2, 2, {11, 2, 0, 0, 0}, 4, 2, 8, 2, ActorType::Mage, ActorType::Imp},
        FloorCase{false, 3, 1, {12, 4, 1, 0, 0}, 4, 2, 8, 3, ActorType::Wizard, ActorType::Archer},
        FloorCase{false, 4, 1, {11, 4, 2, 1, 0}, 4, 3, 8, 3, ActorType::Paladin, ActorType::Goo},
        FloorCase{false, 7, 1, {8, 5, 3, 2, 1}, 5, 3, 7, 3, ActorType::Paladin, ActorType::Dwarf},
        // Orc dips to 7 at rank 9 and comes back to 8.
        FloorCase{false, 9, 1, {7, 5, 5, 2, 2}, 5, 3, 7, 3, ActorType::Paladin, ActorType::Dwarf},
        FloorCase{false, 10, 1, {8, 5, 5, 2, 3}, 5, 4, 6, 3, ActorType::Paladin, ActorType::Dwarf},
        FloorCase{false, 10, 3, {8, 5, 5, 2, 3}, 6, 5, 6, 3, ActorType::Paladin, ActorType::Dwarf},
        FloorCase{false, 13, 1, {8, 5, 5, 2, 3}, 5, 4, 5, 3, ActorType::Paladin, ActorType::Dwarf},
        // Past the end of every list: the last values.
        FloorCase{false, 30, 1, {8, 5, 5, 2, 3}, 5, 4, 5, 3, ActorType::Paladin, ActorType::Dwarf},
        FloorCase{true, 1, 1, {10, 0, 0, 0, 0}, 4, 2, 8, 2, ActorType::Weaver, ActorType::Ninja},
        FloorCase{true, 2, 1, {11, 3, 0, 0, 0}, 4, 2, 8, 2, ActorType::ForceMage, ActorType::Ghost},
        FloorCase{true, 3, 3, {12, 4, 1, 0, 0}, 5, 3, 8, 3, ActorType::Lancer, ActorType::Beholder},
        FloorCase{true, 5, 1, {10, 4, 2, 1, 1}, 5, 3, 8, 3, ActorType::Reaper, ActorType::Overlord},
        FloorCase{true, 12, 1, {7, 7, 3, 2, 3}, 5, 4, 6, 3, ActorType::Reaper, ActorType::Overlord},
        FloorCase{
            true, 30, 1, {7, 7, 3, 3, 3}, 5, 4, 5, 3, ActorType::Reaper, ActorType::Overlord}));

TEST_F(GenerationValuesTest, TablesHaveTheirStoredLengths) {
    const std::vector<std::pair<ActorType, size_t>> lengths = {
        {ActorType::Orc, 14},     {ActorType::Imp, 16},      {ActorType::Archer, 15},
        {ActorType::Goo, 16},     {ActorType::Dwarf, 16},    {ActorType::Ninja, 15},
        {ActorType::Ghost, 15},   {ActorType::Beholder, 14}, {ActorType::Cube, 15},
        {ActorType::Overlord, 15}};
    // Comparing the sizes first catches a table for a kind that is not listed. The lengths matter
    // because ranks past the end of a table keep its last value.
    EXPECT_EQ(GenerationValues::spawnValues.size(), lengths.size());
    for (const auto& [kind, length] : lengths) {
        // at() throws for a missing kind, whereas [] on a map would quietly add an empty table for
        // later tests to find.
        EXPECT_EQ(GenerationValues::spawnValues.at(kind).size(), length) << ActorTypeName(kind);
    }
    EXPECT_EQ(GenerationValues::captainValues.size(), 14u);
    EXPECT_EQ(GenerationValues::spawnerValues.size(), 14u);
}

// The first drop comes only after six ranks: 8 turns through rank 6, 7 through rank 9, 6 through
// rank 12, and 5 from then on. Going up to rank 40 shows that the number stays at 5.
TEST_F(GenerationValuesTest, TurnsOfANewMatchFallEveryThreeRanks) {
    for (int rank = 1; rank <= 40; ++rank) {
        At(rank);
        const int expected = rank <= 6 ? 8 : rank <= 9 ? 7 : rank <= 12 ? 6 : 5;
        EXPECT_EQ(GenerationValues::NewGameMovesRemaining(rank_), expected) << rank;
        EXPECT_EQ(GenerationValues::LevelClearMovesRemaining(rank_), 4) << rank;
    }
}

// The world is the one asked about, and the kind is one without a table there. The count is what
// the formula has to give.
struct OtherWorldCase {
    bool darkWorld;
    ActorType kind;
    int rank;
    int count;
};

class GenerationValuesOtherWorldTest : public GenerationValuesTest,
                                       public ::testing::WithParamInterface<OtherWorldCase> {};

// Kinds of the other world have no table in this one and fall back to the formulas.
TEST_P(GenerationValuesOtherWorldTest, UsesTheFormula) {
    const OtherWorldCase& c = GetParam();
    At(c.rank, 1, c.darkWorld);
    // -1 is the mark for "no table". It must not leak out as a count, so the next line expects
    // zero or more from NumOfType.
    EXPECT_EQ(GenerationValues::GetSpawnValue(c.kind, c.rank, dark_), -1);
    EXPECT_EQ(GenerationValues::NumOfType(c.kind, rank_, dark_), c.count);
}

// With darkWorld false, Ninja grows from 10 at rank 1 to 13 at rank 7 and 20 at rank 30, while
// Ghost and Overlord are still at 0 at rank 10. In the dark world Archer gives 0 at rank 2 and 1
// at rank 3, which pins down the rank where it starts.
INSTANTIATE_TEST_SUITE_P(Cases, GenerationValuesOtherWorldTest,
                         ::testing::Values(OtherWorldCase{false, ActorType::Ninja, 1, 10},
                                           OtherWorldCase{false, ActorType::Ninja, 7, 13},
                                           OtherWorldCase{false, ActorType::Ninja, 30, 20},
                                           OtherWorldCase{false, ActorType::Ghost, 10, 0},
                                           OtherWorldCase{false, ActorType::Overlord, 10, 0},
                                           OtherWorldCase{true, ActorType::Orc, 3, 11},
                                           OtherWorldCase{true, ActorType::Imp, 1, 0},
                                           OtherWorldCase{true, ActorType::Imp, 3, 2},
                                           OtherWorldCase{true, ActorType::Imp, 30, 10},
                                           OtherWorldCase{true, ActorType::Archer, 2, 0},
                                           OtherWorldCase{true, ActorType::Archer, 3, 1},
                                           OtherWorldCase{true, ActorType::Archer, 30, 5},
                                           OtherWorldCase{true, ActorType::Goo, 3, 0},
                                           OtherWorldCase{true, ActorType::Dwarf, 9, 3},
                                           // Player kinds and board objects are no enemies at all.
                                           OtherWorldCase{false, ActorType::Warrior, 5, 0},
                                           OtherWorldCase{false, ActorType::Box, 5, 0},
                                           OtherWorldCase{true, ActorType::Barracks, 5, 0}));

// The world alone decides these limits. The floor tests count from the first enemy kind, so a
// change here shifts the meaning of their lists.
TEST_F(GenerationValuesTest, WorldSetsTheKindRanges) {
    At(1, 1, false);
    EXPECT_EQ(GenerationValues::FIRST_ENEMY_ACTOR_TYPE(dark_), ActorType::Orc);
    EXPECT_EQ(GenerationValues::LAST_ENEMY_ACTOR_TYPE(dark_), ActorType::Dwarf);
    EXPECT_EQ(GenerationValues::MinPlayerUnitActorType(dark_), ActorType::Warrior);
    At(1, 1, true);
    EXPECT_EQ(GenerationValues::FIRST_ENEMY_ACTOR_TYPE(dark_), ActorType::Ninja);
    EXPECT_EQ(GenerationValues::LAST_ENEMY_ACTOR_TYPE(dark_), ActorType::Overlord);
    EXPECT_EQ(GenerationValues::MinPlayerUnitActorType(dark_), ActorType::Barbarian);
}

// Rank 1 reads index 0, so rank 0 would land on -1 without a lower bound. It has to give the same
// answers as rank 1.
TEST_F(GenerationValuesTest, RankBelowOneReadsTheFirstValues) {
    At(0);
    EXPECT_EQ(GenerationValues::NumOfType(ActorType::Orc, rank_, dark_), 10);
    EXPECT_EQ(GenerationValues::NumCaptains(rank_, floor_), 4);
    EXPECT_EQ(GenerationValues::MaxPlayerUnitActorType(rank_, dark_), ActorType::Cavalry);
}

// The arguments are the interval, the value and the start: the result is (value - start) /
// interval, rounded down. For 3, 6, 4 that is 2/3 and so 0, and for 3, 13, 4 it is 9/3 = 3. A
// value before the start, as in 3, 1, 4, would be negative and gives 0. The interval may be a
// fraction: 5 / 2.5 = 2.
TEST_F(GenerationValuesTest, EveryCountsWholeIntervalsAndNeverGoesBelowZero) {
    EXPECT_EQ(GenerationValues::Every(3, 6, 4), 0);
    EXPECT_EQ(GenerationValues::Every(3, 7, 4), 1);
    EXPECT_EQ(GenerationValues::Every(3, 13, 4), 3);
    EXPECT_EQ(GenerationValues::Every(3, 1, 4), 0);
    EXPECT_EQ(GenerationValues::Every(4, 40, 0), 10);
    EXPECT_EQ(GenerationValues::Every(2.5f, 5, 0), 2);
}

TEST_F(GenerationValuesTest, TipListHoldsTheThirteenTipsAndAShuffledOrder) {
    ScrollTips::CreateTipList();
    ASSERT_EQ(ScrollTips::tipList.size(), 13u);
    EXPECT_EQ(ScrollTips::tipList[0],
              "Enemies can only move into spaces they can reach at the start of their turn.");
    EXPECT_EQ(ScrollTips::tipList[3],
              "Archers check for targets right away on their turn. They won't shoot if somthing "
              "is in the way.");
    EXPECT_EQ(ScrollTips::tipList[7],
              "If you lose a unit in battle, you will get a free one when you clear the floor");
    EXPECT_EQ(ScrollTips::tipList[12],
              "The tutorial teaches the basics of unit movement, as well as some more advanced "
              "tricks.");
    // A sorted copy must equal 0 to 12, so each tip occurs exactly once. The shuffled order itself
    // is not checked.
    std::vector<int> order = ScrollTips::tipListInts;
    std::sort(order.begin(), order.end());
    std::vector<int> all(13);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(order, all);

    // Refilling appends a new round without emptying the list first.
    ScrollTips::CreateTipListInts();
    EXPECT_EQ(ScrollTips::tipListInts.size(), 26u);
}

TEST_F(GenerationValuesTest, SetupRunsOnce) {
    // A lone 4 and a first value of 99 are nothing the setup would produce, so if both survive the
    // second call, it did no work.
    ScrollTips::tipListInts = {4};
    GenerationValues::spawnValues[ActorType::Orc][0] = 99;
    GenerationValues::SetupSpawnValues();
    EXPECT_EQ(ScrollTips::tipListInts, std::vector<int>{4});
    EXPECT_EQ(GenerationValues::spawnValues[ActorType::Orc][0], 99);
    // Puts back the real first value and a full tip order, since later tests in the same process
    // would otherwise read 99 Orcs at rank 1.
    GenerationValues::spawnValues[ActorType::Orc][0] = 10;
    ScrollTips::CreateTipList();
}

// The figures agree with the floor cases: rank 3 gives 12, 4, 1, 0, 0, and floor 3 raises captains
// and spawners to 5 and 3. The names follow the world, so the dark one lists Ninja to Overlord.
TEST_F(GenerationValuesTest, PrintParamsLogsTheWorldsKinds) {
    At(3, 3, false);
    GenerationValues::PrintParams(rank_, floor_, dark_);
    EXPECT_TRUE(
        Logged("3--- StartTurns: 8, ClearTurns: 4, Captains: 5, MonsterSpawners: 3 Orc: "
               "12, Imp: 4, Archer: 1, Goo: 0, Dwarf: 0,"));
    At(2, 1, true);
    GenerationValues::PrintParams(rank_, floor_, dark_);
    EXPECT_TRUE(
        Logged("2--- StartTurns: 8, ClearTurns: 4, Captains: 4, MonsterSpawners: 2 Ninja: "
               "11, Ghost: 3, Beholder: 0, Cube: 0, Overlord: 0,"));
}

TEST_F(GenerationValuesTest, NewGamePrintWalksTenRanksAndSavesNothing) {
    GenerationValues::NewGamePrint(1, false);
    for (int r = 1; r <= 10; ++r) {
        const std::string prefix = std::to_string(r) + "--- StartTurns:";
        const bool found = std::any_of(logged.begin(), logged.end(), [&](const auto& entry) {
            // rfind from position 0 matches only at the start of a message, so the rank has to be
            // the first thing in the line.
            return entry.second.rfind(prefix, 0) == 0;
        });
        EXPECT_TRUE(found) << r;
    }
    // Walking through the ranks must not store one as the player's progress.
    EXPECT_FALSE(SaveManager::HasKey("currentRank"));
}

}  // namespace
