/*
 * Turns parameter sets into float samples by running one oscillator per voice, one sample at a
 * time, and summing the voices into a shared buffer. Render hands each layer to AddVoice, which
 * grows the buffer and adds on top of what is there. The sum is clamped only after the last layer,
 * so AddVoice alone can leave values beyond -1..1. SampleCount repeats AddVoice's arithmetic, and
 * the two must change together for the sizes to agree.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float TWO_PI = 6.28318530718f;
// Noise holds each value for an eighth of the pitch period, so a pitched noise sweep is
// heard as a rising or falling rumble rather than as plain hiss.
constexpr float NOISE_STEPS_PER_CYCLE = 8;

// A small xorshift generator, kept apart from the game's random numbers.
class NoiseSource {
  public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed ^ 0x9E3779B9u) {
        // Xorshift maps zero to zero, so a zero state would repeat the same value forever; a seed
        // equal to the constant above would cause it.
        if (state_ == 0) state_ = 0x6D2B79F5u;
    }
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2, so the
        // result lies in [-1, 1).
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

  private:
    std::uint32_t state_;
};

// Spends t stage by stage. With attack 0.005, sustain 0.05 and decay 0.1, t = 0.105 is 0.05 into
// the decay, so left is 0.5 and the level 0.25.
float Envelope(const SynthParams& p, float t) {
    if (t < p.attack) return p.attack > 0 ? t / p.attack : 1;
    t -= p.attack;
    if (t < p.sustain) return 1;
    t -= p.sustain;
    if (p.decay <= 0 || t >= p.decay) return 0;
    // A curved fall sounds more like a struck or plucked thing than a straight ramp.
    const float left = 1 - t / p.decay;
    return left * left;
}

// Semitones the arpeggio and the vibrato add at time t.
float PitchOffset(const SynthParams& p, float t) {
    float semitones = 0;
    if (!p.arpeggio.empty() && p.arpeggioStep > 0) {
        auto step = static_cast<std::size_t>(t / p.arpeggioStep);
        semitones += p.arpeggio[std::min(step, p.arpeggio.size() - 1)];
    }
    if (p.vibratoDepth != 0) semitones += p.vibratoDepth * std::sin(TWO_PI * p.vibratoRate * t);
    return semitones;
}

}  // namespace

float Synth::Duration(const SynthParams& params) {
    return std::max(0.0f, params.delay) + std::max(0.0f, params.attack) +
           std::max(0.0f, params.sustain) + std::max(0.0f, params.decay);
}

std::size_t Synth::SampleCount(const SynthParams& params, int sampleRate) {
    if (sampleRate <= 0) return 0;
    const float body = Duration(params) - std::max(0.0f, params.delay);
    const auto start = static_cast<std::size_t>(std::max(0.0f, params.delay) * sampleRate);
    return start + static_cast<std::size_t>(body * sampleRate);
}

void Synth::AddVoice(std::vector<float>& samples, int sampleRate, const SynthParams& params,
                     std::uint32_t seed) {
    if (sampleRate <= 0) return;
    const float body = Duration(params) - std::max(0.0f, params.delay);
    const auto start = static_cast<std::size_t>(std::max(0.0f, params.delay) * sampleRate);
    const auto count = static_cast<std::size_t>(body * sampleRate);
    // Only grows, so a short layer keeps the tail of a longer one; new samples start at zero
    // because voices are added with +=.
    if (samples.size() < start + count) samples.resize(start + count, 0.0f);

    NoiseSource noise(seed);
    const float dt = 1.0f / static_cast<float>(sampleRate);
    const float mix = std::clamp(params.noiseMix, 0.0f, 1.0f);
    // Weight of a one-pole filter: 1000 Hz at a rate of 44100 gives about 0.13, while 1 makes
    // filtered equal to value.
    const float lowPass =
        params.lowPass > 0 ? 1 - std::exp(-TWO_PI * params.lowPass / static_cast<float>(sampleRate))
                           : 1;
    // The sweep advances by a fixed ratio a sample, which keeps it exponential.
    const bool sweeps = params.endPitch != params.startPitch && params.startPitch > 0 &&
                        params.endPitch > 0 && count > 1;
    // Taking count - 1 steps lands the last sample on endPitch: 440 to 880 in three samples goes
    // 440, 622, 880. The double keeps rounding errors small over thousands of multiplications.
    const double sweepStep =
        sweeps ? std::pow(static_cast<double>(params.endPitch) / params.startPitch,
                          1.0 / static_cast<double>(count - 1))
               : 1.0;
    const bool offsets = !params.arpeggio.empty() || params.vibratoDepth != 0;
    double swept = params.startPitch;
    float phase = 0;
    float held = noise.Next();
    float filtered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * dt;
        float pitch = static_cast<float>(swept);
        swept *= sweepStep;
        if (offsets) pitch *= std::exp2(PitchOffset(params, t) / 12.0f);
        float value = 0;
        switch (params.wave) {
            case Wave::Square:
                value = phase < params.duty ? 1.0f : -1.0f;
                break;
            case Wave::Saw:
                value = 2 * phase - 1;
                break;
            case Wave::Sine:
                value = std::sin(TWO_PI * phase);
                break;
            case Wave::Triangle:
                value = 1 - 4 * std::abs(phase - 0.5f);
                break;
            case Wave::Noise:
                value = held;
                break;
        }
        if (mix > 0) value = value * (1 - mix) + noise.Next() * mix;

        const float before = phase * NOISE_STEPS_PER_CYCLE;
        phase += pitch * dt;
        // Compared before phase is wrapped, so crossing the end of a period counts as a step too.
        // At 440 Hz a new value comes 3520 times a second, about every 12.5 samples at 44100.
        if (params.wave == Wave::Noise &&
            std::floor(phase * NOISE_STEPS_PER_CYCLE) != std::floor(before)) {
            held = noise.Next();
        }
        phase -= std::floor(phase);

        filtered += lowPass * (value - filtered);
        samples[start + i] += filtered * Envelope(params, t) * params.volume;
    }
}

AudioClip Synth::Render(const std::string& name, const SynthParams& params, std::uint32_t seed) {
    return Render(name, std::vector<SynthParams>{params}, seed);
}

AudioClip Synth::Render(const std::string& name, const std::vector<SynthParams>& layers,
                        std::uint32_t seed) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = SAMPLE_RATE;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // A seed of its own keeps noisy layers from repeating one another; layer 0 sounds as it
        // would alone.
        AddVoice(clip.samples, SAMPLE_RATE, layers[i], seed + static_cast<std::uint32_t>(i));
    }
    for (float& s : clip.samples)
        s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}

}  // namespace engine
