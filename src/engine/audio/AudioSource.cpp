#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::Play() {
    if (!clip) return;
    if (state_ != State::Paused) {
        time_ = 0;
        ++playSerial_;
    }
    state_ = State::Playing;
}

void AudioSource::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    time_ = 0;
}

void AudioSource::Advance(float realSeconds) {
    if (state_ != State::Playing || !clip) return;
    time_ += realSeconds;
    const float length = clip->length();
    if (time_ < length) return;
    if (loop && length > 0) {
        while (time_ >= length)
            time_ -= length;
        ++playSerial_;
    } else {
        Stop();
    }
}

}  // namespace engine
