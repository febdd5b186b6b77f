#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kFullScale = 32767.0f;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string clipName, int rate, std::size_t count,
                                               Making making, Render render) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(clipName);
    clip->sampleRate = rate;
    clip->count_ = count;
    clip->making_ = making;
    clip->render_ = std::move(render);
    return clip;
}

float AudioClip::length() const {
    const std::size_t count = deferred() ? count_ : samples.size();
    return sampleRate > 0 ? static_cast<float>(count) / sampleRate : 0;
}

std::vector<float> AudioClip::Samples() const {
    if (!deferred()) return samples;
    Make();
    const auto pcm = Made();
    std::vector<float> out(pcm->size());
    std::transform(pcm->begin(), pcm->end(), out.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / kFullScale; });
    return out;
}

std::shared_ptr<const AudioClip::Pcm> AudioClip::Made() const {
    std::lock_guard lock(store_->mutex);
    return store_->pcm;
}

bool AudioClip::Make(const StopToken& stop) const {
    if (!deferred() || Made()) return true;
    // Rendered outside the lock: two makers of one clip get the same samples, the first keeps
    // them.
    const std::vector<float> rendered = render_(stop);
    if (stop.stop_requested()) return false;
    auto pcm = std::make_shared<Pcm>(count_, std::int16_t{0});
    const std::size_t n = std::min(count_, rendered.size());
    for (std::size_t i = 0; i < n; ++i) {
        const float s = std::isfinite(rendered[i]) ? std::clamp(rendered[i], -1.0f, 1.0f) : 0.0f;
        (*pcm)[i] = static_cast<std::int16_t>(std::lround(s * kFullScale));
    }
    std::lock_guard lock(store_->mutex);
    if (!store_->pcm) store_->pcm = std::move(pcm);
    return true;
}

}  // namespace engine
