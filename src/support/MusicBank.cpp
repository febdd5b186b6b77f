/*
 * Composes the music in code. Each piece is described as a SequencerTrack with its tempo, scale,
 * chords and voices, and Render turns that description into a deferred clip: its length is fixed
 * at once, its samples are made in the background. The public functions keep the clips in local
 * statics, so a piece is set up on the first request and shared from then on.
 */
#include "support/MusicBank.h"
#include <algorithm>

#include "engine/audio/Sequencer.h"

using engine::Instrument;
using engine::SequencerTrack;
using engine::SequencerVoice;
using engine::Wave;

namespace {

// Semitones above the root for the seven notes of a scale; the octave, 12, is left out. The chord
// numbers below stay within 0 to 6, the positions in such a list.
const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> MINOR = {0, 2, 3, 5, 7, 8, 10};
// MINOR with its seventh raised from 10 to 11, a half step below the octave.
const std::vector<int> HARMONIC_MINOR = {0, 2, 3, 5, 7, 8, 11};

// Every piece except Defeat uses this drum, so a change here is heard in five tunes.
const Instrument KICK{
    .wave = Wave::Sine, .attack = 0.002f, .release = 0.12f, .volume = 0.5f, .pitchDrop = 30};
const Instrument HAT{
    .wave = Wave::Noise, .attack = 0.001f, .release = 0.03f, .volume = 0.12f, .lowPass = 8000};
const Instrument SNARE{.wave = Wave::Noise,
                       .attack = 0.001f,
                       .release = 0.1f,
                       .volume = 0.22f,
                       .noiseMix = 0.5f,
                       .lowPass = 5000,
                       .pitchDrop = 12};

// Works out the sample count first, because the clip is created with it before a sample exists.
// Only the track's steps count: 160 steps of 0.125 s at 40000 samples a second would make 20 s and
// 800000 samples.
std::shared_ptr<const engine::AudioClip> Render(const SequencerTrack& track) {
    const float seconds = static_cast<float>(engine::Sequencer::TotalSteps(track)) *
                          engine::Sequencer::StepSeconds(track);
    const auto count = static_cast<std::size_t>(seconds * static_cast<float>(track.sampleRate));
    // The lambda copies track and count because it can run after this function has returned, when
    // references to them would dangle.
    return engine::AudioClip::Deferred(
        track.name, track.sampleRate, count, engine::AudioClip::Making::InTheBackground,
        [track, count](const engine::StopToken& stop) {
            // The last notes' tails are cut at the loop's end, with a short fade against a click.
            std::vector<float> samples = engine::Sequencer::Render(track, stop).samples;
            // Holds the samples to the announced count: a longer render loses its end, a shorter
            // one is filled up with silence.
            samples.resize(count, 0.0f);
            // A hundredth of a second, or the whole clip if that is shorter, so that count - 1 - i
            // can't wrap below zero. An empty clip gives a fade of 0, and the loop with its
            // division is skipped.
            const std::size_t fade = std::min<std::size_t>(count, track.sampleRate / 100);
            for (std::size_t i = 0; i < fade; ++i) {
                // Runs backwards from the end: i = 0 silences the last sample, and with a fade of
                // 441 the one before it is scaled by 1/441.
                samples[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
            }
            return samples;
        });
}

// Four chords over five loops make 20 chord spans. Designated initialisers have to follow the
// order in which the struct declares its members, here and in the other pieces.
SequencerTrack LightOne() {
    return {
        .name = "light-1",
        .tempo = 132,
        .rootNote = 60,
        .scale = MAJOR,
        .chords = {0, 4, 5, 3},
        .loops = 5,
        .voices = {{{.wave = Wave::Square,
                     .release = 0.08f,
                     .volume = 0.22f,
                     .duty = 0.25f,
                     .lowPass = 4500},
                    1,
                    "~-~.~~-.~-~~.~~-"},
                   {{.wave = Wave::Triangle, .release = 0.05f, .volume = 0.25f}, 0, "01210121"},
                   {{.wave = Wave::Triangle, .release = 0.06f, .volume = 0.45f}, -2, "0-.00-2-"},
                   {KICK, -2, "x...x..."},
                   {HAT, 3, ".x.x.x.x"},
                   {SNARE, 1, "....x..."}},
        .seed = 11};
}

// Eight chords over two loops, so 16 chord spans before the clip ends.
SequencerTrack LightTwo() {
    return {
        .name = "light-2",
        .tempo = 108,
        .rootNote = 55,
        .scale = MAJOR,
        .chords = {0, 3, 1, 4, 0, 5, 3, 4},
        .loops = 2,
        .voices = {{{.wave = Wave::Sine,
                     .attack = 0.02f,
                     .release = 0.15f,
                     .volume = 0.35f,
                     .vibratoDepth = 0.2f,
                     .vibratoRate = 5},
                    2,
                    "~--~~-~.~-~~~---"},
                   {{.wave = Wave::Square,
                     .release = 0.04f,
                     .volume = 0.12f,
                     .duty = 0.125f,
                     .lowPass = 3500},
                    1,
                    "02130213"},
                   {{.wave = Wave::Triangle, .release = 0.08f, .volume = 0.45f}, -1, "0--.2--."},
                   {KICK, -2, "x..x..x."},
                   {HAT, 3, "x.xxx.xx"}},
        .seed = 23};
}

SequencerTrack DarkOne() {
    return {.name = "dark-1",
            .tempo = 84,
            .rootNote = 57,
            .scale = MINOR,
            .chords = {0, 5, 2, 6},
            .loops = 3,
            .voices = {{{.wave = Wave::Saw,
                         .attack = 0.15f,
                         .release = 0.4f,
                         .volume = 0.18f,
                         .vibratoDepth = 0.1f,
                         .vibratoRate = 4,
                         .lowPass = 900},
                        0,
                        "c-------"},
                       {{.wave = Wave::Triangle,
                         .attack = 0.02f,
                         .release = 0.3f,
                         .volume = 0.3f,
                         .vibratoDepth = 0.25f,
                         .vibratoRate = 5},
                        1,
                        "~--.~-~-~---.~~-"},
                       {{.wave = Wave::Sine, .release = 0.2f, .volume = 0.5f}, -2, "0---0-2-"},
                       {KICK, -2, "x.......x..x...."}},
            .seed = 37};
}

// The one piece in harmonic minor; DarkOne and Defeat use the plain minor scale.
SequencerTrack DarkTwo() {
    return {.name = "dark-2",
            .tempo = 96,
            .rootNote = 50,
            .scale = HARMONIC_MINOR,
            .chords = {0, 3, 4, 0, 5, 3, 4, 4},
            .loops = 2,
            .voices = {{{.wave = Wave::Square,
                         .release = 0.12f,
                         .volume = 0.16f,
                         .duty = 0.3f,
                         .vibratoDepth = 0.15f,
                         .vibratoRate = 6,
                         .lowPass = 2500},
                        1,
                        "~-~~-.~-~~~-~-.."},
                       {{.wave = Wave::Saw, .release = 0.05f, .volume = 0.12f, .lowPass = 1500},
                        0,
                        "0.2.1.2."},
                       {{.wave = Wave::Triangle, .release = 0.1f, .volume = 0.45f}, -1, "0-0-0-00"},
                       {KICK, -2, "x...x.x."},
                       {SNARE, 1, "....x..."}},
            .seed = 41};
}

SequencerTrack Victory() {
    return {.name = "victory",
            .tempo = 140,
            .rootNote = 60,
            .scale = MAJOR,
            .chords = {0, 3, 4, 0},
            .voices = {{{.wave = Wave::Square,
                         .release = 0.2f,
                         .volume = 0.25f,
                         .duty = 0.25f,
                         .vibratoDepth = 0.1f,
                         .vibratoRate = 6,
                         .lowPass = 5000},
                        1,
                        "0120123-3-2-1-0-1-2-3-4-3-------"},
                       {{.wave = Wave::Triangle, .release = 0.2f, .volume = 0.3f}, 0, "c-c-c---"},
                       {{.wave = Wave::Triangle, .release = 0.1f, .volume = 0.45f}, -2, "0-0-2-0-"},
                       {KICK, -2, "x...x..."},
                       {SNARE, 1, "..x...xx"}},
            .seed = 53};
}

// Sets four steps to a chord where the other pieces keep the default. The first voice's 16 marks
// equal its four chords of four steps.
SequencerTrack Defeat() {
    return {
        .name = "defeat",
        .tempo = 66,
        .stepsPerChord = 4,
        .rootNote = 57,
        .scale = MINOR,
        .chords = {0, 3, 6, 0},
        .voices =
            {{{.wave = Wave::Triangle,
               .attack = 0.03f,
               .release = 0.5f,
               .volume = 0.35f,
               .vibratoDepth = 0.3f,
               .vibratoRate = 4},
              1,
              "3-2-1---1-0-0---"},
             {{.wave = Wave::Saw, .attack = 0.2f, .release = 0.8f, .volume = 0.15f, .lowPass = 700},
              0,
              "c---"},
             {{.wave = Wave::Sine, .release = 0.4f, .volume = 0.5f}, -2, "0---"}},
        .seed = 67};
}

}  // namespace

// The static is filled on the first call, once even with several threads. Callers get a copy of
// the vector, which they may reorder, but its pointers lead to the same clips.
std::vector<std::shared_ptr<const engine::AudioClip>> MusicBank::LightWorldTracks() {
    static const std::vector<std::shared_ptr<const engine::AudioClip>> tracks = {
        Render(LightOne()), Render(LightTwo())};
    return tracks;
}

std::vector<std::shared_ptr<const engine::AudioClip>> MusicBank::DarkWorldTracks() {
    static const std::vector<std::shared_ptr<const engine::AudioClip>> tracks = {Render(DarkOne()),
                                                                                 Render(DarkTwo())};
    return tracks;
}

// Set up on its own first call, separately from the world tracks, and kept alive by the static
// pointer.
std::shared_ptr<const engine::AudioClip> MusicBank::VictoryTune() {
    static const auto tune = Render(Victory());
    return tune;
}

std::shared_ptr<const engine::AudioClip> MusicBank::DefeatTune() {
    static const auto tune = Render(Defeat());
    return tune;
}
