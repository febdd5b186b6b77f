#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A sound or a music track: mono samples at a fixed rate, and its length in seconds.
// Long tracks may be made on first use instead (Deferred): a run with no sound device never
// pays for them, yet knows their length.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    static std::shared_ptr<AudioClip> Deferred(std::string clipName, int rate, float seconds,
                                               std::function<std::vector<float>()> render) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::move(clipName);
        clip->sampleRate = rate;
        clip->deferredLength_ = seconds;
        clip->render_ = std::move(render);
        return clip;
    }

    float length() const {
        if (render_) return deferredLength_;
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0;
    }
    // The samples, made now if the clip was deferred.
    const std::vector<float>& Samples() const {
        if (!render_) return samples;
        std::call_once(*rendered_, [this] { renderedSamples_ = render_(); });
        return renderedSamples_;
    }
    bool deferred() const { return static_cast<bool>(render_); }

    // Backends cache their own converted form here.
    std::shared_ptr<void> backendData;

  private:
    std::function<std::vector<float>()> render_;
    float deferredLength_ = 0;
    std::shared_ptr<std::once_flag> rendered_ = std::make_shared<std::once_flag>();
    mutable std::vector<float> renderedSamples_;
};

}  // namespace engine
