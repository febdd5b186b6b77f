#pragma once

// The player's choices of how a match looks and moves, kept with the other stored values.
// None of them changes a rule. A stored value out of range reads as the default.
namespace PlaySettings {

inline constexpr const char* THREAT_OVERLAY_KEY = "threatOverlay";
inline constexpr const char* ENEMY_SPEED_KEY = "enemyPhaseSpeed";
inline constexpr const char* COLOR_BLIND_KEY = "colorBlindPalette";
inline constexpr const char* REDUCED_MOTION_KEY = "reducedMotion";
inline constexpr const char* UI_SCALE_KEY = "uiScale";

// Every enemy's threatened cells drawn through the player's turn (on by default).
bool ThreatOverlay();
void SetThreatOverlay(bool on);

// The game's time scale during the enemy phase only: 1, 2 or 4.
int EnemyPhaseSpeed();
void SetEnemyPhaseSpeed(int speed);
// The next speed after `speed` in the cycle 1, 2, 4, 1.
int NextEnemyPhaseSpeed(int speed);

// Highlight colours told apart without red and green.
bool ColorBlindPalette();
void SetColorBlindPalette(bool on);

// No shakes; a short fade in place of the death flight.
bool ReducedMotion();
void SetReducedMotion(bool on);

// The size of text, buttons and popups in percent: 75 to 200 in steps of 25, 100 by default.
// The board and the window's resolution keep their own sizes.
int UiScalePercent();
void SetUiScalePercent(int percent);
// The next step after `percent`, round from 200 to 75.
int NextUiScalePercent(int percent);

}  // namespace PlaySettings
