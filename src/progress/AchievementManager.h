#pragma once

#include <string>

#include "engine/Event.h"
#include "progress/Achievement.h"

// Which achievements are unlocked, and the check points the game calls when a condition is
// met. The check points unlock nothing: a platform's achievement service would listen here.
class AchievementManager {
  public:
    AchievementManager() = delete;

    // Character n - 1 belongs to achievement n: 'y' unlocked, 'n' locked.
    static std::string achievmentsUnlocked;

    static constexpr int numAchivements = 15;
    static constexpr int SINGLE_TURN_UNITS_KILLED = 7;
    static constexpr int LOW_STREAK_NUM = 5;

    // Raised by every check point; nothing in the game listens.
    static engine::Event<Achievement> onCheck;

    static void CheckAchivement(Achievement achievement);
    static void ShowAchivement(Achievement achievement);
    static void ResetAchievements();
    static void LoadAchievementStatus();
    static void UnlockAchievment(int achievmentNum);
    static bool IsUnlocked(int achievmentNum);
};
