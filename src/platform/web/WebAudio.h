#pragma once

// WebBackend calls Sync(engine) once a frame after the frame, like the window's AudioMixer, and
// Unlock() once WebInput::hadUserGesture() is true (calling it again does no harm).

#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {
class AudioSource;
struct AudioClip;
class Engine;
}  // namespace engine

namespace platform {

// Mirrors the engine's audio sources on WebAudio, once a frame, as AudioMixer does on SDL's
// channels: the engine keeps the truth (what plays, from when, how loud) and the page follows.
// Browsers let a page sound only after the player has done something, so until Unlock the
// page is silent; sources that play by then join in where they have got to.
class WebAudio {
  public:
    WebAudio() = default;
    ~WebAudio();
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    void Sync(const engine::Engine& engine);
    void Unlock();
    bool unlocked() const { return unlocked_; }

  private:
    // A clip's samples as a buffer of the page's audio context.
    struct Buffer {
        std::weak_ptr<const engine::AudioClip> clip;
        int id = 0;
    };
    struct Voice {
        engine::Ref<const engine::AudioSource> source;
        std::shared_ptr<const engine::AudioClip> clip;
        int id = 0;
        int buffer = 0;  // 0: nothing sounds
        int serial = -1;
        bool paused = false;
        int volume = -1;  // thousandths
        // Started while its long track was still to be made.
        bool waiting = false;
    };

    Voice& VoiceFor(const engine::AudioSource& source);
    int BufferFor(const std::shared_ptr<const engine::AudioClip>& clip);
    void Start(Voice& v, const engine::AudioSource& source, float fromSeconds);
    void Play(Voice& v, float fromSeconds);
    void Halt(Voice& v);
    void Volume(Voice& v, const engine::AudioSource& source);
    void DropUnusedBuffers();

    bool unlocked_ = false;
    int nextId_ = 1;
    std::vector<Voice> voices_;
    std::vector<Buffer> buffers_;
};

}  // namespace platform
