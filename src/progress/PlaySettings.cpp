/*
 * Reads and writes each setting straight through SaveManager and keeps no copy here. Numbers are
 * checked both ways: a stored one that fails reads as the default, and a setter given a bad one
 * stores the default in its place. The Next functions only work out the following value; storing
 * it is left to the setters.
 */
#include "progress/PlaySettings.h"

#include "progress/SaveManager.h"

namespace PlaySettings {

namespace {

// An absent key reads as the default; any value but 0 or 1 is not ours and reads so too.
bool ReadSwitch(const char* key, bool fallback) {
    if (!SaveManager::HasKey(key)) return fallback;
    const int stored = SaveManager::GetInt(key);
    if (stored != 0 && stored != 1) return fallback;
    return stored == 1;
}

bool ValidSpeed(int speed) {
    return speed == 1 || speed == 2 || speed == 4;
}

constexpr int kScaleStep = 25;
constexpr int kMinScale = 75;
constexpr int kMaxScale = 200;

bool ValidScale(int percent) {
    // 125 passes; 110 lies in the range but leaves 10 when divided by 25, so it fails.
    return percent >= kMinScale && percent <= kMaxScale && percent % kScaleStep == 0;
}

}  // namespace

bool ThreatOverlay() {
    return ReadSwitch(THREAT_OVERLAY_KEY, true);
}
void SetThreatOverlay(bool on) {
    SaveManager::SetInt(THREAT_OVERLAY_KEY, on ? 1 : 0);
}

int EnemyPhaseSpeed() {
    if (!SaveManager::HasKey(ENEMY_SPEED_KEY)) return 1;
    const int stored = SaveManager::GetInt(ENEMY_SPEED_KEY);
    return ValidSpeed(stored) ? stored : 1;
}
void SetEnemyPhaseSpeed(int speed) {
    SaveManager::SetInt(ENEMY_SPEED_KEY, ValidSpeed(speed) ? speed : 1);
}
int NextEnemyPhaseSpeed(int speed) {
    // Both 4 and a speed outside the cycle, such as 3, go to 1.
    return speed == 1 ? 2 : (speed == 2 ? 4 : 1);
}

bool ColorBlindPalette() {
    return ReadSwitch(COLOR_BLIND_KEY, false);
}
void SetColorBlindPalette(bool on) {
    SaveManager::SetInt(COLOR_BLIND_KEY, on ? 1 : 0);
}

bool ReducedMotion() {
    return ReadSwitch(REDUCED_MOTION_KEY, false);
}
void SetReducedMotion(bool on) {
    SaveManager::SetInt(REDUCED_MOTION_KEY, on ? 1 : 0);
}

int UiScalePercent() {
    if (!SaveManager::HasKey(UI_SCALE_KEY)) return 100;
    const int stored = SaveManager::GetInt(UI_SCALE_KEY);
    return ValidScale(stored) ? stored : 100;
}
void SetUiScalePercent(int percent) {
    SaveManager::SetInt(UI_SCALE_KEY, ValidScale(percent) ? percent : 100);
}
int NextUiScalePercent(int percent) {
    // 175 gives 200, and 200 starts again at 75. So does an invalid size such as 110, since adding
    // a step to it would give 135, still off the steps.
    return percent >= kMaxScale || !ValidScale(percent) ? kMinScale : percent + kScaleStep;
}

}  // namespace PlaySettings
