/*
 * Turns a rank, a floor and a world into the make-up of a generated floor and the turns and units
 * a match allows. SetupSpawnValues fills three shared static tables, which stay until Forget
 * empties them, so it has to run before counts are asked for. A count for a kind goes from
 * NumOfType to GetSpawnValue, which checks the world's range of kinds, and on to ValueAt, which
 * picks the element for the rank. The turn limits use no table, only constants and Every.
 */
#include "match/GenerationValues.h"

#include <algorithm>
#include <cmath>

#include "progress/ScrollTips.h"
#include "support/Debug.h"

std::map<ActorType, std::vector<int>> GenerationValues::spawnValues;
std::vector<int> GenerationValues::captainValues;
std::vector<int> GenerationValues::spawnerValues;
int GenerationValues::RankFor(int ladderRank) {
    return OVERRIDE_RANK ? OVERRIDE_RANK_VALUE : ladderRank;
}

int GenerationValues::ValueAt(const std::vector<int>& values, int theRank) {
    // The empty case returns first because clamp needs a low bound no greater than the high one,
    // and last would be -1. Rank 20 in a 14-value table reads index 13.
    if (values.empty()) return 0;
    const int last = static_cast<int>(values.size()) - 1;
    return values[static_cast<size_t>(std::clamp(theRank - 1, 0, last))];
}

void GenerationValues::SetupSpawnValues() {
    // Only spawnValues is tested, on behalf of all three tables, so they have to be filled and
    // cleared together.
    if (!spawnValues.empty()) return;
    spawnValues[ActorType::Orc] = {10, 11, 12, 11, 10, 9, 8, 8, 7, 8, 8, 8, 8, 8};
    spawnValues[ActorType::Imp] = {0, 2, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    spawnValues[ActorType::Archer] = {0, 0, 1, 2, 3, 3, 3, 4, 5, 5, 5, 5, 5, 5, 5};
    spawnValues[ActorType::Goo] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    spawnValues[ActorType::Dwarf] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3};
    captainValues = {4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    spawnerValues = {2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4};
    spawnValues[ActorType::Ninja] = {10, 11, 12, 11, 10, 9, 8, 8, 7, 7, 7, 7, 7, 7, 7};
    spawnValues[ActorType::Ghost] = {0, 3, 4, 4, 4, 5, 5, 5, 5, 5, 6, 7, 7, 7, 7};
    spawnValues[ActorType::Beholder] = {0, 0, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};
    spawnValues[ActorType::Cube] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3};
    spawnValues[ActorType::Overlord] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 3, 3, 3, 3, 3, 3};
    ScrollTips::CreateTipList();
}

void GenerationValues::Forget() {
    spawnValues.clear();
    captainValues.clear();
    spawnerValues.clear();
    ScrollTips::tipList.clear();
    ScrollTips::tipListInts.clear();
}

int GenerationValues::GetSpawnValue(ActorType type, int theRank, bool darkWorld) {
    const int kind = static_cast<int>(type);
    // Both worlds share one map, so without this range check an Orc asked for in the dark world
    // would return its light world count.
    if (kind < static_cast<int>(FIRST_ENEMY_ACTOR_TYPE(darkWorld)) ||
        kind > static_cast<int>(LAST_ENEMY_ACTOR_TYPE(darkWorld))) {
        return -1;
    }
    const auto it = spawnValues.find(type);
    if (it == spawnValues.end()) return -1;
    return ValueAt(it->second, theRank);
}

int GenerationValues::NumOfType(ActorType type, int rank, bool darkWorld) {
    const int value = GetSpawnValue(type, rank, darkWorld);
    // A 0 from the table is a real answer; only -1 goes on to the formulas below.
    if (value >= 0) return value;
    // Kinds of the other world have no table here; the help tips still ask about them.
    switch (type) {
        case ActorType::Orc:
        case ActorType::Ninja:
            return std::min(rank / 2 + 10, 20);
        case ActorType::Imp:
            // Integer division: rank 5 gives 5 / 2 + 1 = 3, and from rank 18 on the cap of 10
            // holds.
            return rank < 2 ? 0 : std::min(rank / 2 + 1, 10);
        case ActorType::Archer:
            return rank < 3 ? 0 : std::min(rank / 2, 5);
        case ActorType::Goo:
        case ActorType::Dwarf:
            return rank < 4 ? 0 : rank / 3;
        default:
            return 0;
    }
}

int GenerationValues::NumCaptains(int rank, int floor) {
    return ValueAt(captainValues, rank) + (floor == 3 ? 1 : 0);
}

int GenerationValues::NumMonsterSpawners(int rank, int floor) {
    return ValueAt(spawnerValues, rank) + (floor == 3 ? 1 : 0);
}

int GenerationValues::NewGameMovesRemaining(int rank) {
    // One turn is lost for each three whole ranks past 4: rank 7 gives 7, rank 10 gives 6, and
    // from rank 13 on the minimum of 5 holds.
    const int turns = START_NEW_GAME_TURNS - Every(3, static_cast<float>(rank), 4);
    return std::max(turns, MIN_NEW_GAME_TURNS);
}

int GenerationValues::LevelClearMovesRemaining(int rank) {
    // Start and minimum are both 4, so the result is 4 at every rank; with a lower minimum, rank 4
    // would give 3.
    const int turns = START_LEVEL_CLEAR_TURNS - Every(4, static_cast<float>(rank), 0);
    return std::max(turns, MIN_LEVEL_CLEAR_TURNS);
}

int GenerationValues::NewGamePlayerUnits(int rank) {
    return rank <= 2 ? 2 : 3;
}

int GenerationValues::MaxPlayerUnits() {
    return 3;
}

ActorType GenerationValues::FIRST_ENEMY_ACTOR_TYPE(bool darkWorld) {
    return darkWorld ? ActorType::Ninja : ActorType::Orc;
}

ActorType GenerationValues::LAST_ENEMY_ACTOR_TYPE(bool darkWorld) {
    return darkWorld ? ActorType::Overlord : ActorType::Dwarf;
}

ActorType GenerationValues::MinPlayerUnitActorType(bool darkWorld) {
    return darkWorld ? ActorType::Barbarian : ActorType::Warrior;
}

std::vector<ActorType> GenerationValues::OffensiveKinds(bool darkWorld) {
    if (darkWorld) return {ActorType::Barbarian, ActorType::Weaver};
    return {ActorType::Warrior, ActorType::Cavalry};
}

ActorType GenerationValues::MaxPlayerUnitActorType(int rank, bool darkWorld) {
    const bool dark = darkWorld;
    if (rank <= 1) return dark ? ActorType::Weaver : ActorType::Cavalry;
    if (rank == 2) return dark ? ActorType::ForceMage : ActorType::Mage;
    if (rank == 3) return dark ? ActorType::Lancer : ActorType::Wizard;
    return dark ? ActorType::Reaper : ActorType::Paladin;
}

ActorType GenerationValues::MaxEnemyUnitActorType(int rank, bool darkWorld) {
    ActorType highest = FIRST_ENEMY_ACTOR_TYPE(darkWorld);
    // The last kind with a count above 0 wins, so the enum order decides the result. In the light
    // world rank 1 gives Orc, and rank 5 gives Dwarf, the end of the range, with a count of 1.
    for (ActorType type : EnemyKinds(darkWorld)) {
        if (NumOfType(type, rank, darkWorld) > 0) highest = type;
    }
    return highest;
}

std::vector<ActorType> GenerationValues::EnemyKinds(bool darkWorld) {
    std::vector<ActorType> kinds;
    const int first = static_cast<int>(FIRST_ENEMY_ACTOR_TYPE(darkWorld));
    const int last = static_cast<int>(LAST_ENEMY_ACTOR_TYPE(darkWorld));
    // Steps through the numeric values, so a kind added to the enum between the two ends joins
    // that world's enemies.
    for (int kind = first; kind <= last; ++kind)
        kinds.push_back(static_cast<ActorType>(kind));
    return kinds;
}

std::string GenerationValues::NameActorType(ActorType type) {
    return ActorTypeName(type);
}

int GenerationValues::Every(float interval, float value, float after) {
    // floor rounds a negative quotient down, and max then lifts it to 0. Value 10 past 4 at
    // interval 3 gives 6 / 3 = 2.
    const int count = static_cast<int>(std::floor((value - after) / interval));
    return std::max(count, 0);
}

void GenerationValues::PrintParams(int rank, int floor, bool darkWorld) {
    if (!DEBUG_GENERATION) return;
    std::string line =
        fmt::format("{4}--- StartTurns: {3}, ClearTurns: {2}, Captains: {1}, MonsterSpawners: {0}",
                    NumMonsterSpawners(rank, floor), NumCaptains(rank, floor),
                    LevelClearMovesRemaining(rank), NewGameMovesRemaining(rank), rank);
    for (ActorType type : EnemyKinds(darkWorld))
        line += fmt::format(" {0}: {1},", NameActorType(type), NumOfType(type, rank, darkWorld));
    Debug::Log(line);
}

void GenerationValues::NewGamePrint(int floor, bool darkWorld) {
    for (int r = 1; r <= 10; ++r)
        PrintParams(RankFor(r), floor, darkWorld);
}
