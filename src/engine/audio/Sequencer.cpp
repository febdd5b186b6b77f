#include "engine/audio/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

namespace {

struct Note {
    int step = 0;
    int length = 1;
    std::vector<int> midi;
};

int Floor(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Semitones above the root of a scale degree, which may run past the octave either way.
int DegreeSemitones(const std::vector<int>& scale, int degree) {
    const int size = static_cast<int>(scale.size());
    const int octave = Floor(degree, size);
    return scale[static_cast<std::size_t>(degree - octave * size)] + 12 * octave;
}

float MidiToHertz(int midi) {
    return 440.0f * std::exp2((static_cast<float>(midi) - 69) / 12);
}

// The notes a voice plays, with ties folded into the note before them.
std::vector<Note> ReadPattern(const SequencerTrack& track, const SequencerVoice& voice,
                              std::uint32_t seed) {
    std::vector<Note> notes;
    if (voice.pattern.empty() || track.scale.empty() || track.chords.empty()) return notes;
    std::minstd_rand random(seed == 0 ? 1 : seed);
    const int size = static_cast<int>(track.scale.size());
    const int base = track.rootNote + 12 * voice.octave;
    int walk = 0;
    const int total = Sequencer::TotalSteps(track);
    for (int step = 0; step < total; ++step) {
        const char symbol = voice.pattern[static_cast<std::size_t>(step) % voice.pattern.size()];
        const int chordIndex = (step / track.stepsPerChord) % static_cast<int>(track.chords.size());
        const int chord = track.chords[static_cast<std::size_t>(chordIndex)];
        const bool chordStart = step % track.stepsPerChord == 0;
        auto tone = [&](int n) { return base + DegreeSemitones(track.scale, chord + 2 * n); };

        if (symbol == '-') {
            if (!notes.empty()) ++notes.back().length;
            continue;
        }
        Note note;
        note.step = step;
        if (symbol >= '0' && symbol <= '9') {
            note.midi = {tone(symbol - '0')};
        } else if (symbol == 'c') {
            note.midi = {tone(0), tone(1), tone(2)};
        } else if (symbol == '?') {
            note.midi = {tone(static_cast<int>(random() % 4))};
        } else if (symbol == '~') {
            // A wandering line that lands on a chord tone when the chord changes.
            static constexpr int MOVES[] = {-2, -1, -1, 0, 1, 1, 2};
            walk += MOVES[random() % 7];
            if (chordStart) {
                const int offset = ((walk - chord) % 2 + 2) % 2;
                walk -= offset;
            }
            walk = std::clamp(walk, 0, 2 * size);
            note.midi = {base + DegreeSemitones(track.scale, walk)};
        } else if (symbol == 'x') {
            note.midi = {base};
        } else {
            continue;
        }
        notes.push_back(note);
    }
    return notes;
}

}  // namespace

int Sequencer::TotalSteps(const SequencerTrack& track) {
    if (track.stepsPerChord <= 0) return 0;
    return static_cast<int>(track.chords.size()) * track.stepsPerChord * std::max(0, track.loops);
}

float Sequencer::StepSeconds(const SequencerTrack& track) {
    if (track.tempo <= 0 || track.stepsPerBeat <= 0) return 0;
    return 60.0f / (track.tempo * static_cast<float>(track.stepsPerBeat));
}

AudioClip Sequencer::Render(const SequencerTrack& track) {
    return Render(track, StopToken{});
}

AudioClip Sequencer::Render(const SequencerTrack& track, const StopToken& stop) {
    AudioClip clip;
    clip.name = track.name;
    clip.sampleRate = track.sampleRate;
    const float stepSeconds = StepSeconds(track);
    if (stepSeconds <= 0 || track.sampleRate <= 0) return clip;
    clip.samples.assign(static_cast<std::size_t>(TotalSteps(track) * stepSeconds *
                                                 static_cast<float>(track.sampleRate)),
                        0.0f);

    std::uint32_t noteSeed = track.seed * 7919u + 17u;
    for (std::size_t v = 0; v < track.voices.size(); ++v) {
        const SequencerVoice& voice = track.voices[v];
        const Instrument& in = voice.instrument;
        for (const Note& note :
             ReadPattern(track, voice, track.seed + 101u * static_cast<std::uint32_t>(v + 1))) {
            const float gain =
                note.midi.size() > 1 ? 1.5f / static_cast<float>(note.midi.size()) : 1.0f;
            if (stop.stop_requested()) {
                clip.samples.clear();
                return clip;
            }
            for (int midi : note.midi) {
                SynthParams p;
                p.wave = in.wave;
                p.startPitch = MidiToHertz(midi);
                p.endPitch = p.startPitch * std::exp2(-in.pitchDrop / 12);
                p.delay = static_cast<float>(note.step) * stepSeconds;
                p.attack = in.attack;
                p.sustain =
                    std::max(0.0f, static_cast<float>(note.length) * stepSeconds - in.attack);
                p.decay = in.release;
                p.noiseMix = in.noiseMix;
                p.volume = in.volume * gain;
                p.duty = in.duty;
                p.vibratoDepth = in.vibratoDepth;
                p.vibratoRate = in.vibratoRate;
                p.lowPass = in.lowPass;
                Synth::AddVoice(clip.samples, track.sampleRate, p, ++noteSeed);
            }
        }
    }

    float peak = 0;
    for (float s : clip.samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 0) {
        const float scale = PEAK / peak;
        for (float& s : clip.samples)
            s *= scale;
    }
    return clip;
}

}  // namespace engine
