#include "match/MatchOpening.h"

#include "engine/replay/InputRecorder.h"
#include "engine/tween/Shortcuts.h"
#include "match/GenerationValues.h"
#include "match/Levels.h"
#include "match/MatchSeed.h"
#include "progress/ScrollTips.h"

MatchOpening MatchOpening::Capture(engine::Engine& e) {
    MatchOpening opening;
    opening.seed = MatchSeed::Choose();
    opening.settings = MatchSettings::Current();
    const engine::Time& t = e.time;
    opening.clock = {t.frameCount, t.time, t.unscaledTime, t.realtimeSinceStartup, t.timeScale};
    // The scene loads the levels first thing; loaded here, the string is the one it plays with.
    Levels::Init();
    opening.levelsCompleted = Levels::levelsCompleted;
    if (!GenerationValues::spawnValues.empty()) opening.tips = ScrollTips::tipListInts;
    opening.shakes = engine::ShakeRandomState();
    opening.feed = engine::InputRecorder::StateOf(e.inputFeed);
    opening.store = e.prefs().values();
    return opening;
}

void MatchOpening::Apply(engine::Engine& e) const {
    if (tips) {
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
    e.prefs().ReplaceAll(store);
}
