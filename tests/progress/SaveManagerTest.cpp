/*
 * Checks how SaveManager maps typed values onto the engine's store. Bools are kept as the ints 0
 * and 1 and floats as whole hundredths, so GetInt can show what SetBool or SetFloat really stored.
 * The fixture's engine supplies the store for the tests up to the restart test, which opens two
 * engines of its own, one after the other, on the same file.
 */
#include "progress/SaveManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "../engine/EngineFixture.h"
#include "engine/prefs/Prefs.h"

namespace {

class SaveManagerTest : public EngineFixture {};

TEST_F(SaveManagerTest, AbsentKeysReadAsTheDefaults) {
    EXPECT_EQ(SaveManager::GetInt("never"), -1);
    // The int default of -1, read as hundredths.
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("never"), -0.01f);
    // Absent reads as false although a stored int other than 0 reads as true, so GetBool cannot
    // simply test the -1 that GetInt returns.
    EXPECT_FALSE(SaveManager::GetBool("never"));
    EXPECT_EQ(SaveManager::GetString("never"), "");
    EXPECT_FALSE(SaveManager::HasKey("never"));
}

TEST_F(SaveManagerTest, PresentKeysReadBackWhatWasSet) {
    SaveManager::SetInt("zero", 0);
    SaveManager::SetInt("minusOne", -1);
    SaveManager::SetString("empty", "");
    SaveManager::SetString("text", "ynny");
    SaveManager::SetBool("on", true);
    SaveManager::SetBool("off", false);

    EXPECT_EQ(SaveManager::GetInt("zero"), 0);
    // A stored -1 reads the same as an absent key, so HasKey is what tells the two apart.
    EXPECT_TRUE(SaveManager::HasKey("minusOne"));
    EXPECT_EQ(SaveManager::GetInt("minusOne"), -1);
    EXPECT_TRUE(SaveManager::HasKey("empty"));
    EXPECT_EQ(SaveManager::GetString("text"), "ynny");
    EXPECT_TRUE(SaveManager::GetBool("on"));
    EXPECT_EQ(SaveManager::GetInt("on"), 1);
    EXPECT_FALSE(SaveManager::GetBool("off"));
    EXPECT_EQ(SaveManager::GetInt("off"), 0);
    EXPECT_TRUE(SaveManager::HasKey("off"));

    // A bool is any stored int other than 0.
    SaveManager::SetInt("five", 5);
    EXPECT_TRUE(SaveManager::GetBool("five"));
}

struct FloatCase {
    float value;
    int stored;
    // The stored int divided by 100, so digits past the second decimal are gone.
    float readBack;
};

class SaveManagerFloatTest : public SaveManagerTest,
                             public ::testing::WithParamInterface<FloatCase> {};

// Reading the key through GetInt shows the hundredths themselves: 0.456 is stored as 45 and comes
// back as 0.45.
TEST_P(SaveManagerFloatTest, IsStoredAsTruncatedHundredths) {
    const auto& c = GetParam();
    SaveManager::SetFloat("volume", c.value);
    EXPECT_EQ(SaveManager::GetInt("volume"), c.stored) << c.value;
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("volume"), c.readBack) << c.value;
}

// 0.57f and 0.29f lie just below their decimal values, so cutting the exact product with 100 would
// give 56 and 28, where 57 and 29 are expected. -0.019f is stored as -1 and so reads like an
// absent key. NaN has no int value and is expected to be stored as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveManagerFloatTest,
    ::testing::Values(FloatCase{0.456f, 45, 0.45f}, FloatCase{0.4f, 40, 0.4f},
                      FloatCase{-0.019f, -1, -0.01f},
                      // Toward zero, not down.
                      FloatCase{-0.456f, -45, -0.45f}, FloatCase{0.009f, 0, 0.0f},
                      FloatCase{-0.009f, 0, 0.0f}, FloatCase{0.0f, 0, 0.0f},
                      FloatCase{1.0f, 100, 1.0f},
                      // Two-decimal slider values keep their hundredths.
                      FloatCase{0.57f, 57, 0.57f}, FloatCase{0.29f, 29, 0.29f},
                      // Values beyond the int range clamp instead of overflowing.
                      FloatCase{1e30f, std::numeric_limits<int>::max(), 21474836.47f},
                      FloatCase{-1e30f, std::numeric_limits<int>::min(), -21474836.48f},
                      FloatCase{std::numeric_limits<float>::quiet_NaN(), 0, 0.0f}));

TEST_F(SaveManagerTest, DeleteAllRemovesEveryKey) {
    const char* intKeys[] = {"firstLoad",
                             "currentRank",
                             "dCurrentRank",
                             "currentRankValue",
                             "numWins",
                             "EnemyKilled",
                             "currUpdateId",
                             "dividerEnabled",
                             "Screenmanager Resolution Width",
                             "Screenmanager Resolution Height",
                             "Screenmanager Is Fullscreen mode"};
    // 3 differs from the default of -1, so reading -1 after the delete shows that the value is
    // gone.
    for (const char* key : intKeys)
        SaveManager::SetInt(key, 3);
    SaveManager::SetFloat("soundVolume", 0.4f);
    SaveManager::SetFloat("musicVolume", 0.0f);
    SaveManager::SetString("achievmentsUnlocked", "nnnnnnnnnnnnnnn");
    SaveManager::SetString("levelsCompleted", "abc");
    // A key written straight to the engine store goes too.
    engine.prefs().SetFloat("engineOwn", 1.5f);

    SaveManager::DeleteAll();

    for (const char* key : intKeys) {
        EXPECT_FALSE(SaveManager::HasKey(key)) << key;
        EXPECT_EQ(SaveManager::GetInt(key), -1) << key;
    }
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("soundVolume"), -0.01f);
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("musicVolume"), -0.01f);
    EXPECT_EQ(SaveManager::GetString("achievmentsUnlocked"), "");
    EXPECT_EQ(SaveManager::GetString("levelsCompleted"), "");
    EXPECT_FALSE(engine.prefs().HasKey("engineOwn"));
}

TEST(SaveManagerRestartTest, WhatWasSetSurvivesARestartWithoutAnExplicitFlush) {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real directory name afterwards.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "save-manager-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "prefs.json";
    {
        // The block ends this engine before the second one opens the file, so the values must have
        // reached prefs.json by then.
        engine::Engine first(engine::Prefs::OpenFile(file));
        SaveManager::SetFloat("musicVolume", 0.4f);
        SaveManager::SetBool("dividerEnabled", true);
        SaveManager::SetString("scrollsFound", "yn");
    }
    {
        engine::Engine second(engine::Prefs::OpenFile(file));
        EXPECT_FLOAT_EQ(SaveManager::GetFloat("musicVolume"), 0.4f);
        EXPECT_TRUE(SaveManager::GetBool("dividerEnabled"));
        EXPECT_EQ(SaveManager::GetString("scrollsFound"), "yn");
        EXPECT_EQ(SaveManager::GetInt("currentRank"), -1);
    }
    // Both engines are destroyed by now, so neither can write into the directory after it is
    // removed.
    std::filesystem::remove_all(pattern);
}

}  // namespace
