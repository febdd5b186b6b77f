/*
 * Keeps one mark for each achievement in a string stored through SaveManager, with a working copy
 * in achievmentsUnlocked. Unlocking and asking both load the stored string first, so it wins over
 * whatever the copy holds, and unlocking writes the whole string back. CheckAchivement stands
 * apart: it raises onCheck and changes no mark.
 */
#include "progress/AchievementManager.h"

#include "progress/SaveManager.h"
#include "support/Debug.h"

std::string AchievementManager::achievmentsUnlocked;
engine::Event<Achievement> AchievementManager::onCheck;

namespace {
const char* const kSaveKey = "achievmentsUnlocked";
}  // namespace

void AchievementManager::CheckAchivement(Achievement achievement) {
    onCheck.Invoke(achievement);
}

void AchievementManager::ShowAchivement(Achievement) {}

void AchievementManager::ResetAchievements() {
    achievmentsUnlocked = std::string(numAchivements, 'n');
    SaveManager::SetString(kSaveKey, achievmentsUnlocked);
}

void AchievementManager::LoadAchievementStatus() {
    if (!SaveManager::HasKey(kSaveKey)) {
        ResetAchievements();
        return;
    }
    achievmentsUnlocked = SaveManager::GetString(kSaveKey);
    // A stored string of 12 marks gains three 'n'; a longer one keeps its extra characters. The
    // padding is stored only with the next unlock.
    if (achievmentsUnlocked.size() < numAchivements) {
        achievmentsUnlocked.append(numAchivements - achievmentsUnlocked.size(), 'n');
    }
}

void AchievementManager::UnlockAchievment(int achievmentNum) {
    // Loaded here rather than trusted to have been: an unloaded string has no characters.
    LoadAchievementStatus();
    if (achievmentNum < 1 || achievmentNum > static_cast<int>(achievmentsUnlocked.size())) {
        Debug::LogWarning("no achievement {0} to unlock", achievmentNum);
        return;
    }
    achievmentsUnlocked[static_cast<size_t>(achievmentNum - 1)] = 'y';
    SaveManager::SetString(kSaveKey, achievmentsUnlocked);
}

bool AchievementManager::IsUnlocked(int achievmentNum) {
    LoadAchievementStatus();
    // The range is tested before the character is read, so 0 answers false.
    return achievmentNum >= 1 && achievmentNum - 1 < static_cast<int>(achievmentsUnlocked.size()) &&
           achievmentsUnlocked[static_cast<size_t>(achievmentNum - 1)] == 'y';
}
