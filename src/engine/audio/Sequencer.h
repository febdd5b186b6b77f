#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/StopToken.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace engine {

// How one voice of a track sounds.
struct Instrument {
    Wave wave = Wave::Square;
    float attack = 0.01f;
    // Seconds a note takes to fade once its written length is over.
    float release = 0.1f;
    float volume = 0.3f;
    float duty = 0.5f;
    float noiseMix = 0;
    float vibratoDepth = 0;
    float vibratoRate = 5;
    float lowPass = 0;
    // Semitones each note falls over its length: drums and plucks.
    float pitchDrop = 0;
};

// One line of a track. The pattern has one character a step and repeats over the track:
//   '.'      rest
//   '-'      the note before goes on
//   '0'-'9'  a tone of the current chord: 0 root, 1 third, 2 fifth, 3 the root an octave up...
//   'c'      the whole chord (root, third and fifth)
//   '?'      a chord tone drawn from the seed
//   '~'      the next note of a melody that wanders the scale, drawn from the seed
//   'x'      the track's root whatever the chord, for drums
struct SequencerVoice {
    Instrument instrument;
    // Octaves above the track's root note.
    int octave = 0;
    std::string pattern = {};
};

struct SequencerTrack {
    std::string name = {};
    // Beats a minute.
    float tempo = 120;
    int stepsPerBeat = 2;
    int stepsPerChord = 8;
    // MIDI note number of the key's root (57 is the A below middle C).
    int rootNote = 57;
    // Semitones of the scale above the root.
    std::vector<int> scale = {0, 2, 4, 5, 7, 9, 11};
    // Scale degrees from 0, one chord for every stepsPerChord steps.
    std::vector<int> chords = {0};
    // Times the progression is played.
    int loops = 1;
    std::vector<SequencerVoice> voices = {};
    std::uint32_t seed = 1;
    int sampleRate = 22050;
};

// Renders a track into a mono clip, normalised to a fixed peak. The same track and seed
// always give the same samples.
class Sequencer {
  public:
    static constexpr float PEAK = 0.8f;

    static AudioClip Render(const SequencerTrack& track);
    // Gives up between notes once stop is requested, with no samples.
    static AudioClip Render(const SequencerTrack& track, const StopToken& stop);
    static int TotalSteps(const SequencerTrack& track);
    static float StepSeconds(const SequencerTrack& track);
};

}  // namespace engine
