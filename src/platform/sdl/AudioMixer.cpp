#include "platform/sdl/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"

namespace platform {

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

void Warn(const std::string& text) {
    engine::LogEvents::Raise(text, "", engine::LogType::Warning);
}
}  // namespace

AudioMixer::AudioMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Warn(std::string("No audio: ") + SDL_GetError() + "; running silent");
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Warn(std::string("No audio device: ") + Mix_GetError() + "; running silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    channelCount_ = Mix_AllocateChannels(kFirstChannels);
    open_ = true;
}

AudioMixer::~AudioMixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The sample data goes with the members, after the device has stopped reading it.
}

std::shared_ptr<AudioMixer::Sound> AudioMixer::SoundFor(
    const std::shared_ptr<const engine::AudioClip>& clip) {
    if (auto it = sounds_.find(clip.get()); it != sounds_.end()) {
        if (it->second.clip.lock() == clip) return it->second.sound;
        sounds_.erase(it);  // another clip now lives at that address
    }
    if (clip->Samples().empty() || clip->sampleRate <= 0) return nullptr;

    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip->sampleRate, format_,
                                                 static_cast<Uint8>(channels_), frequency_);
    if (!stream) {
        Warn("Sound \"" + clip->name + "\" cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    const std::vector<float>& source = clip->Samples();
    std::vector<float> samples(source.size());
    std::transform(source.begin(), source.end(), samples.begin(),
                   [](float s) { return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f; });
    auto sound = std::make_shared<Sound>();
    if (SDL_AudioStreamPut(stream, samples.data(),
                           static_cast<int>(samples.size() * sizeof(float))) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        sound->data.resize(static_cast<size_t>(std::max(0, SDL_AudioStreamAvailable(stream))));
        const int got =
            SDL_AudioStreamGet(stream, sound->data.data(), static_cast<int>(sound->data.size()));
        sound->data.resize(static_cast<size_t>(std::max(0, got)));
    }
    SDL_FreeAudioStream(stream);
    if (sound->data.empty()) return nullptr;
    sound->chunk.allocated = 0;
    sound->chunk.abuf = sound->data.data();
    sound->chunk.alen = static_cast<Uint32>(sound->data.size());
    sound->chunk.volume = MIX_MAX_VOLUME;
    sounds_[clip.get()] = {clip, sound};
    return sound;
}

bool AudioMixer::Owns(const Voice& v) const {
    return v.channel >= 0 && v.sound && Mix_Playing(v.channel) &&
           Mix_GetChunk(v.channel) == &v.sound->chunk;
}

int AudioMixer::PlayOnFreeChannel(Mix_Chunk* chunk) {
    int channel = Mix_PlayChannel(-1, chunk, 0);
    while (channel < 0 && channelCount_ < kMostChannels) {
        channelCount_ = Mix_AllocateChannels(std::min(kMostChannels, channelCount_ * 2));
        channel = Mix_PlayChannel(-1, chunk, 0);
    }
    return channel;
}

void AudioMixer::Halt(Voice& v) {
    if (Owns(v)) Mix_HaltChannel(v.channel);
    v.channel = -1;
    v.paused = false;
}

void AudioMixer::Start(Voice& v, const engine::AudioSource& source) {
    Halt(v);
    v.serial = source.playSerial();
    v.clip = source.clip;
    v.sound = v.clip ? SoundFor(v.clip) : nullptr;
    v.volume = -1;
    if (!v.sound) return;
    v.channel = PlayOnFreeChannel(&v.sound->chunk);
    if (v.channel < 0) return;
    // A finished voice may still name the channel it had.
    for (auto& [key, other] : voices_) {
        if (&other != &v && other.channel == v.channel) other.channel = -1;
    }
}

void AudioMixer::Sync(const engine::Engine& engine) {
    if (!open_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second.source) {
            Halt(it->second);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }

    std::set<const engine::AudioSource*> seen;
    for (const engine::AudioSource* source : engine.FindObjectsOfType<engine::AudioSource>()) {
        seen.insert(source);
        Voice& v = voices_[source];
        if (!v.source) v.source = source;

        if (source->isPlaying() && source->isActiveAndEnabled()) {
            if (v.serial != source->playSerial() || v.clip != source->clip) {
                Start(v, *source);
            } else if (v.paused) {
                if (Owns(v)) Mix_Resume(v.channel);
                v.paused = false;
            }
            const int volume = static_cast<int>(
                std::lround(std::clamp(source->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
            if (volume != v.volume && Owns(v)) {
                Mix_Volume(v.channel, volume);
                v.volume = volume;
            }
        } else if (source->isPaused() || source->isPlaying()) {
            if (!v.paused && Owns(v)) Mix_Pause(v.channel);
            v.paused = true;
        } else {
            Halt(v);
        }
    }
    // Sources on inactive objects are paused by the engine; their channels follow.
    for (auto& [source, v] : voices_) {
        if (seen.contains(source) || v.paused) continue;
        if (Owns(v)) Mix_Pause(v.channel);
        v.paused = true;
    }
    for (auto it = sounds_.begin(); it != sounds_.end();) {
        it = it->second.clip.expired() ? sounds_.erase(it) : std::next(it);
    }
}

int AudioMixer::ChannelOf(const engine::AudioSource& source) const {
    auto it = voices_.find(&source);
    if (it == voices_.end() || !Owns(it->second)) return -1;
    return it->second.channel;
}

}  // namespace platform
