#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/replay/InputEvent.h"
#include "support/MatchSettings.h"

// What a match starts from besides its inputs, read as its scene starts: enough to start it
// again, exactly, in another run.
struct MatchOpening {
    struct Clock {
        std::int64_t frame = 0;
        double time = 0;
        double unscaledTime = 0;
        double realtime = 0;
        float timeScale = 1;
    };

    std::uint64_t seed = 0;
    MatchSettings settings;
    // Delayed actions are due at times on the engine's clock, so the clock is kept too.
    Clock clock;
    // The tutorial progress the game holds in memory.
    std::string levelsCompleted;
    // The order of the prisoner's tips still to come; none when the match makes the
    // generation tables and so shuffles the tips itself.
    std::optional<std::vector<int>> tips;
    // The state of the camera shakes' generator.
    std::uint64_t shakes = 0;
    // The input feed's held state: the pointer, and what is down.
    std::vector<engine::InputEvent> feed;
    // Every stored value but the machine's own (IsMachineKey).
    engine::Prefs::Values store;

    // The window's size and mode, kept in the store by the window itself as it is resized or
    // toggled to full screen: the player's machine's, not the match's.
    static bool IsMachineKey(const std::string& key);

    // Chooses the match's seed (MatchSeed) and reads the rest.
    static MatchOpening Capture(engine::Engine& e);
    // Puts the engine and the game where the recorded match started: the seed, the
    // settings, the clock, the tables, the store (the machine's keys stay as they are). The
    // feed is the player's to set.
    void Apply(engine::Engine& e) const;
};
