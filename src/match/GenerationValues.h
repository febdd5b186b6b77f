#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/ActorType.h"

// The difficulty curve: what a generated floor holds for a rank, a floor and a world, the
// turns and units a match starts with, and the unlocked kinds. Pure tables: nothing here
// reads the scene or the store.
class GenerationValues {
  public:
    GenerationValues() = delete;

    // Per enemy kind, the count on a generated floor by rank (element 0 is rank 1).
    static std::map<ActorType, std::vector<int>> spawnValues;
    static std::vector<int> captainValues;
    static std::vector<int> spawnerValues;

    static constexpr int START_NEW_GAME_TURNS = 8;
    static constexpr int MIN_NEW_GAME_TURNS = 5;
    static constexpr int START_LEVEL_CLEAR_TURNS = 4;
    static constexpr int MIN_LEVEL_CLEAR_TURNS = 4;
    static constexpr bool OVERRIDE_RANK = false;
    static constexpr int OVERRIDE_RANK_VALUE = 5;
    static constexpr bool DEBUG_GENERATION = true;

    static void SetupSpawnValues();
    // Empties the tables and the tips, so the first match of a new game fills and shuffles
    // them again, as the first match after start-up does.
    static void Forget();
    // The rank the tables are read at for a ladder rank (a debug switch can pin it).
    static int RankFor(int ladderRank);
    // -1 when the kind is no enemy of the world or has no table.
    static int GetSpawnValue(ActorType type, int theRank, bool darkWorld);
    static int NumOfType(ActorType type, int rank, bool darkWorld);
    static int NumCaptains(int rank, int floor);
    static int NumMonsterSpawners(int rank, int floor);
    static int NewGameMovesRemaining(int rank);
    static int LevelClearMovesRemaining(int rank);
    static int NewGamePlayerUnits(int rank);
    static int MaxPlayerUnits();

    static ActorType FIRST_ENEMY_ACTOR_TYPE(bool darkWorld);
    static ActorType LAST_ENEMY_ACTOR_TYPE(bool darkWorld);
    // Every kind number from the world's first enemy to its last, in order.
    static std::vector<ActorType> EnemyKinds(bool darkWorld);
    static ActorType MinPlayerUnitActorType(bool darkWorld);
    // The world's kinds that strike; a band left without one is given one of them.
    static std::vector<ActorType> OffensiveKinds(bool darkWorld);
    static ActorType MaxPlayerUnitActorType(int rank, bool darkWorld);
    static ActorType MaxEnemyUnitActorType(int rank, bool darkWorld);
    static std::string NameActorType(ActorType type);

    // Whole intervals of `value` past `after`, never below 0.
    static int Every(float interval, float value, float after);

    static void PrintParams(int rank, int floor, bool darkWorld);
    // The parameters of ranks 1 to 10, for reading the curve in the log.
    static void NewGamePrint(int floor, bool darkWorld);

  private:
    // A rank past the end takes the last value; ranks below 1 take the first.
    static int ValueAt(const std::vector<int>& values, int theRank);
};
