/*
 * Polls two audio players every frame and, once neither is playing, starts the next track of the
 * current world's list. One player carries the playlist, the other a single interrupting track,
 * and starting either silences the other. Awake must create both before anything can play. The
 * place in the list is an index that stays at -1 until the first track is picked at random.
 */
#include "support/MusicManager.h"

#include <algorithm>

#include "support/Helpers.h"
#include "support/MatchSettings.h"

float MusicManager::mVolume = 1;

float MusicManager::volume() {
    return mVolume;
}

void MusicManager::SetVolume(float value) {
    mVolume = std::clamp(value, 0.0f, 1.0f);
}

// Returns the stored list itself, so the shuffle in Start reorders the playlist that the play
// methods walk.
MusicManager::Clips& MusicManager::clips() {
    return MatchSettings::Current().darkWorld ? darkWorldClips : lightWorldClips;
}

void MusicManager::Awake() {
    Singleton<MusicManager>::Awake();
    for (auto* source : {&audioSource, &manualAudioSource}) {
        auto* made = gameObject().AddComponent<engine::AudioSource>();
        made->isMusic = true;
        *source = made;
    }
}

void MusicManager::OnEnable() {
    UpdateVolume();
}

void MusicManager::Start() {
    // Each scene start plays the tracks in a new order, seeded game or not.
    Helpers::ShuffleNoSeed(clips());
}

void MusicManager::Update() {
    const bool playing = (audioSource && audioSource->isPlaying()) ||
                         (manualAudioSource && manualAudioSource->isPlaying());
    if (!playing) PlayNextClip();
}

void MusicManager::UpdateVolume() {
    if (audioSource) audioSource->volume = mVolume;
    if (manualAudioSource) manualAudioSource->volume = mVolume;
}

void MusicManager::PlayNextClip() {
    // Nothing has been played yet, so the opening track is drawn at random; from then on the list
    // is walked in order.
    if (mCurrentClip == -1) {
        PlayRandomClip();
        return;
    }
    if (clips().empty()) return;
    ++mCurrentClip;
    // Wraps round: with two tracks, index 1 becomes 2 and then 0.
    if (mCurrentClip >= static_cast<int>(clips().size())) mCurrentClip = 0;
    PlayCurrentClip();
}

void MusicManager::PlayRandomClip() {
    if (clips().empty()) return;
    // The unseeded generator: the music must not shift a seeded game's random numbers.
    mCurrentClip = Helpers::RandomIntFromRangeNoSeed(0, static_cast<int>(clips().size()));
    PlayCurrentClip();
}

void MusicManager::PlayCurrentClip() {
    // The index may come from the other world's longer list, so it is checked against the current
    // one.
    if (!audioSource || mCurrentClip < 0 || mCurrentClip >= static_cast<int>(clips().size())) {
        return;
    }
    if (manualAudioSource) manualAudioSource->Stop();
    const auto& track = clips()[static_cast<size_t>(mCurrentClip)];
    if (audioSource->clip != track) {
        audioSource->Stop();
        audioSource->clip = track;
    }
    audioSource->Play();
}

void MusicManager::StopAudioSources() {
    if (audioSource) audioSource->Pause();
    if (manualAudioSource) manualAudioSource->Pause();
}

void MusicManager::PlayClip(const std::shared_ptr<const engine::AudioClip>& clip) {
    StopAudioSources();
    if (!manualAudioSource) return;
    // A fresh track starts from its beginning, even in a paused player.
    manualAudioSource->Stop();
    manualAudioSource->clip = clip;
    manualAudioSource->Play();
}

std::string MusicManager::CurrentClipName() const {
    return audioSource && audioSource->clip ? audioSource->clip->name : "";
}
