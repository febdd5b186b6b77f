#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/ActorType.h"

// The difficulty curve: what a generated floor holds for the current rank (and floor), the
// turns and units a match starts with, the unlocked kinds, and the scroll tips.
class GenerationValues {
  public:
    GenerationValues() = delete;

    // Per enemy kind, the count on a generated floor by rank (element 0 is rank 1).
    static std::map<ActorType, std::vector<int>> spawnValues;
    static std::vector<int> captainValues;
    static std::vector<int> spawnerValues;
    static std::vector<std::string> tipList;
    // Indices of tipList in shuffled order, used up by the scroll tips.
    static std::vector<int> tipListInts;

    static constexpr int START_NEW_GAME_TURNS = 8;
    static constexpr int MIN_NEW_GAME_TURNS = 5;
    static constexpr int START_LEVEL_CLEAR_TURNS = 4;
    static constexpr int MIN_LEVEL_CLEAR_TURNS = 4;
    static constexpr bool OVERRIDE_RANK = false;
    static constexpr int OVERRIDE_RANK_VALUE = 5;
    static constexpr bool DEBUG_GENERATION = true;

    static void SetupSpawnValues();
    // -1 when the kind is no enemy of the current world or has no table.
    static int GetSpawnValue(ActorType type, int theRank);
    static int NumOfType(ActorType type);
    static int NumCaptains();
    static int NumMonsterSpawners();
    static int NewGameMovesRemaining();
    static int LevelClearMovesRemaining();
    static int NewGamePlayerUnits();
    static int MaxPlayerUnits();

    static ActorType FIRST_ENEMY_ACTOR_TYPE();
    static ActorType LAST_ENEMY_ACTOR_TYPE();
    static ActorType MinPlayerUnitActorType();
    static ActorType MaxPlayerUnitActorType();
    static ActorType MaxEnemyUnitActorType();
    static std::string NameActorType(ActorType type);

    // Whole intervals of `value` past `after`, never below 0.
    static int Every(float interval, float value, float after);

    static void CreateTipList();
    static void CreateTipListInts();

    static void PrintParams();
    static void NewGamePrint();

  private:
    static int CurrentRank();
    static int CurrentFloor();
    // A rank past the end takes the last value; ranks below 1 take the first.
    static int ValueAt(const std::vector<int>& values, int theRank);
};
