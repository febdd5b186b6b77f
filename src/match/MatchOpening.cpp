/*
 * Copies the global and engine state a match depends on into a value, and later writes such a
 * value back for a playback. The two directions mirror each other, so a field captured but not
 * applied, or the reverse, would let a playback drift from its recording. Both leave the window's
 * own keys out of the exchange.
 */
#include "match/MatchOpening.h"

#include "engine/replay/InputRecorder.h"
#include "engine/tween/Shortcuts.h"
#include "match/GenerationValues.h"
#include "match/Levels.h"
#include "match/MatchSeed.h"
#include "progress/ScrollTips.h"

bool MatchOpening::IsMachineKey(const std::string& key) {
    // As the options screen and the window store them.
    return key == "Screenmanager Resolution Width" || key == "Screenmanager Resolution Height" ||
           key == "Screenmanager Is Fullscreen mode";
}

MatchOpening MatchOpening::Capture(engine::Engine& e) {
    MatchOpening opening;
    opening.seed = MatchSeed::Choose();
    opening.settings = MatchSettings::Current();
    const engine::Time& t = e.time;
    opening.clock = {t.frameCount, t.time, t.unscaledTime, t.realtimeSinceStartup, t.timeScale};
    // The scene loads the levels first thing; loaded here, the string is the one it plays with.
    Levels::Init();
    opening.levelsCompleted = Levels::levelsCompleted;
    // With no tables made yet the tips stay unset, which tells Apply to forget the tables so that
    // the match makes them again.
    if (!GenerationValues::spawnValues.empty()) opening.tips = ScrollTips::tipListInts;
    opening.shakes = engine::ShakeRandomState();
    opening.feed = engine::InputRecorder::StateOf(e.inputFeed);
    for (const auto& [key, value] : e.prefs().values()) {
        if (!IsMachineKey(key)) opening.store.emplace(key, value);
    }
    return opening;
}

void MatchOpening::Apply(engine::Engine& e) const {
    if (tips) {
        // Making the tables shuffles the tips, so the recorded order is written after it.
        GenerationValues::SetupSpawnValues();
        ScrollTips::tipListInts = *tips;
    } else {
        GenerationValues::Forget();
    }
    MatchSeed::Use(seed);
    engine::SetShakeRandomState(shakes);
    MatchSettings::Current() = settings;
    e.time.frameCount = clock.frame;
    e.time.time = clock.time;
    e.time.unscaledTime = clock.unscaledTime;
    e.time.realtimeSinceStartup = clock.realtime;
    e.SetTimeScale(clock.timeScale);
    Levels::Init();
    Levels::levelsCompleted = levelsCompleted;
    // The recorded store is the base and this machine's window keys are laid over it, so replacing
    // the whole store does not lose them.
    engine::Prefs::Values values = store;
    for (const auto& [key, value] : e.prefs().values()) {
        if (IsMachineKey(key)) values[key] = value;
    }
    e.prefs().ReplaceAll(std::move(values));
}
