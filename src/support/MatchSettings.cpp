/*
 * Builds match settings and holds the run's shared copy. ForLevel and NextMatch return new values
 * and leave that copy alone, so a result takes effect only once it is assigned to Current().
 */
#include "support/MatchSettings.h"

#include "support/LevelType.h"

MatchSettings::MatchSettings(GameMode mode, bool dark, bool timedRun)
    : gameMode(mode), darkWorld(dark), timed(timedRun) {}

MatchSettings MatchSettings::ForLevel(int level) {
    MatchSettings settings(GameMode::Level, LevelIsDark(level));
    settings.overrideLevel = level;
    return settings;
}

MatchSettings MatchSettings::NextMatch(GameMode mode, bool dark) {
    MatchSettings settings = Current();
    settings.gameMode = mode;
    settings.darkWorld = dark;
    settings.practicePlayerUnits.clear();
    return settings;
}

// The last light level is 13, so 13 is light and 14 dark.
bool MatchSettings::LevelIsDark(int level) {
    // The Light World's levels come first; every level after its last is the Dark World's.
    return level > static_cast<int>(LevelType::LastLightLevel);
}

MatchSettings& MatchSettings::Current() {
    static MatchSettings current;
    return current;
}

void MatchSettings::Reset() {
    Current() = MatchSettings();
}
