#pragma once

#include <vector>

#include "support/ActorType.h"
#include "support/GameMode.h"
#include "support/MenuToOpen.h"

// What the next match is to be, and where the menu opens after it. The menus write it before
// the scene "game" loads, and it outlives the scene change, so it is one value for the run.
struct MatchSettings {
    GameMode gameMode = GameMode::Ranked;
    bool darkWorld = false;
    bool timed = false;
    int practiceRank = 1;
    std::vector<ActorType> practicePlayerUnits;
    // The tutorial level to play; -1 outside Level mode.
    int overrideLevel = -1;
    MenuToOpen menuToOpen = MenuToOpen::Main;

    // A ranked Light World match, as a fresh run starts.
    MatchSettings() = default;
    MatchSettings(GameMode mode, bool dark, bool timedRun = false);
    // Tutorial level `level`, in the world it belongs to.
    static MatchSettings ForLevel(int level);
    // The current settings in another mode and world, with no chosen kinds; what the menus
    // do not set keeps its value.
    static MatchSettings NextMatch(GameMode mode, bool dark);
    static bool LevelIsDark(int level);

    // The settings of this run; every reader of the match settings goes through here.
    static MatchSettings& Current();
    static void Reset();

    bool RankedMatch() const { return gameMode == GameMode::Ranked; }
    bool LoadedLevel() const { return gameMode == GameMode::Level; }
    bool EndlessMode() const {
        return gameMode == GameMode::Placement || gameMode == GameMode::Endless;
    }
    bool TimedMode() const { return gameMode == GameMode::Endless && timed; }
};
