/*
 * These tests render sounds and music into sample buffers and measure them, with no audio
 * playback. Pitch is judged by counting upward zero crossings in a time window and loudness by the
 * largest absolute sample. The first half covers single and layered synth voices, the second half
 * the sequencer, which turns step patterns and chords into a clip. Expected lengths and sample
 * positions follow from the envelope times, tempo and sample rate.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Sequencer.h"

using engine::Instrument;
using engine::Sequencer;
using engine::SequencerTrack;
using engine::Synth;
using engine::SynthParams;
using engine::Wave;

namespace {

// Sign changes upward in [from, to) seconds, a stand-in for pitch.
int RisingCrossings(const engine::AudioClip& clip, float from, float to) {
    // Seconds become sample indices, and the end is cut to the clip's length. The loop starts one
    // later because each step looks back at the previous sample.
    const auto begin = static_cast<std::size_t>(from * clip.sampleRate);
    const auto end = std::min(clip.samples.size(), static_cast<std::size_t>(to * clip.sampleRate));
    int count = 0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++count;
    }
    return count;
}

// The default end is the largest size_t, cut down to the buffer's size, so leaving it out measures
// to the end. An empty range gives 0.
float Peak(const std::vector<float>& samples, std::size_t from = 0,
           std::size_t to = static_cast<std::size_t>(-1)) {
    float peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// Equal start and end pitches mean no sweep. The envelope lasts 0.01 + 0.2 + 0.1 = 0.31 s, the
// length the tests below expect.
SynthParams Tone(Wave wave, float pitch) {
    return {.wave = wave,
            .startPitch = pitch,
            .endPitch = pitch,
            .attack = 0.01f,
            .sustain = 0.2f,
            .decay = 0.1f,
            .volume = 0.5f};
}

class SynthWaveTest : public ::testing::TestWithParam<Wave> {};

TEST_P(SynthWaveTest, LastsItsEnvelopeAndStaysInRange) {
    SynthParams p = Tone(GetParam(), 440);
    p.volume = 3;  // loud enough to need clamping
    p.noiseMix = 0.3f;
    const auto clip = Synth::Render("tone", p);
    EXPECT_EQ(clip.name, "tone");
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_NEAR(clip.length(), 0.31f, 1e-3f);
    EXPECT_LE(Peak(clip.samples), 1.0f);
    EXPECT_GT(Peak(clip.samples), 0.5f);
    // The envelope closes: the last milliseconds are nearly silent.
    EXPECT_LT(Peak(clip.samples, clip.samples.size() - 40), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(AllWaves, SynthWaveTest,
                         ::testing::Values(Wave::Square, Wave::Saw, Wave::Sine, Wave::Triangle,
                                           Wave::Noise));

TEST(SynthTest, PlaysThePitchItIsGiven) {
    // At 44100 samples a second, 441 Hz has a period of exactly 100 samples. The window lies
    // inside the sustain, which runs from 0.01 to 0.21 s.
    const auto clip = Synth::Render("a", Tone(Wave::Sine, 441));
    // 0.1 s into the steady part holds 44 periods.
    EXPECT_NEAR(RisingCrossings(clip, 0.05f, 0.15f), 44, 1);
}

TEST(SynthTest, SweepsFromStartToEndPitch) {
    SynthParams p = Tone(Wave::Triangle, 800);
    p.endPitch = 200;
    // Without attack and decay the clip is 1 s long, so the windows below cover its first and last
    // tenth. Crossings in 0.1 s are a tenth of the mean pitch: 75 stands for 750 Hz.
    p.attack = 0;
    p.sustain = 1;
    p.decay = 0;
    const auto clip = Synth::Render("sweep", p);
    EXPECT_NEAR(RisingCrossings(clip, 0.0f, 0.1f), 75, 6);  // just under 800 Hz
    EXPECT_NEAR(RisingCrossings(clip, 0.9f, 1.0f), 21, 3);  // just over 200 Hz
}

TEST(SynthTest, ArpeggioStepsUpAndHoldsItsLastNote) {
    SynthParams p = Tone(Wave::Sine, 400);
    p.sustain = 1;
    // Offsets are in semitones, so 12 doubles 400 Hz to 800 Hz from 0.2 s on. The last window is
    // well past the two-note list and still counts 80, so the arpeggio does not start over.
    p.arpeggio = {0, 12};
    p.arpeggioStep = 0.2f;
    const auto clip = Synth::Render("arp", p);
    EXPECT_NEAR(RisingCrossings(clip, 0.05f, 0.15f), 40, 1);
    EXPECT_NEAR(RisingCrossings(clip, 0.3f, 0.4f), 80, 1);
    EXPECT_NEAR(RisingCrossings(clip, 0.9f, 1.0f), 80, 1);
}

TEST(SynthTest, VibratoWobblesAroundThePitch) {
    SynthParams p = Tone(Wave::Sine, 400);
    p.sustain = 1;
    p.vibratoDepth = 2;
    // Five wobbles a second give a 0.2 s cycle. A steady 400 Hz would count 40 in each half, so
    // the limits of 42 and 38 show a real bend both ways.
    p.vibratoRate = 5;
    const auto clip = Synth::Render("vib", p);
    // Rising half of the wobble (0..0.1 s) is sharp, the falling half (0.1..0.2 s) flat.
    EXPECT_GT(RisingCrossings(clip, 0.0f, 0.1f), 42);
    EXPECT_LT(RisingCrossings(clip, 0.1f, 0.2f), 38);
}

TEST(SynthTest, LowPassSoftensAHarshWave) {
    SynthParams p = Tone(Wave::Square, 3000);
    const auto raw = Synth::Render("raw", p);
    // The cutoff is far below the 3000 Hz tone, so the peak has to drop to less than a third.
    p.lowPass = 500;
    const auto soft = Synth::Render("soft", p);
    EXPECT_LT(Peak(soft.samples), Peak(raw.samples) / 3);
}

TEST(SynthTest, NoiseIsFixedBySeed) {
    SynthParams p = Tone(Wave::Noise, 1000);
    p.noiseMix = 0.5f;
    // Compares whole buffers sample by sample, so the same seed must repeat the noise exactly.
    EXPECT_EQ(Synth::Render("n", p, 5).samples, Synth::Render("n", p, 5).samples);
    EXPECT_NE(Synth::Render("n", p, 5).samples, Synth::Render("n", p, 6).samples);
}

TEST(SynthTest, LayersMixIntoTheLongestAndDelayedOnesStartSilent) {
    SynthParams early = Tone(Wave::Sine, 300);
    SynthParams late = Tone(Wave::Square, 600);
    late.delay = 0.5f;
    const auto clip = Synth::Render("layers", {early, late});
    // The late voice ends at 0.5 + 0.31 = 0.81 s. The early one stops near sample 13671 and the
    // late one starts at 22050, which leaves the range checked below between them.
    EXPECT_NEAR(clip.length(), 0.81f, 1e-3f);
    // Between the first voice's end and the second's start there is silence.
    EXPECT_EQ(Peak(clip.samples, 14000, 22000), 0.0f);
    // These samples fall within the late voice's sustain, about 22491 to 31311.
    EXPECT_GT(Peak(clip.samples, 23000, 30000), 0.4f);
}

TEST(SynthTest, DegenerateParametersGiveAnEmptyOrSilentClip) {
    SynthParams nothing{.attack = 0, .sustain = 0, .decay = 0};
    EXPECT_TRUE(Synth::Render("none", nothing).samples.empty());
    // Negative times must count as no time at all, not turn into a huge sample count.
    SynthParams negative{.attack = -1, .sustain = -1, .decay = -1};
    EXPECT_TRUE(Synth::Render("negative", negative).samples.empty());
}

// At 120 beats a minute and two steps a beat, a step lasts 0.25 s. Four steps make a 1 s chord,
// and the two chords make a 2 s loop.
SequencerTrack OneVoice(const std::string& pattern) {
    return {.name = "test",
            .tempo = 120,
            .stepsPerBeat = 2,
            .stepsPerChord = 4,
            .rootNote = 69,
            .chords = {0, 4},
            .voices = {{{.wave = Wave::Sine, .attack = 0.005f, .release = 0.02f, .volume = 0.3f},
                        0,
                        pattern}},
            .sampleRate = 22050};
}

TEST(SequencerTest, RendersEveryStepAtTheTempoAndNormalisesThePeak) {
    auto track = OneVoice("0");
    track.loops = 3;
    const auto clip = Sequencer::Render(track);
    EXPECT_EQ(clip.name, "test");
    EXPECT_EQ(clip.sampleRate, 22050);
    // Two chords of four quarter-second steps, three times, and the last note's release.
    EXPECT_NEAR(clip.length(), 6.0f, 0.03f);
    // The voice's own volume is 0.3, but the finished clip is scaled so that its loudest sample
    // meets PEAK.
    EXPECT_NEAR(Peak(clip.samples), Sequencer::PEAK, 1e-4f);
}

TEST(SequencerTest, ChordTonesFollowTheProgression) {
    // The root of chord 0 is A 440; of chord 4 (the fifth degree) E 659.
    const auto clip = Sequencer::Render(OneVoice("0---"));
    // Ties hold one note through each 1 s chord, and each window stays inside one chord. Half a
    // second of 440 Hz gives 220 crossings, and of 659 Hz about 330.
    EXPECT_NEAR(RisingCrossings(clip, 0.2f, 0.7f), 220, 2);
    EXPECT_NEAR(RisingCrossings(clip, 1.2f, 1.7f), 330, 2);
}

TEST(SequencerTest, RestsAreSilentAndTiesHold) {
    const auto clip = Sequencer::Render(OneVoice("0..."));
    const auto rate = static_cast<std::size_t>(clip.sampleRate);
    EXPECT_GT(Peak(clip.samples, 0, rate / 8), 0.5f);
    // Samples from 0.5 to 1 s are the third and fourth steps. The second is left out, as the
    // note's release runs into it.
    EXPECT_EQ(Peak(clip.samples, rate / 2, rate), 0.0f);

    const auto held = Sequencer::Render(OneVoice("0-.."));
    // Measures 0.375 to 0.5 s, the later half of the tied step, where an untied note would have
    // faded out.
    EXPECT_GT(Peak(held.samples, rate * 3 / 8, rate / 2), 0.5f);
}

TEST(SequencerTest, SameSeedSameMusicAndAnotherSeedAnotherTune) {
    auto track = OneVoice("~~~~");
    track.loops = 4;
    track.seed = 3;
    const auto first = Sequencer::Render(track);
    EXPECT_EQ(first.samples, Sequencer::Render(track).samples);
    // Only the seed differs from the first render, so any change in the samples comes from it.
    track.seed = 4;
    EXPECT_NE(first.samples, Sequencer::Render(track).samples);
}

TEST(SequencerTest, AnEmptyDescriptionRendersNothing) {
    SequencerTrack none{.name = "none", .tempo = 0};
    EXPECT_TRUE(Sequencer::Render(none).samples.empty());
    // A pattern of rests has no peak to scale up, and the samples must stay at zero.
    auto silent = OneVoice("....");
    EXPECT_EQ(Peak(Sequencer::Render(silent).samples), 0.0f);
}

}  // namespace
