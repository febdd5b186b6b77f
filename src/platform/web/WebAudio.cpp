/*
 * Keeps one voice for each audio source and brings the page's WebAudio nodes into line with the
 * sources each time Sync runs. Sync does nothing until Unlock has made the audio context; then it
 * drops voices whose source is gone, starts, pauses, resumes or halts the rest, and frees buffers
 * no longer wanted. The C++ side and the scripts share only numbers: voice and buffer ids from
 * nextId_, which look up nodes and buffers in Module.torvaneAudio. Ids start at 1, so 0 can mean
 * no buffer.
 */
#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace platform {

namespace {

// clang-format off
EM_JS(int, torvane_audio_unlock, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    if (!Module.torvaneAudio) {
        // Made once and kept. The buffer and play scripts use this object without checking for it,
        // so they may run only after an unlock that returned 1.
        Module.torvaneAudio = {context: new Context(), buffers: {}, voices: {}};
    }
    const context = Module.torvaneAudio.context;
    if (context.state !== "suspended") return 1;
    // Some browsers resume only inside the handler of a gesture: the next one does it then.
    const resume = () => {
        context.resume();
        if (context.state !== "suspended") {
            // resume() finishes later, so the state may still read "suspended" here. The listeners
            // then stay until a later gesture finds the context running.
            for (const type of ["pointerup", "keydown", "touchend"])
                window.removeEventListener(type, resume, true);
        }
    };
    for (const type of ["pointerup", "keydown", "touchend"])
        window.addEventListener(type, resume, true);
    context.resume();
    return 1;
});

// The address is in bytes and HEAPF32 counts floats, hence the shift by 2: address 4096 is index
// 1024. The samples are copied, so the caller may free its vector at once. createBuffer refuses a
// length of 0, so at least one sample is asked for.
EM_JS(void, torvane_audio_buffer, (int id, const float* samples, int count, int rate), {
    const audio = Module.torvaneAudio;
    const buffer = audio.context.createBuffer(1, Math.max(count, 1), rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    audio.buffers[id] = buffer;
});

EM_JS(void, torvane_audio_free_buffer, (int id), {
    if (Module.torvaneAudio) delete Module.torvaneAudio.buffers[id];
});

// Does nothing for a voice that has no node, so callers need not know whether the sound has
// already ended by itself.
EM_JS(void, torvane_audio_stop, (int voice), {
    const audio = Module.torvaneAudio;
    const playing = audio && audio.voices[voice];
    if (!playing) return;
    playing.node.onended = null;
    try { playing.node.stop(); } catch (e) {}
    playing.node.disconnect();
    playing.gain.disconnect();
    delete audio.voices[voice];
});

// A start at or past the end plays nothing: 2.0 into a buffer of 2 seconds returns early. The
// ended event can come after the same voice has been given a new node, so the handler deletes the
// entry only if it still holds its own node.
EM_JS(void, torvane_audio_play, (int voice, int bufferId, double fromSeconds, double volume), {
    const audio = Module.torvaneAudio;
    const buffer = audio.buffers[bufferId];
    if (!buffer || fromSeconds >= buffer.duration) return;
    const node = audio.context.createBufferSource();
    node.buffer = buffer;
    const gain = audio.context.createGain();
    gain.gain.value = volume;
    node.connect(gain).connect(audio.context.destination);
    node.onended = () => {
        if (audio.voices[voice] && audio.voices[voice].node === node) delete audio.voices[voice];
    };
    audio.voices[voice] = {node: node, gain: gain, from: fromSeconds};
    node.start(0, Math.max(0, fromSeconds));
});

EM_JS(void, torvane_audio_volume, (int voice, double volume), {
    const playing = Module.torvaneAudio && Module.torvaneAudio.voices[voice];
    if (playing) playing.gain.gain.value = volume;
});
// clang-format on

int Thousandths(float volume) {
    // Whole thousandths make volumes cheap to compare exactly: 0.5 gives 500, 0.50001 also 500,
    // and 1.7 is clamped to 1000.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 1000));
}

// WebAudio takes floats from -1 to 1. Deferred clips are made here if need be and their 16-bit
// samples divided, so -32768 becomes -1 and 16384 becomes 0.5. Other clips are clamped, with NaN
// and infinity turned to silence. An empty result makes BufferFor return 0.
std::vector<float> FloatSamples(const engine::AudioClip& clip) {
    if (clip.deferred()) {
        clip.Make();
        const auto pcm = clip.Made();
        if (!pcm) return {};
        std::vector<float> out(pcm->size());
        std::transform(pcm->begin(), pcm->end(), out.begin(),
                       [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
        return out;
    }
    std::vector<float> out(clip.samples.size());
    std::transform(clip.samples.begin(), clip.samples.end(), out.begin(),
                   [](float s) { return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f; });
    return out;
}

}  // namespace

// Nodes and buffers live in the page's script, not in these vectors, so both must be let go by id
// or they would outlast this object.
WebAudio::~WebAudio() {
    for (Voice& v : voices_)
        Halt(v);
    for (const Buffer& b : buffers_)
        torvane_audio_free_buffer(b.id);
}

void WebAudio::Unlock() {
    if (unlocked_) return;
    unlocked_ = torvane_audio_unlock() != 0;
}

// The reference holds only until voices_ next grows or is erased from.
WebAudio::Voice& WebAudio::VoiceFor(const engine::AudioSource& source) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [&](const Voice& v) { return v.source.get() == &source; });
    if (it != voices_.end()) return *it;
    Voice& v = voices_.emplace_back();
    v.source = &source;
    v.id = nextId_++;
    return v;
}

// Finds the clip's buffer or uploads one, so sources that share a clip share a buffer. Returns 0
// for a clip without a positive sample rate or without samples, and Play then does nothing. The
// clip must not be null.
int WebAudio::BufferFor(const std::shared_ptr<const engine::AudioClip>& clip) {
    for (const Buffer& b : buffers_) {
        if (b.clip.lock() == clip) return b.id;
    }
    if (clip->sampleRate <= 0) return 0;
    const std::vector<float> samples = FloatSamples(*clip);
    if (samples.empty()) return 0;
    const int id = nextId_++;
    torvane_audio_buffer(id, samples.data(), static_cast<int>(samples.size()), clip->sampleRate);
    buffers_.push_back({clip, id});
    return id;
}

// Serial and clip stay as they are, so Sync starts the voice afresh only when one of them differs
// from the source's.
void WebAudio::Halt(Voice& v) {
    if (v.buffer) torvane_audio_stop(v.id);
    v.buffer = 0;
    v.paused = false;
}

void WebAudio::Play(Voice& v, float fromSeconds) {
    if (!v.buffer) return;
    // A WebAudio source node can be started only once, so each play or resume makes a new one. The
    // old one is stopped first: its entry is about to be overwritten, and nothing could stop it
    // after that.
    torvane_audio_stop(v.id);
    const double volume = v.volume < 0 ? 1.0 : v.volume / 1000.0;
    torvane_audio_play(v.id, v.buffer, std::max(0.0f, fromSeconds), volume);
    v.paused = false;
}

void WebAudio::Start(Voice& v, const engine::AudioSource& source, float fromSeconds) {
    Halt(v);
    // Recorded before any return below; otherwise Sync would see a difference on every frame and
    // start the voice over and over.
    v.serial = source.playSerial();
    v.clip = source.clip;
    v.volume = Thousandths(source.volume);
    // With no thread to make a long track on, it is made between frames: the frame after the
    // one that asked, so that a screen shows before its music is ready.
    v.waiting = v.clip && v.clip->madeInTheBackground() && !v.clip->Made();
    if (v.waiting || !v.clip) return;
    v.buffer = BufferFor(v.clip);
    Play(v, fromSeconds);
}

void WebAudio::Volume(Voice& v, const engine::AudioSource& source) {
    const int volume = Thousandths(source.volume);
    if (volume == v.volume) return;
    // Kept even when nothing sounds, so that a later Play begins at this volume.
    v.volume = volume;
    if (v.buffer) torvane_audio_volume(v.id, volume / 1000.0);
}

void WebAudio::Sync(const engine::Engine& engine) {
    if (!unlocked_) return;
    // The halt happens inside the test because the voice's id, the only way to its node, goes with
    // the entry.
    std::erase_if(voices_, [this](Voice& v) {
        if (v.source) return false;
        Halt(v);
        return true;
    });

    std::vector<const engine::AudioSource*> seen;
    bool madeOne = false;
    for (const engine::AudioSource* source : engine.FindObjectsOfType<engine::AudioSource>()) {
        seen.push_back(source);
        // Must be asked before VoiceFor, which adds the missing voice. A source 3.2 seconds in
        // when first seen starts at 3.2; a known one with a new serial starts at 0.
        const bool known = std::any_of(voices_.begin(), voices_.end(),
                                       [&](const Voice& v) { return v.source.get() == source; });
        Voice& v = VoiceFor(*source);

        if (source->isPlaying() && source->isActiveAndEnabled()) {
            if (v.serial != source->playSerial() || v.clip != source->clip) {
                // Heard for the first time since the page was unlocked: it joins where it is.
                Start(v, *source, known ? 0.0f : source->time());
            } else if (v.waiting) {
                // One long track a frame, at most.
                if (madeOne) continue;
                // Other waiting voices stay waiting and get their turn on later frames. Each then
                // joins at its source's time at that point, not at 0.
                madeOne = true;
                v.clip->Make();
                v.waiting = false;
                v.buffer = BufferFor(v.clip);
                Play(v, source->time());
            } else if (v.paused) {
                Play(v, source->time());
            }
            Volume(v, *source);
        } else if (source->isPaused() || source->isPlaying()) {
            // WebAudio's players cannot pause: stopped now, started again where the source is.
            if (!v.paused && v.buffer) torvane_audio_stop(v.id);
            // v.buffer is kept through a pause: Play needs it to resume, and DropUnusedBuffers
            // counts it as in use.
            v.paused = true;
        } else {
            // Neither playing nor paused: the buffer number is cleared, which lets a long track's
            // buffer go at the end of this Sync.
            Halt(v);
            v.waiting = false;
        }
    }
    // Sources on inactive objects are paused by the engine; their players follow.
    for (Voice& v : voices_) {
        if (v.paused || std::find(seen.begin(), seen.end(), v.source.get()) != seen.end()) continue;
        if (v.buffer) torvane_audio_stop(v.id);
        v.paused = true;
    }
    // Last, once each voice's buffer number is settled for this frame.
    DropUnusedBuffers();
}

void WebAudio::DropUnusedBuffers() {
    // A long track's buffer goes once nothing plays it, as its conversion does in the window.
    std::erase_if(buffers_, [this](const Buffer& b) {
        const auto clip = b.clip.lock();
        const bool used = std::any_of(voices_.begin(), voices_.end(),
                                      [&](const Voice& v) { return v.buffer == b.id; });
        // Voices hold their clip by shared_ptr, so an expired clip is one that no voice has. A
        // short clip's buffer stays while the clip lives, ready for the next play.
        const bool drop = !clip || (clip->madeInTheBackground() && !used);
        if (drop) torvane_audio_free_buffer(b.id);
        return drop;
    });
}

}  // namespace platform
