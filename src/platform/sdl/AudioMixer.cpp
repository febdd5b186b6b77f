/*
 * Plays the engine's audio sources through SDL_mixer by comparing each source with a Voice record
 * once per Sync. A new play serial or clip restarts the voice; otherwise only pause, resume and
 * volume changes reach its channel. Short clips are converted on the spot and cached in sounds_,
 * while background clips go through wanted_ to a worker thread and come back through converted_,
 * where the waiting voice picks them up. wantedMutex_ guards wanted_, making_ and converted_; the
 * voices and sounds_ belong to the thread that calls Sync.
 */
#include "platform/sdl/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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
        // Undoes the successful init above, since open_ stays false and the destructor then
        // returns before its own quit.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may settle on another format than the one asked for, so conversion works from
    // these values.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    channelCount_ = Mix_AllocateChannels(kFirstChannels);
    open_ = true;
}

AudioMixer::~AudioMixer() {
    // At most a note or a piece of conversion to finish; nothing it makes is wanted now.
    maker_.request_stop();
    if (maker_.joinable()) maker_.join();
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The sample data goes with the members, after the device has stopped reading it.
}

std::shared_ptr<AudioMixer::Sound> AudioMixer::SoundFor(
    const std::shared_ptr<const engine::AudioClip>& clip) {
    if (auto it = sounds_.find(clip.get()); it != sounds_.end()) {
        // The key is a bare address, so the weak pointer has to confirm that it still means the
        // same clip.
        if (it->second.clip.lock() == clip) return it->second.sound;
        sounds_.erase(it);  // another clip now lives at that address
    }
    // Converting a long track takes frames: the worker does it.
    if (clip->madeInTheBackground()) return nullptr;
    auto sound = Convert(*clip);
    if (sound) sounds_[clip.get()] = {clip, sound};
    return sound;
}

// Runs on the worker as well as on the Sync thread, so it touches no shared maps. Bad input, an
// SDL failure and a requested stop all give null.
std::shared_ptr<AudioMixer::Sound> AudioMixer::Convert(const engine::AudioClip& clip,
                                                       const std::stop_token& stop) const {
    if (clip.sampleRate <= 0) return nullptr;

    std::vector<float> clamped;
    std::shared_ptr<const engine::AudioClip::Pcm> pcm;
    const void* data = nullptr;
    std::size_t bytes = 0;
    SDL_AudioFormat format = AUDIO_F32SYS;
    if (clip.deferred()) {
        if (!clip.madeInTheBackground()) clip.Make();
        // Holds a share of the samples for as long as the stream reads from them. A background
        // clip is not made here, so it must have been made before the call.
        pcm = clip.Made();
        if (!pcm) return nullptr;
        data = pcm->data();
        bytes = pcm->size() * sizeof(std::int16_t);
        format = AUDIO_S16SYS;
    } else {
        clamped.resize(clip.samples.size());
        std::transform(clip.samples.begin(), clip.samples.end(), clamped.begin(), [](float s) {
            // NaN and infinity become silence, and the rest is held to the range of float audio.
            return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        });
        data = clamped.data();
        bytes = clamped.size() * sizeof(float);
    }
    if (bytes == 0) return nullptr;

    SDL_AudioStream* stream = SDL_NewAudioStream(format, 1, clip.sampleRate, format_,
                                                 static_cast<Uint8>(channels_), frequency_);
    if (!stream) {
        Warn("Sound \"" + clip.name + "\" cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    auto sound = std::make_shared<Sound>();
    const std::size_t inFrame = format == AUDIO_S16SYS ? sizeof(std::int16_t) : sizeof(float);
    const auto outFrame = static_cast<std::size_t>(channels_ * SDL_AUDIO_BITSIZE(format_) / 8);
    // An estimate that spares regrowth: one second at 22050 Hz for a 44100 Hz stereo 16-bit device
    // gives (44100 + 4096) * 4 = 192784 bytes.
    sound->data.reserve((bytes / inFrame * static_cast<std::size_t>(frequency_) /
                             static_cast<std::size_t>(clip.sampleRate) +
                         4096) *
                        outFrame);
    auto drain = [&] {
        const int available = SDL_AudioStreamAvailable(stream);
        if (available <= 0) return;
        const std::size_t had = sound->data.size();
        sound->data.resize(had + static_cast<std::size_t>(available));
        const int got = SDL_AudioStreamGet(stream, sound->data.data() + had, available);
        // Trims the buffer to what really arrived; an error returns a negative count and adds
        // nothing.
        sound->data.resize(had + static_cast<std::size_t>(std::max(0, got)));
    };
    // In pieces, so that the stream never holds a whole track in its own working format.
    constexpr std::size_t kPiece = 1 << 16;
    const auto* bytesIn = static_cast<const Uint8*>(data);
    bool fed = true;
    // A piece is a multiple of both input sample sizes, 2 and 4 bytes, so no sample is split.
    // 150000 bytes go in as 65536, 65536 and 18928.
    for (std::size_t at = 0; fed && at < bytes && !stop.stop_requested(); at += kPiece) {
        fed = SDL_AudioStreamPut(stream, bytesIn + at,
                                 static_cast<int>(std::min(kPiece, bytes - at))) == 0;
        drain();
    }
    // The stream holds back a tail until it is flushed; without this the end of the sound would be
    // lost.
    if (fed && SDL_AudioStreamFlush(stream) == 0) drain();
    SDL_FreeAudioStream(stream);
    if (stop.stop_requested()) return nullptr;
    if (sound->data.empty()) return nullptr;
    // The chunk borrows the vector's memory, so SDL_mixer must not free it, and the pointer is
    // taken only now that the vector has stopped growing.
    sound->chunk.allocated = 0;
    sound->chunk.abuf = sound->data.data();
    sound->chunk.alen = static_cast<Uint32>(sound->data.size());
    sound->chunk.volume = MIX_MAX_VOLUME;
    return sound;
}

// A channel number alone proves little, because SDL_mixer reuses a channel once its sound ends.
// Voices of one clip can share a chunk too, which is why Play also clears the number from other
// voices.
bool AudioMixer::Owns(const Voice& v) const {
    return v.channel >= 0 && v.playing && Mix_Playing(v.channel) &&
           Mix_GetChunk(v.channel) == v.playing;
}

int AudioMixer::PlayOnFreeChannel(Mix_Chunk* chunk) {
    int channel = Mix_PlayChannel(-1, chunk, 0);
    // Doubles the pool until a channel is free, from 32 to 64, 128 and 256; at the limit the
    // result is -1 and the sound is not heard.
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
    // The channel must stop first: replacing the sound below may free the samples it is reading.
    Halt(v);
    v.serial = source.playSerial();
    v.clip = source.clip;
    // No real volume equals -1, so the next comparison in Sync sets the channel's level, which may
    // be left over from another sound.
    v.volume = -1;
    v.sound = v.clip ? SoundFor(v.clip) : nullptr;
    v.waiting = !v.sound && v.clip && v.clip->madeInTheBackground();
    if (v.sound) {
        Play(v, 0);
    } else if (v.waiting) {
        StartWaiting(v, source);
    }
}

void AudioMixer::StartWaiting(Voice& v, const engine::AudioSource& source) {
    {
        std::lock_guard lock(wantedMutex_);
        auto it = converted_.find(v.clip.get());
        // Not ready yet, so the voice stays in waiting and Sync tries again next time.
        if (it == converted_.end()) return;
        if (it->second.clip.lock() == v.clip) {
            v.sound = it->second.sound;
            if (v.sound) sounds_[v.clip.get()] = it->second;
        }
        converted_.erase(it);
    }
    // Also reached when the track could not be made: a null sound ends the wait and the voice
    // stays silent.
    v.waiting = false;
    if (v.sound) Play(v, source.time());
}

void AudioMixer::Play(Voice& v, float fromSeconds) {
    v.playing = &v.sound->chunk;
    const auto frameBytes =
        static_cast<Uint32>(channels_) * static_cast<Uint32>(SDL_AUDIO_BITSIZE(format_) / 8);
    // Whole frames are counted before the bytes, so playback never begins inside a frame. With
    // 44100 Hz stereo 16-bit, 1.5 seconds is 66150 frames, or 264600 bytes.
    const auto skip =
        static_cast<Uint32>(std::max(0.0f, fromSeconds) * static_cast<float>(frequency_)) *
        frameBytes;
    if (skip > 0) {
        // Nothing is left to play from there, so the voice keeps no channel.
        if (skip >= v.sound->chunk.alen) return;
        // A copy with a moved start, because other voices may be playing the sound's own chunk. It
        // lives in the Voice, which must therefore outlast the playback.
        v.lateChunk = v.sound->chunk;
        v.lateChunk.abuf += skip;
        v.lateChunk.alen -= skip;
        v.playing = &v.lateChunk;
    }
    v.channel = PlayOnFreeChannel(v.playing);
    if (v.channel < 0) return;
    v.paused = false;
    // A finished voice may still name the channel it had.
    for (auto& [key, other] : voices_) {
        if (&other != &v && other.channel == v.channel) other.channel = -1;
    }
}

void AudioMixer::MakeInTheBackground(std::vector<std::shared_ptr<const engine::AudioClip>> wanted) {
    {
        std::lock_guard lock(wantedMutex_);
        // A track made for a voice that moved on is not kept.
        std::erase_if(converted_, [&](const auto& entry) {
            return std::none_of(wanted.begin(), wanted.end(),
                                [&](const auto& clip) { return clip.get() == entry.first; });
        });
        // Leaves only the work not yet begun. With A being made and B next, {A, B} becomes {B},
        // which equals the queue, so an unchanged frame returns below without waking the worker.
        std::erase_if(wanted, [&](const auto& clip) {
            return clip == making_ || converted_.contains(clip.get());
        });
        if (std::equal(wanted.begin(), wanted.end(), wanted_.begin(), wanted_.end())) return;
        wanted_.assign(wanted.begin(), wanted.end());
    }
    // The thread starts with the first track wanted, so a game without background clips never has
    // one.
    if (!maker_.joinable()) {
        maker_ = std::jthread([this](const std::stop_token& stop) { MakeTracks(stop); });
    }
    wantedChanged_.notify_one();
}

void AudioMixer::MakeTracks(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::shared_ptr<const engine::AudioClip> clip;
        {
            std::unique_lock lock(wantedMutex_);
            // False means a stop was requested while the queue was empty.
            if (!wantedChanged_.wait(lock, stop, [this] { return !wanted_.empty(); })) return;
            clip = wanted_.front();
            wanted_.pop_front();
            making_ = clip;
        }
        // Done without the lock, so Sync never waits for a conversion. Make comes first because
        // Convert only fetches a background clip's finished samples.
        auto sound = clip->Make(stop) ? Convert(*clip, stop) : nullptr;
        std::lock_guard lock(wantedMutex_);
        // Cleared under the same lock that stores the result; a Sync between the two would find
        // the clip in neither place and queue it again.
        making_ = nullptr;
        if (!stop.stop_requested()) converted_[clip.get()] = {clip, std::move(sound)};
    }
}

void AudioMixer::Sync(const engine::Engine& engine) {
    if (!open_) return;
    // Voices whose source is gone go first, so that a new source at the same address starts with a
    // fresh record. Halt precedes the erase because the channel may be reading the voice's own
    // lateChunk.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second.source) {
            Halt(it->second);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }

    std::set<const engine::AudioSource*> seen;
    std::vector<std::shared_ptr<const engine::AudioClip>> wanted;
    for (const engine::AudioSource* source : engine.FindObjectsOfType<engine::AudioSource>()) {
        seen.insert(source);
        Voice& v = voices_[source];
        if (!v.source) v.source = source;

        if (source->isPlaying() && source->isActiveAndEnabled()) {
            if (v.serial != source->playSerial() || v.clip != source->clip) {
                Start(v, *source);
            } else if (v.waiting) {
                v.paused = false;  // nothing plays yet to resume
                StartWaiting(v, *source);
            } else if (v.paused) {
                if (Owns(v)) Mix_Resume(v.channel);
                v.paused = false;
            }
            // Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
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
            v.waiting = false;
            // Lets go of the shared sound, so the use count checked at the end of Sync can fall to
            // the cache's own.
            v.sound = nullptr;
            v.playing = nullptr;
        }
    }
    // The tracks that play first, then those of paused players.
    for (bool playing : {true, false}) {
        for (auto& [source, v] : voices_) {
            if (v.waiting && v.paused != playing &&
                std::find(wanted.begin(), wanted.end(), v.clip) == wanted.end()) {
                wanted.push_back(v.clip);
            }
        }
    }
    MakeInTheBackground(std::move(wanted));
    // Sources on inactive objects are paused by the engine; their channels follow.
    for (auto& [source, v] : voices_) {
        if (seen.contains(source) || v.paused) continue;
        if (Owns(v)) Mix_Pause(v.channel);
        v.paused = true;
    }
    // A long track's conversion goes once nothing plays it; its 16-bit samples stay.
    for (auto it = sounds_.begin(); it != sounds_.end();) {
        const auto clip = it->second.clip.lock();
        // A count of 1 means that only this cache still holds the sound. Other clips keep their
        // conversion for as long as the clip itself lives.
        const bool unused =
            clip && clip->madeInTheBackground() && it->second.sound.use_count() == 1;
        it = !clip || unused ? sounds_.erase(it) : std::next(it);
    }
}

int AudioMixer::ChannelOf(const engine::AudioSource& source) const {
    auto it = voices_.find(&source);
    if (it == voices_.end() || !Owns(it->second)) return -1;
    return it->second.channel;
}

}  // namespace platform
