#pragma once

#include <map>
#include <string>

#include "board/Level.h"
#include "support/ActorType.h"

// The tutorial levels and which of them the player has completed.
class Levels {
  public:
    Levels() = delete;

    static std::map<int, Level> dict;
    // Character i - 1 is 'y' when level i is completed, 'n' when not.
    static std::string levelsCompleted;

    // Builds the levels and loads the completion string, the first time only.
    static void Init();
    static void LoadLevelsCompleted();
    static void ResetSave();
    static void LevelCompleted(int level);
    static bool IsComplete(int level);
};
