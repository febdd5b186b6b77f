/*
 * Builds the sound effects from a table of synthesizer voices and hands them to the resources as
 * named clips. On first use the rows are grouped by effect name into one map, which then serves
 * name listing, rendering and both ways of registering. Immediate registration renders each clip
 * at once; deferred registration gives only a length and a callback that renders later. Both go
 * through Render, so a name has the same voices either way.
 */
#include "support/SoundBank.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/Synth.h"

using engine::SynthParams;
using engine::Wave;

namespace {

using Layers = std::vector<SynthParams>;

// One voice of an effect, its fields in the order of the table's columns. A row may stop
// early; the fields it leaves off keep the voice's defaults.
struct Voice {
    // Points at the literal in the table row. Grouping copies its text into the map's key, so rows
    // are matched by spelling, and a misspelt name becomes an effect of its own.
    const char* effect;
    // Arpeggio entries are offsets, not pitches: from 523.25 hertz, an entry of 12 semitones means
    // 1046.5, an octave up.
    SynthParams params;

    // Parameters follow the table's columns, while the initializers below must follow the order in
    // which SynthParams declares its fields. Most are plain floats, so two swapped columns would
    // still compile. A row can leave off only its tail: to set a late column it must fill those
    // before it, as the "dwarf" row gives a noise of 0 to reach its duty of 0.3.
    Voice(const char* name, Wave wave, float from, float to, float attack, float sustain,
          float decay, float volume, float lowPass = SynthParams{}.lowPass,
          float vibratoDepth = SynthParams{}.vibratoDepth,
          float vibratoRate = SynthParams{}.vibratoRate, float noiseMix = SynthParams{}.noiseMix,
          float duty = SynthParams{}.duty, float delay = SynthParams{}.delay,
          float arpeggioStep = SynthParams{}.arpeggioStep, std::vector<float> arpeggio = {})
        : effect(name),
          params{.wave = wave,
                 .startPitch = from,
                 .endPitch = to,
                 .attack = attack,
                 .sustain = sustain,
                 .decay = decay,
                 .noiseMix = noiseMix,
                 .volume = volume,
                 .duty = duty,
                 .vibratoDepth = vibratoDepth,
                 .vibratoRate = vibratoRate,
                 .arpeggio = std::move(arpeggio),
                 .arpeggioStep = arpeggioStep,
                 .lowPass = lowPass,
                 .delay = delay} {}
};

// Each effect is one to three voices layered in the order of its rows. Hits lean on noise,
// magic on swept tones and vibrato, rewards on rising arpeggios.
const std::map<std::string, Layers>& Effects() {
    using enum Wave;
    // Pitches and the low-pass (lpf, 0 for none) in hertz; attack, sustain (sus), decay, delay
    // and the arpeggio's step in seconds; vibrato depth (vib) and the arpeggio in semitones,
    // vibrato rate in hertz; volume, noise and the square's duty as shares of 1.
    // clang-format off
    static const std::vector<Voice> voices = {
        // effect        wave      from    to      attack sus    decay vol   lpf   vib   rate noise duty  delay step  arpeggio
        {"beholder",     Saw,      180,    900,    0.02,  0.25,  0.2,  0.35, 2200, 0.6,  14},
        {"beholder",     Sine,     90,     120,    0.05,  0.2,   0.2,  0.3},
        {"blessing",     Sine,     660,    660,    0.01,  0.3,   0.35, 0.4,  0,    0.15, 7,   0,    0.5,  0,    0.06, {0, 4, 7, 12, 16}},
        {"blessing",     Triangle, 1320,   1320,   0.1,   0.2,   0.35, 0.15, 0,    0,    6,   0,    0.5,  0.03, 0.06, {0, 4, 7, 12}},
        {"bolas",        Triangle, 300,    520,    0.01,  0.12,  0.15, 0.4,  0,    3,    16},
        {"bolas",        Noise,    600,    900,    0.02,  0.1,   0.12, 0.2,  3000},
        {"chime",        Sine,     1320,   1320,   0.002, 0,     0.9,  0.35},
        {"chime",        Sine,     3300,   3300,   0.002, 0,     0.4,  0.12},
        {"chime",        Sine,     1760,   1760,   0.002, 0,     0.7,  0.2,  0,    0,    6,   0,    0.5,  0.12},
        {"click",        Triangle, 1400,   900,    0.001, 0.005, 0.03, 0.25, 4000},
        {"cultist",      Saw,      110,    98,     0.08,  0.3,   0.3,  0.4,  900,  0.3,  5},
        {"cultist",      Saw,      165,    147,    0.1,   0.28,  0.3,  0.25, 900,  0.3,  4},
        {"dwarf",        Square,   170,    110,    0.005, 0.06,  0.14, 0.35, 1400, 0.5,  28,  0,    0.3},
        {"explode",      Noise,    900,    40,     0.002, 0.05,  0.75, 0.6,  0,    0,    6,   0.3},
        {"explode",      Sine,     110,    35,     0.002, 0.05,  0.5,  0.4},
        {"fanfare",      Square,   523.25, 523.25, 0.005, 0.32,  0.2,  0.3,  5000, 0,    6,   0,    0.25, 0,    0.08, {0, 4, 7, 12}},
        {"fanfare_full", Square,   392,    392,    0.005, 1.3,   0.45, 0.3,  5000, 0.1,  6,   0,    0.25, 0,    0.14, {0, 5, 9, 12, 9, 12, 17, 21, 24}},
        {"fanfare_full", Triangle, 98,     98,     0.01,  1.3,   0.45, 0.35, 0,    0,    6,   0,    0.5,  0,    0.28, {0, 0, 7, 7, 12}},
        {"fanfare_full", Noise,    1200,   400,    0.001, 0,     0.12, 0.2,  0,    0,    6,   0,    0.5,  1.12},
        {"fire",         Noise,    500,    250,    0.03,  0.2,   0.3,  0.45, 2500, 5,    11,  0.4},
        {"fire",         Saw,      140,    70,     0.03,  0.15,  0.3,  0.2,  600},
        {"ghost",        Sine,     520,    330,    0.15,  0.3,   0.4,  0.4,  0,    1.5,  5},
        {"ghost",        Noise,    2000,   1200,   0.2,   0.2,   0.4,  0.08, 1500},
        {"goo",          Sine,     200,    80,     0.01,  0.08,  0.16, 0.5,  900,  2,    20},
        {"goo-spawn",    Sine,     140,    520,    0.01,  0.18,  0.15, 0.45, 1500, 2.5,  18},
        {"goo-spawn",    Sine,     260,    700,    0.01,  0.1,   0.1,  0.25, 0,    3,    22,  0,    0.5,  0.12},
        {"hammer",       Noise,    1500,   600,    0.001, 0.01,  0.12, 0.5},
        {"hammer",       Square,   220,    200,    0.001, 0.02,  0.2,  0.25, 2000},
        {"hammer",       Sine,     1760,   1740,   0.001, 0,     0.45, 0.18},
        {"heavy-hit",    Noise,    420,    70,     0.001, 0.03,  0.3,  0.55, 0,    0,    6,   0.2},
        {"heavy-hit",    Square,   95,     45,     0.001, 0.03,  0.22, 0.35, 800},
        {"imp",          Square,   880,    1320,   0.005, 0.15,  0.12, 0.25, 5000, 2.5,  19,  0,    0.2},
        {"lancer",       Saw,      380,    1600,   0.002, 0.04,  0.1,  0.3,  4000},
        {"lancer",       Noise,    2500,   4000,   0.002, 0.03,  0.08, 0.25},
        {"light-hit",    Noise,    1400,   500,    0.001, 0.01,  0.1,  0.45},
        {"light-hit",    Triangle, 400,    250,    0.001, 0.01,  0.08, 0.3},
        {"orc",          Saw,      150,    85,     0.01,  0.1,   0.2,  0.45, 1000, 0.8,  26},
        {"promote",      Sine,     660,    660,    0.005, 0.25,  0.25, 0.4,  0,    0,    6,   0,    0.5,  0,    0.06, {0, 7, 12, 19}},
        {"promote",      Square,   330,    330,    0.005, 0.25,  0.25, 0.12, 3000, 0,    6,   0,    0.25, 0,    0.06, {0, 7, 12, 19}},
        {"push",         Noise,    250,    1100,   0.06,  0.06,  0.14, 0.45, 2000, 0,    6,   0.5},
        {"reaper",       Noise,    2400,   400,    0.04,  0.05,  0.25, 0.4,  3500, 0,    6,   0.4},
        {"reaper",       Sine,     90,     60,     0.05,  0.1,   0.3,  0.35, 0,    0.5,  4},
        {"spawn",        Triangle, 200,    800,    0.02,  0.18,  0.18, 0.4,  0,    1,    12},
        {"spawn",        Noise,    3000,   5000,   0.1,   0.05,  0.2,  0.1,  4000},
        {"staff",        Square,   1500,   400,    0.003, 0.1,   0.16, 0.25, 4500, 1.5,  30,  0,    0.25},
        {"step",         Noise,    320,    140,    0.002, 0.01,  0.05, 0.3,  900},
        {"swap",         Triangle, 520,    520,    0.005, 0.12,  0.08, 0.35, 0,    0,    6,   0,    0.5,  0,    0.06, {7, 0, 12}},
        {"swap",         Noise,    1800,   900,    0.02,  0.05,  0.1,  0.12, 3000},
        {"thump",        Sine,     130,    45,     0.002, 0.02,  0.2,  0.75},
        {"thump",        Noise,    300,    100,    0.001, 0,     0.06, 0.25, 1200},
        {"twang",        Saw,      340,    300,    0.001, 0.01,  0.4,  0.4,  2600, 0.4,  9},
        {"warrior",      Noise,    3200,   900,    0.005, 0.03,  0.15, 0.4,  5000, 0,    6,   0.3},
        {"warrior",      Saw,      520,    200,    0.005, 0.03,  0.13, 0.2,  2500},
    };
    // clang-format on
    static const std::map<std::string, Layers> effects = [] {
        // Sorted by name, so the order of listing and registering does not depend on where an
        // effect's rows stand in the table.
        std::map<std::string, Layers> byName;
        // The first row of a name creates its list and later ones append. Rows of one effect need
        // not be adjacent, but their order is kept: "chime" gets its 1320, 3300 and 1760 hertz
        // voices in that order.
        for (const Voice& v : voices)
            byName[v.effect].push_back(v.params);
        return byName;
    }();
    // The map is a static built once, on the first call, so references into it stay valid after
    // this returns.
    return effects;
}

}  // namespace

// Copies the map's keys once; later calls return a reference to that same list.
const std::vector<std::string>& SoundBank::EffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, layers] : Effects())
            out.push_back(name);
        return out;
    }();
    return names;
}

// Passes all the layers of the effect to the synthesizer in one call. No result is kept here, so
// each call asks for the synthesis again.
engine::AudioClip SoundBank::Render(const std::string& name) {
    auto it = Effects().find(name);
    if (it == Effects().end()) {
        // An unknown name is not an error: the caller gets a clip that bears the requested name
        // but has had nothing rendered into it.
        engine::AudioClip empty;
        empty.name = name;
        return empty;
    }
    return engine::Synth::Render(name, it->second);
}

void SoundBank::RegisterAll(engine::Resources& resources) {
    for (const auto& name : EffectNames())
        resources.RegisterClip(std::make_shared<const engine::AudioClip>(Render(name)));
}

// Walks the map rather than the name list because it needs each effect's voices to work out the
// clip's length in advance.
void SoundBank::RegisterDeferred(engine::Resources& resources) {
    for (const auto& [name, layers] : Effects()) {
        // The voices are layered, not played in turn, so the longest one sets the length: counts
        // of 100 and 250 samples give 250, not 350.
        std::size_t count = 0;
        for (const SynthParams& p : layers)
            count = std::max(count, engine::Synth::SampleCount(p, engine::Synth::SAMPLE_RATE));
        // The callback holds its own copy of the name, since it may run after this loop has ended.
        // It ignores the stop token, so a rendering once begun is not cut short, and it hands over
        // only the samples: name, rate and length are fixed here. The rate must be the one the
        // count was computed with.
        resources.RegisterClip(engine::AudioClip::Deferred(
            name, engine::Synth::SAMPLE_RATE, count, engine::AudioClip::Making::OnTheSpot,
            [effect = name](const engine::StopToken&) { return Render(effect).samples; }));
    }
}
