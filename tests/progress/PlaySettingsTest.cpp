/*
 * Checks that a play setting reads as its default when the stored int is absent or not a permitted
 * value, and that the setters store a permitted one. PlaySettings is handed no engine: its static
 * calls reach the store of the Engine alive at the time, so a test creates one before it reads or
 * writes. The cycling calls take the current value as an argument and return the next step.
 */
#include "progress/PlaySettings.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "progress/SaveManager.h"

namespace {

TEST(PlaySettingsTest, StoredValuesOutOfRangeReadAsTheDefaults) {
    struct Case {
        const char* stored;  // nullptr: absent
        bool overlay, colorBlind, reducedMotion;
        int speed;
    };
    // The same int goes under all four keys, so a row shows what one number means to each setting.
    // 2 is a speed but not a flag: the overlay falls back to on, the other two flags to off, and
    // the speed reads 2.
    const Case cases[] = {
        {nullptr, true, false, false, 1}, {"0", false, false, false, 1},
        {"1", true, true, true, 1},       {"2", true, false, false, 2},
        {"4", true, false, false, 4},     {"3", true, false, false, 1},
        {"-1", true, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        engine::Engine e;
        for (const char* key : {PlaySettings::THREAT_OVERLAY_KEY, PlaySettings::ENEMY_SPEED_KEY,
                                PlaySettings::COLOR_BLIND_KEY, PlaySettings::REDUCED_MOTION_KEY}) {
            if (c.stored) SaveManager::SetInt(key, std::stoi(c.stored));
        }
        EXPECT_EQ(PlaySettings::ThreatOverlay(), c.overlay);
        EXPECT_EQ(PlaySettings::ColorBlindPalette(), c.colorBlind);
        EXPECT_EQ(PlaySettings::ReducedMotion(), c.reducedMotion);
        EXPECT_EQ(PlaySettings::EnemyPhaseSpeed(), c.speed);
    }
}

TEST(PlaySettingsTest, SettingsAreStoredAndTheSpeedCycles) {
    engine::Engine e;
    PlaySettings::SetThreatOverlay(false);
    PlaySettings::SetColorBlindPalette(true);
    PlaySettings::SetReducedMotion(true);
    PlaySettings::SetEnemyPhaseSpeed(3);
    EXPECT_EQ(e.prefs().GetInt(PlaySettings::THREAT_OVERLAY_KEY), 0);
    EXPECT_EQ(e.prefs().GetInt(PlaySettings::COLOR_BLIND_KEY), 1);
    EXPECT_EQ(e.prefs().GetInt(PlaySettings::REDUCED_MOTION_KEY), 1);
    EXPECT_EQ(e.prefs().GetInt(PlaySettings::ENEMY_SPEED_KEY), 1) << "3 is no speed";
    int speed = 1;
    for (int expected : {2, 4, 1}) {
        speed = PlaySettings::NextEnemyPhaseSpeed(speed);
        EXPECT_EQ(speed, expected);
    }
}

TEST(PlaySettingsTest, UiScaleReadsOnlyItsStepsAndCyclesRound) {
    // The steps run from 75 to 200 by 25. 50 and 225 fall one step outside the ends and read as
    // 100, not as 75 or 200.
    const std::pair<int, int> cases[] = {{75, 75},  {100, 100}, {125, 125}, {200, 200},
                                         {50, 100}, {225, 100}, {110, 100}, {0, 100}};
    for (const auto& [stored, read] : cases) {
        SCOPED_TRACE(stored);
        engine::Engine e;
        SaveManager::SetInt(PlaySettings::UI_SCALE_KEY, stored);
        EXPECT_EQ(PlaySettings::UiScalePercent(), read);
    }
    engine::Engine e;
    EXPECT_EQ(PlaySettings::UiScalePercent(), 100) << "absent";
    // 130 lies nearest to 125 but is stored as 100, so the setter falls back to the default
    // instead of rounding.
    PlaySettings::SetUiScalePercent(130);
    EXPECT_EQ(e.prefs().GetInt(PlaySettings::UI_SCALE_KEY), 100) << "130 is no step";
    int percent = 100;
    for (int expected : {125, 150, 175, 200, 75, 100}) {
        percent = PlaySettings::NextUiScalePercent(percent);
        EXPECT_EQ(percent, expected);
    }
}

}  // namespace
