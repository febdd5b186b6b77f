#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// Plays one clip. Playback advances with real time, whether or not a device is there, so a
// playlist moves on the same way in a test and in the window.
class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool isMusic = false;

    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    float time() const { return time_; }

    // Bumped on every Play from the start, so a backend knows to restart its channel.
    int playSerial() const { return playSerial_; }

    void Advance(float realSeconds);

    void OnDisable() override { Pause(); }

  private:
    enum class State { Stopped, Playing, Paused };
    State state_ = State::Stopped;
    float time_ = 0;
    int playSerial_ = 0;
};

}  // namespace engine
