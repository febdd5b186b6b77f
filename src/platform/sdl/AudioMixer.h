#pragma once

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/Object.h"

namespace engine {
class AudioSource;
struct AudioClip;
class Engine;
}  // namespace engine

namespace platform {

// Mirrors the engine's audio sources on SDL_mixer channels, once a frame. The engine keeps
// the truth (what plays, from when, how loud); the mixer only follows. Without an audio
// device it stays silent and the game runs as usual. Tracks made in the background are made
// and converted here, one at a time, and only the ones that play: until a track is ready its source
// is silent, then the track joins in where the source has got to.
class AudioMixer {
  public:
    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool open() const { return open_; }
    void Sync(const engine::Engine& engine);

    // The channel a source plays on, or -1.
    int ChannelOf(const engine::AudioSource& source) const;

  private:
    // A clip converted to the device's format. The mixer reads the samples from another
    // thread, so whatever plays keeps its data alive.
    struct Sound {
        std::vector<Uint8> data;
        Mix_Chunk chunk{};
    };
    struct Voice {
        engine::Ref<const engine::AudioSource> source;
        std::shared_ptr<const engine::AudioClip> clip;
        std::shared_ptr<Sound> sound;
        // What the channel plays: the sound's own chunk, or lateChunk when the voice came in
        // after its start.
        Mix_Chunk* playing = nullptr;
        Mix_Chunk lateChunk{};
        int channel = -1;
        int serial = -1;
        bool paused = false;
        int volume = -1;
        // Started while its track was still being made.
        bool waiting = false;
    };
    struct CachedSound {
        std::weak_ptr<const engine::AudioClip> clip;
        std::shared_ptr<Sound> sound;
    };

    std::shared_ptr<Sound> SoundFor(const std::shared_ptr<const engine::AudioClip>& clip);
    // Any thread: reads only what the constructor set.
    std::shared_ptr<Sound> Convert(const engine::AudioClip& clip,
                                   const std::stop_token& stop = {}) const;
    bool Owns(const Voice& v) const;
    void Start(Voice& v, const engine::AudioSource& source);
    void StartWaiting(Voice& v, const engine::AudioSource& source);
    void Play(Voice& v, float fromSeconds);
    void MakeInTheBackground(std::vector<std::shared_ptr<const engine::AudioClip>> wanted);
    void MakeTracks(const std::stop_token& stop);
    void Halt(Voice& v);
    int PlayOnFreeChannel(Mix_Chunk* chunk);

    bool open_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    int channelCount_ = 0;
    std::map<const engine::AudioSource*, Voice> voices_;
    std::map<const engine::AudioClip*, CachedSound> sounds_;

    std::mutex wantedMutex_;
    std::condition_variable_any wantedChanged_;
    std::deque<std::shared_ptr<const engine::AudioClip>> wanted_;
    std::shared_ptr<const engine::AudioClip> making_;
    // Made and converted, for the voice waiting on it.
    std::map<const engine::AudioClip*, CachedSound> converted_;
    // Stopped first thing in the destructor: it converts for the device.
    std::jthread maker_;
};

}  // namespace platform
