#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Wave { Square = 0, Saw = 1, Sine = 2, Triangle = 3, Noise = 4 };

// One synthesized voice. Pitches are in hertz; the sweep from startPitch to endPitch is
// exponential, so it sounds even across octaves.
struct SynthParams {
    Wave wave = Wave::Square;
    float startPitch = 440;
    float endPitch = 440;
    // Seconds: rise to full volume, hold it, then fall to silence.
    float attack = 0.005f;
    float sustain = 0.05f;
    float decay = 0.1f;
    // Share of white noise blended over the wave, 0..1.
    float noiseMix = 0;
    float volume = 0.5f;
    // High share of the square's period, 0..1.
    float duty = 0.5f;
    // Depth in semitones and rate in hertz; no vibrato at depth 0.
    float vibratoDepth = 0;
    float vibratoRate = 6;
    // Semitone offsets stepped through once, each held arpeggioStep seconds; the last
    // one holds to the end.
    std::vector<float> arpeggio = {};
    float arpeggioStep = 0.08f;
    // Cut-off of a gentle low-pass in hertz; 0 leaves the sound unfiltered.
    float lowPass = 0;
    // Silence before the voice starts, for layered effects.
    float delay = 0;
};

// Renders short effects. The noise comes from its own fixed generator, so a render
// depends only on its parameters and seed.
class Synth {
  public:
    static constexpr int SAMPLE_RATE = 44100;

    static AudioClip Render(const std::string& name, const SynthParams& params,
                            std::uint32_t seed = 1);
    // Layers the voices into one clip as long as the longest of them.
    static AudioClip Render(const std::string& name, const std::vector<SynthParams>& layers,
                            std::uint32_t seed = 1);

    // The voice's length in seconds, delay included.
    static float Duration(const SynthParams& params);
    // The samples a voice fills at the given rate, delay included.
    static std::size_t SampleCount(const SynthParams& params, int sampleRate);
    // Adds one voice onto samples (grown as needed) at the given rate.
    static void AddVoice(std::vector<float>& samples, int sampleRate, const SynthParams& params,
                         std::uint32_t seed);
};

}  // namespace engine
