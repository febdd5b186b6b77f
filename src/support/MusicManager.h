#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/Singleton.h"

// Keeps a shuffled playlist of the current world's tracks going, and can interrupt it with
// a single track (the victory or defeat tune).
class MusicManager : public Singleton<MusicManager> {
  public:
    using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;

    // Music volume, 0 to 1; shared by every scene. Setting it leaves the players alone
    // until UpdateVolume.
    static float volume();
    static void SetVolume(float value);

    Clips lightWorldClips;
    Clips darkWorldClips;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> manualAudioSource;

    // The tracks of the world being played.
    Clips& clips();

    void UpdateVolume();
    void PlayNextClip();
    void PlayRandomClip();
    void PlayCurrentClip();
    void StopAudioSources();
    void PlayClip(const std::shared_ptr<const engine::AudioClip>& clip);
    std::string CurrentClipName() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    static float mVolume;
    int mCurrentClip = -1;
};
