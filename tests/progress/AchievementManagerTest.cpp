/*
 * Checks how unlocked achievements are kept as a string of 'y' and 'n' marks, where achievement
 * number k sits at index k - 1. The manager holds a static live copy, achievmentsUnlocked, and
 * fills it from SaveManager's store at the first read or unlock. The tests therefore write the
 * store first, then call the manager, and compare the live copy with the stored one.
 */
#include "progress/AchievementManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "progress/SaveManager.h"

namespace {

// The live copy is static and outlives a test, so without the clear a test would read the marks
// left by the one before it instead of its own store.
class AchievementManagerTest : public EngineFixture {
  protected:
    // Each test is a fresh run: nothing loaded yet.
    AchievementManagerTest() { AchievementManager::achievmentsUnlocked.clear(); }
};

TEST_F(AchievementManagerTest, NothingStoredReadsAsAllLocked) {
    EXPECT_FALSE(AchievementManager::IsUnlocked(3));
    // The first read also writes the 15 locked marks when the key is absent.
    EXPECT_EQ(SaveManager::GetString("achievmentsUnlocked"), std::string(15, 'n'));
}

TEST_F(AchievementManagerTest, AShortStoredStringIsPadded) {
    SaveManager::SetString("achievmentsUnlocked", "yyn");
    EXPECT_TRUE(AchievementManager::IsUnlocked(1));
    EXPECT_TRUE(AchievementManager::IsUnlocked(2));
    EXPECT_FALSE(AchievementManager::IsUnlocked(3));
    EXPECT_EQ(AchievementManager::achievmentsUnlocked, "yyn" + std::string(12, 'n'));
    // Reading does not write the padding back.
    EXPECT_EQ(SaveManager::GetString("achievmentsUnlocked"), "yyn");
}

TEST_F(AchievementManagerTest, ALongerStoredStringIsKeptWhole) {
    SaveManager::SetString("achievmentsUnlocked", std::string(15, 'n') + "yy");
    EXPECT_TRUE(AchievementManager::IsUnlocked(17));
    EXPECT_FALSE(AchievementManager::IsUnlocked(18));
    EXPECT_EQ(AchievementManager::achievmentsUnlocked.size(), 17u);
}

TEST_F(AchievementManagerTest, UnlockingStoresOneCharacter) {
    AchievementManager::ResetAchievements();
    AchievementManager::UnlockAchievment(15);
    EXPECT_EQ(SaveManager::GetString("achievmentsUnlocked"), std::string(14, 'n') + "y");
    EXPECT_TRUE(AchievementManager::IsUnlocked(15));
    EXPECT_FALSE(AchievementManager::IsUnlocked(14));
}

TEST_F(AchievementManagerTest, UnlockingBeforeAnythingLoadedKeepsWhatWasStored) {
    SaveManager::SetString("achievmentsUnlocked", "ynnnnnnnnnnnnnn");
    // Number 3 is index 2, so the third mark turns to 'y'. The stored first mark survives because
    // the string is loaded before it is changed.
    AchievementManager::UnlockAchievment(3);
    EXPECT_EQ(SaveManager::GetString("achievmentsUnlocked"), "ynynnnnnnnnnnnn");
}

TEST_F(AchievementManagerTest, NumbersOutsideTheListAreIgnored) {
    AchievementManager::ResetAchievements();
    // With 15 marks, 0 and -1 would index before the string and 16 just past its end.
    for (int number : {0, -1, 16, 99}) {
        AchievementManager::UnlockAchievment(number);
        EXPECT_FALSE(AchievementManager::IsUnlocked(number)) << number;
    }
    EXPECT_EQ(SaveManager::GetString("achievmentsUnlocked"), std::string(15, 'n'));
}

TEST_F(AchievementManagerTest, ResetLocksEverything) {
    SaveManager::SetString("achievmentsUnlocked", std::string(15, 'y'));
    AchievementManager::ResetAchievements();
    EXPECT_EQ(SaveManager::GetString("achievmentsUnlocked"), std::string(15, 'n'));
    EXPECT_FALSE(AchievementManager::IsUnlocked(1));
}

TEST_F(AchievementManagerTest, CheckPointsUnlockNothing) {
    std::vector<Achievement> heard;
    AchievementManager::onCheck.AddListener([&](Achievement a) { heard.push_back(a); });
    AchievementManager::CheckAchivement(Achievement::KillXSingleTurn);
    AchievementManager::ShowAchivement(Achievement::Wins10);
    // The listener holds heard by reference and onCheck is static, so it has to be removed before
    // heard goes away.
    AchievementManager::onCheck.RemoveAllListeners();

    EXPECT_EQ(heard, std::vector<Achievement>{Achievement::KillXSingleTurn});
    // Has to come before IsUnlocked, whose first read would write the default marks under this
    // key.
    EXPECT_FALSE(SaveManager::HasKey("achievmentsUnlocked"));
    EXPECT_FALSE(AchievementManager::IsUnlocked(static_cast<int>(Achievement::KillXSingleTurn)));
}

}  // namespace
