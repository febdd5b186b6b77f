#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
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
// device it stays silent and the game runs as usual.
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
        int channel = -1;
        int serial = -1;
        bool paused = false;
        int volume = -1;
    };
    struct CachedSound {
        std::weak_ptr<const engine::AudioClip> clip;
        std::shared_ptr<Sound> sound;
    };

    std::shared_ptr<Sound> SoundFor(const std::shared_ptr<const engine::AudioClip>& clip);
    bool Owns(const Voice& v) const;
    void Start(Voice& v, const engine::AudioSource& source);
    void Halt(Voice& v);
    int PlayOnFreeChannel(Mix_Chunk* chunk);

    bool open_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    int channelCount_ = 0;
    std::map<const engine::AudioSource*, Voice> voices_;
    std::map<const engine::AudioClip*, CachedSound> sounds_;
};

}  // namespace platform
