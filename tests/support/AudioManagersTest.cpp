/*
 * Steps an engine frame by frame and checks which audio sources play, pause or disappear. The
 * clips are silent, and only their length matters, as it decides when a sound or track ends.
 * Effects are found as child objects of the sound manager, while music runs on two sources of one
 * object: one for the playlist, one for a single track that interrupts it. Volumes and the chosen
 * world are shared static state, so the fixtures' destructors put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "support/MatchSettings.h"
#include "support/MusicManager.h"
#include "support/Sound.h"
#include "support/SoundManager.h"

namespace {

// At 100 samples a second, 0.5 s becomes 50 zero samples. The low rate keeps even ten-second
// tracks small.
std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = 100;
    clip->samples.assign(static_cast<size_t>(seconds * 100), 0.0f);
    return clip;
}

// --- sound effects ---

class SoundManagerTest : public EngineFixture {
  protected:
    // The manager member is initialised before this body runs, so the manager exists before its
    // template and clip do. They only have to be registered by the first PlaySound.
    SoundManagerTest() {
        Sound::RegisterTemplate(engine.resources);
        engine.resources.RegisterClip(Clip("click", 0.5f));
    }
    ~SoundManagerTest() override { SoundManager::volume = 1; }

    // Collects the sounds alive right now, skipping children without a Sound. The pointers are
    // plain and dangle once a sound is destroyed, so call this again after stepping frames.
    std::vector<Sound*> Sounds() const {
        std::vector<Sound*> out;
        for (engine::Transform* child : manager->transform().children()) {
            if (auto* sound = child->gameObject().GetComponent<Sound>()) out.push_back(sound);
        }
        return out;
    }

    SoundManager* manager = SoundManager::Instance();
};

TEST_F(SoundManagerTest, TwoCallsInOneFrameMakeTwoOverlappingSounds) {
    SoundManager::volume = 0.4f;
    manager->PlaySound("click");
    manager->PlaySound("click");
    std::vector<Sound*> sounds = Sounds();
    ASSERT_EQ(sounds.size(), 2u);
    for (Sound* sound : sounds) {
        EXPECT_EQ(sound->gameObject().name, "Sound");
        EXPECT_EQ(sound->audioSource->clip->name, "click");
        EXPECT_FLOAT_EQ(sound->audioSource->volume, 0.4f);
        // Playback starts on the next frame.
        EXPECT_FALSE(sound->audioSource->isPlaying());
    }
    Frames(1);
    for (Sound* sound : Sounds())
        EXPECT_TRUE(sound->audioSource->isPlaying());
}

TEST_F(SoundManagerTest, TheSoundObjectGoesOnceItsClipHasPlayed) {
    manager->PlaySound("click");
    // A Ref turns false when its object is destroyed, which a plain pointer could not show.
    engine::Ref<Sound> sound(Sounds().front());
    // Half a second is 30 frames at 60 a second, and playback starts one frame after the call.
    // After 25 frames the sound must still be there, after 35 it must be gone.
    Frames(25);
    EXPECT_TRUE(sound);
    Frames(10);
    EXPECT_FALSE(sound);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SoundManagerTest, AnUnknownEffectIsSilentlyIgnored) {
    manager->PlaySound("no-such-sound");
    EXPECT_TRUE(Sounds().empty());
    // The missing clip leaves no message in the log either, so a misspelt name shows up only as
    // silence.
    EXPECT_TRUE(logged.empty());
}

TEST_F(SoundManagerTest, ADisabledManagerNeitherStartsNorCleansUp) {
    manager->PlaySound("click");
    engine::Ref<Sound> sound(Sounds().front());
    // Disabled before the first frame, the sound never starts. The 60 frames below are twice its
    // clip's length, so an enabled manager would have removed it by then.
    manager->SetEnabled(false);
    Frames(60);
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->audioSource->isPlaying());
}

// --- music ---

class MusicManagerTest : public EngineFixture {
  protected:
    MusicManagerTest() {
        // Built as a scene builder would: the component first, its tracks right after.
        music = engine.CreateObject("music")->AddComponent<MusicManager>();
    }
    ~MusicManagerTest() override {
        MatchSettings::Current().darkWorld = false;
        MusicManager::SetVolume(1);
    }

    // Finds the current track's place in the shuffled order by name, so the clips of one playlist
    // need different names. Gives -1 when the current track is not in the list.
    int Index() {
        const auto& clips = music->clips();
        const std::string name = music->CurrentClipName();
        auto it = std::find_if(clips.begin(), clips.end(),
                               [&](const auto& c) { return c->name == name; });
        return it == clips.end() ? -1 : static_cast<int>(it - clips.begin());
    }

    MusicManager* music = nullptr;
};

TEST_F(MusicManagerTest, MakesTwoMusicPlayersOnItsObject) {
    ASSERT_TRUE(music->audioSource);
    ASSERT_TRUE(music->manualAudioSource);
    EXPECT_NE(music->audioSource, music->manualAudioSource);
    EXPECT_TRUE(music->audioSource->isMusic);
    EXPECT_TRUE(music->manualAudioSource->isMusic);
    EXPECT_EQ(&music->audioSource->gameObject(), &music->gameObject());
    EXPECT_EQ(MusicManager::Instance(), music);
}

TEST_F(MusicManagerTest, PlaylistStepsThroughTheShuffledTracksAndWraps) {
    music->lightWorldClips = {Clip("a", 1), Clip("b", 1), Clip("c", 1)};
    Frames(1);
    EXPECT_TRUE(music->audioSource->isPlaying());
    // The shuffle makes the first track unpredictable, so the test checks only the order relative
    // to it.
    const int first = Index();
    ASSERT_GE(first, 0);
    // A one-second track lasts 60 frames, and the two spare ones leave room for the change. Four
    // steps over three tracks are sure to pass the end: starting at index 1, the order is 2, 0, 1,
    // 2.
    for (int step = 1; step <= 4; ++step) {
        // A track ends after its second of real time; the next frame moves on.
        Frames(62);
        EXPECT_TRUE(music->audioSource->isPlaying());
        EXPECT_EQ(Index(), (first + step) % 3) << step;
    }
}

TEST_F(MusicManagerTest, ThePlaylistIsTheWorldsOwn) {
    MatchSettings::Current().darkWorld = true;
    // Both lists are filled, so only the world set above can decide which one plays.
    music->lightWorldClips = {Clip("light", 1)};
    music->darkWorldClips = {Clip("dark", 1)};
    Frames(1);
    EXPECT_EQ(music->CurrentClipName(), "dark");
}

TEST_F(MusicManagerTest, AnEmptyPlaylistPlaysNothing) {
    Frames(10);
    EXPECT_FALSE(music->audioSource->isPlaying());
    EXPECT_EQ(music->CurrentClipName(), "");
    // Asking for the next track of an empty list must do nothing, as there is no index to move to.
    music->PlayNextClip();
    EXPECT_EQ(music->CurrentClipName(), "");
}

TEST_F(MusicManagerTest, StoppingThePlayersIsUndoneByTheNextFrame) {
    music->lightWorldClips = {Clip("a", 5), Clip("b", 5)};
    Frames(30);
    const int playing = Index();
    music->StopAudioSources();
    EXPECT_FALSE(music->audioSource->isPlaying());
    Frames(1);
    EXPECT_TRUE(music->audioSource->isPlaying());
    // With two tracks the other one is 1 - playing: stopping moves the playlist on instead of
    // resuming the same track.
    EXPECT_EQ(Index(), 1 - playing);
    // The stopped track was about half a second in, so a time under 0.1 shows that the new one
    // starts at its beginning.
    EXPECT_LT(music->audioSource->time(), 0.1f);
}

TEST_F(MusicManagerTest, ADisabledManagerKeepsTheMusicSilent) {
    music->lightWorldClips = {Clip("a", 5)};
    Frames(2);
    music->StopAudioSources();
    // Without this the next frame would start the music again, as the test above shows.
    music->SetEnabled(false);
    Frames(30);
    EXPECT_FALSE(music->audioSource->isPlaying());
}

TEST_F(MusicManagerTest, OneTrackWrapsToItselfWithoutReloading) {
    auto only = Clip("only", 5);
    music->lightWorldClips = {only};
    Frames(60);
    music->StopAudioSources();
    const float pausedAt = music->audioSource->time();
    // The position survives the stop. It must be well above zero here, or resuming could not be
    // told from starting again.
    ASSERT_GT(pausedAt, 0.5f);
    Frames(1);
    // Not reloaded: the same track resumes where it was paused.
    EXPECT_TRUE(music->audioSource->isPlaying());
    EXPECT_EQ(music->audioSource->clip, only);
    EXPECT_NEAR(music->audioSource->time(), pausedAt + 1.0f / 60, 1e-3f);

    // Once it ends it starts again from the top.
    Frames(5 * 60);
    // Paused at about 1 s, the track had about 4 s left. Five more seconds end it and leave it
    // about 1 s into its second round, below the limit of 5 - 1 = 4.
    EXPECT_TRUE(music->audioSource->isPlaying());
    EXPECT_EQ(music->audioSource->clip, only);
    EXPECT_LT(music->audioSource->time(), 5.0f - pausedAt);
}

TEST_F(MusicManagerTest, ASingleTrackHoldsThePlaylistOnlyWhileItPlays) {
    // Ten-second tracks cannot end within the 92 frames of this test, so the change of track must
    // come from the single track.
    music->lightWorldClips = {Clip("a", 10), Clip("b", 10)};
    Frames(30);
    const int playing = Index();
    music->PlayClip(Clip("fanfare", 1));
    EXPECT_TRUE(music->manualAudioSource->isPlaying());
    EXPECT_TRUE(music->audioSource->isPaused());
    Frames(30);
    EXPECT_TRUE(music->audioSource->isPaused());
    EXPECT_EQ(music->manualAudioSource->clip->name, "fanfare");
    // Together with the 30 frames before, that makes 62, just past the fanfare's 60.
    Frames(32);
    EXPECT_FALSE(music->manualAudioSource->isPlaying());
    EXPECT_TRUE(music->audioSource->isPlaying());
    // The playlist goes on with its next track and does not resume the paused one.
    EXPECT_EQ(Index(), 1 - playing);
}

TEST_F(MusicManagerTest, ANewSingleTrackStartsFromItsBeginning) {
    music->PlayClip(Clip("victory", 5));
    Frames(60);
    // Stopping keeps the position, about 1 s here, so the new clip must reset it and not inherit
    // it.
    music->StopAudioSources();
    music->PlayClip(Clip("defeat", 5));
    EXPECT_TRUE(music->manualAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(music->manualAudioSource->time(), 0);
}

TEST_F(MusicManagerTest, VolumeReachesThePlayersOnUpdateVolume) {
    MusicManager::SetVolume(0.3f);
    // SetVolume only stores the value; players that already exist keep their old volume until
    // UpdateVolume runs.
    EXPECT_FLOAT_EQ(music->audioSource->volume, 1);
    music->UpdateVolume();
    EXPECT_FLOAT_EQ(music->audioSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(music->manualAudioSource->volume, 0.3f);

    // Values outside 0 to 1 are clamped, so -0.01 becomes 0 and 7 becomes 1.
    MusicManager::SetVolume(-0.01f);
    EXPECT_FLOAT_EQ(MusicManager::volume(), 0);
    MusicManager::SetVolume(7);
    EXPECT_FLOAT_EQ(MusicManager::volume(), 1);

    // A manager enabled later picks the volume up by itself.
    MusicManager::SetVolume(0.6f);
    music->SetEnabled(false);
    music->SetEnabled(true);
    EXPECT_FLOAT_EQ(music->audioSource->volume, 0.6f);
}

}  // namespace
