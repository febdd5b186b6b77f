#include "match/GenerationValues.h"

#include <algorithm>
#include <cmath>

#include "match/Game.h"
#include "progress/RankManager.h"
#include "support/Debug.h"
#include "support/Helpers.h"

std::map<ActorType, std::vector<int>> GenerationValues::spawnValues;
std::vector<int> GenerationValues::captainValues;
std::vector<int> GenerationValues::spawnerValues;
std::vector<std::string> GenerationValues::tipList;
std::vector<int> GenerationValues::tipListInts;

int GenerationValues::CurrentRank() {
    if (OVERRIDE_RANK) return OVERRIDE_RANK_VALUE;
    return RankManager::Instance()->mCurrentRank;
}

int GenerationValues::CurrentFloor() {
    return Game::Instance()->currentLevel;
}

int GenerationValues::ValueAt(const std::vector<int>& values, int theRank) {
    if (values.empty()) return 0;
    const int last = static_cast<int>(values.size()) - 1;
    return values[static_cast<size_t>(std::clamp(theRank - 1, 0, last))];
}

void GenerationValues::SetupSpawnValues() {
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
    CreateTipList();
}

int GenerationValues::GetSpawnValue(ActorType type, int theRank) {
    const int kind = static_cast<int>(type);
    if (kind < static_cast<int>(FIRST_ENEMY_ACTOR_TYPE()) ||
        kind > static_cast<int>(LAST_ENEMY_ACTOR_TYPE())) {
        return -1;
    }
    const auto it = spawnValues.find(type);
    if (it == spawnValues.end()) return -1;
    return ValueAt(it->second, theRank);
}

int GenerationValues::NumOfType(ActorType type) {
    const int rank = CurrentRank();
    const int value = GetSpawnValue(type, rank);
    if (value >= 0) return value;
    // Kinds of the other world have no table here; the help tips still ask about them.
    switch (type) {
        case ActorType::Orc:
        case ActorType::Ninja:
            return std::min(rank / 2 + 10, 20);
        case ActorType::Imp:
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

int GenerationValues::NumCaptains() {
    return ValueAt(captainValues, CurrentRank()) + (CurrentFloor() == 3 ? 1 : 0);
}

int GenerationValues::NumMonsterSpawners() {
    return ValueAt(spawnerValues, CurrentRank()) + (CurrentFloor() == 3 ? 1 : 0);
}

int GenerationValues::NewGameMovesRemaining() {
    const int turns = START_NEW_GAME_TURNS - Every(3, static_cast<float>(CurrentRank()), 4);
    return std::max(turns, MIN_NEW_GAME_TURNS);
}

int GenerationValues::LevelClearMovesRemaining() {
    const int turns = START_LEVEL_CLEAR_TURNS - Every(4, static_cast<float>(CurrentRank()), 0);
    return std::max(turns, MIN_LEVEL_CLEAR_TURNS);
}

int GenerationValues::NewGamePlayerUnits() {
    return CurrentRank() <= 2 ? 2 : 3;
}

int GenerationValues::MaxPlayerUnits() {
    return 3;
}

ActorType GenerationValues::FIRST_ENEMY_ACTOR_TYPE() {
    return MatchSettings::Current().darkWorld ? ActorType::Ninja : ActorType::Orc;
}

ActorType GenerationValues::LAST_ENEMY_ACTOR_TYPE() {
    return MatchSettings::Current().darkWorld ? ActorType::Overlord : ActorType::Dwarf;
}

ActorType GenerationValues::MinPlayerUnitActorType() {
    return MatchSettings::Current().darkWorld ? ActorType::Barbarian : ActorType::Warrior;
}

ActorType GenerationValues::MaxPlayerUnitActorType() {
    const int rank = CurrentRank();
    const bool dark = MatchSettings::Current().darkWorld;
    if (rank <= 1) return dark ? ActorType::Weaver : ActorType::Cavalry;
    if (rank == 2) return dark ? ActorType::ForceMage : ActorType::Mage;
    if (rank == 3) return dark ? ActorType::Lancer : ActorType::Wizard;
    return dark ? ActorType::Reaper : ActorType::Paladin;
}

ActorType GenerationValues::MaxEnemyUnitActorType() {
    ActorType highest = FIRST_ENEMY_ACTOR_TYPE();
    const int first = static_cast<int>(FIRST_ENEMY_ACTOR_TYPE());
    const int last = static_cast<int>(LAST_ENEMY_ACTOR_TYPE());
    for (int kind = first; kind <= last; ++kind) {
        const auto type = static_cast<ActorType>(kind);
        if (NumOfType(type) > 0) highest = type;
    }
    return highest;
}

std::string GenerationValues::NameActorType(ActorType type) {
    return ActorTypeName(type);
}

int GenerationValues::Every(float interval, float value, float after) {
    const int count = static_cast<int>(std::floor((value - after) / interval));
    return std::max(count, 0);
}

void GenerationValues::CreateTipList() {
    tipList = {
        "Enemies can only move into spaces they can reach at the start of their turn.",
        "Killing a Dwarf with the cavalry's leap allows you to kill protected units with the "
        "stab.",
        "Don't be discouraged if you lose. Your rank is there to provide an appropriate "
        "challenge.",
        "Archers check for targets right away on their turn. They won't shoot if somthing is in "
        "the way.",
        "Standing on enemy spawners prevents enemies from appearing.",
        "A match consists of three floors. Whether you win or lose, you start over from floor 1.",
        "Dwarves can't protect other Dwarves. That would just be silly.",
        "If you lose a unit in battle, you will get a free one when you clear the floor",
        "The Cavalry can leap onto units to kill them before doing his stab attack",
        "If you move 2 spaces with the Mage, he will only be able to do a melee attack with his "
        "staff",
        "Some units are able to attack while standing in place!",
        "You can select enemy units to see their attack patterns.",
        "The tutorial teaches the basics of unit movement, as well as some more advanced tricks.",
    };
    tipListInts.clear();
    CreateTipListInts();
}

void GenerationValues::CreateTipListInts() {
    for (int i = 0; i < static_cast<int>(tipList.size()); ++i)
        tipListInts.push_back(i);
    Helpers::Shuffle(tipListInts);
}

void GenerationValues::PrintParams() {
    if (!DEBUG_GENERATION) return;
    std::string line =
        fmt::format("{4}--- StartTurns: {3}, ClearTurns: {2}, Captains: {1}, MonsterSpawners: {0}",
                    NumMonsterSpawners(), NumCaptains(), LevelClearMovesRemaining(),
                    NewGameMovesRemaining(), CurrentRank());
    const int first = static_cast<int>(FIRST_ENEMY_ACTOR_TYPE());
    const int last = static_cast<int>(LAST_ENEMY_ACTOR_TYPE());
    for (int kind = first; kind <= last; ++kind) {
        const auto type = static_cast<ActorType>(kind);
        line += fmt::format(" {0}: {1},", NameActorType(type), NumOfType(type));
    }
    Debug::Log(line);
}

void GenerationValues::NewGamePrint() {
    RankManager* ranks = RankManager::Instance();
    const int remembered = ranks->mCurrentRank;
    for (int r = 1; r <= 10; ++r) {
        ranks->SetRank(r, false);
        PrintParams();
    }
    ranks->SetRank(remembered, false);
}
