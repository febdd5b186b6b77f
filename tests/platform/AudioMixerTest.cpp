/*
 * Checks how the state of an AudioSource reaches SDL_mixer. A test changes a source, steps the
 * engine one frame and then asks SDL_mixer about the channel that ChannelOf() reports, where -1
 * means the source has none. The frame in between matters, because the channel is expected to
 * follow only once it has run. One fixture needs a working mixer, and a second one names a missing
 * driver and expects a silent run with a warning.
 */
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <future>
#include <thread>

#include "WindowFixture.h"
#include "engine/audio/AudioSource.h"

namespace {

class AudioMixerTest : public WindowFixture {
  protected:
    void SetUp() override {
        audio = true;
        WindowFixture::SetUp();
        // A fatal failure in the base SetUp() returns only from that function. Without this check
        // the next line would go on to use a backend that may not be there.
        if (HasFatalFailure()) return;
        ASSERT_NE(backend->mixer(), nullptr) << "needs SDL_AUDIODRIVER=dummy or a device";

        auto tone = std::make_shared<engine::AudioClip>();
        tone->name = "tone";
        tone->sampleRate = 22050;
        tone->samples.resize(22050 * 2);  // long enough not to end during a test
        for (size_t i = 0; i < tone->samples.size(); ++i)
            tone->samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
        clip = tone;
        source = engine.CreateObject("source")->AddComponent<engine::AudioSource>();
        source->clip = clip;
    }
    void Frame() { engine.Step(1.0f / 60); }
    int Channel() const { return backend->mixer()->ChannelOf(*source); }

    std::shared_ptr<engine::AudioClip> clip;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioMixerTest, ChannelsFollowTheSource) {
    Frame();
    EXPECT_EQ(Channel(), -1);

    source->volume = 0.5f;
    source->Play();
    Frame();
    const int channel = Channel();
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_FALSE(Mix_Paused(channel));
    // Passing -1 reads the volume without changing it. SDL_mixer counts up to MIX_MAX_VOLUME, 128,
    // so a source volume of 0.5 comes out as 64.
    EXPECT_EQ(Mix_Volume(channel, -1), 64);

    source->Pause();
    Frame();
    EXPECT_TRUE(Mix_Paused(channel));
    source->Play();  // resumes
    Frame();
    // The channel must be the same one as before the pause; a new one would mean the sound had
    // started over.
    EXPECT_EQ(Channel(), channel);
    EXPECT_FALSE(Mix_Paused(channel));

    source->volume = 2;  // out of range: full volume
    Frame();
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);

    source->Stop();
    Frame();
    EXPECT_EQ(Channel(), -1);
    // The number kept from before still serves to ask SDL_mixer itself, which shows that the sound
    // has ended and not just that the source has let go of its channel.
    EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(AudioMixerTest, HiddenSourcesPauseAndDestroyedOnesStop) {
    source->Play();
    Frame();
    const int channel = Channel();
    ASSERT_GE(channel, 0);

    source->gameObject().SetActive(false);
    Frame();
    EXPECT_TRUE(Mix_Paused(channel));
    source->gameObject().SetActive(true);
    source->Play();
    Frame();
    EXPECT_FALSE(Mix_Paused(channel));

    engine.Destroy(&source->gameObject());
    Frame();
    // The source can no longer be asked for its channel once destroyed, so the number saved
    // earlier is used.
    EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(AudioMixerTest, SourcesOfOneClipShareItsConversion) {
    auto* other = engine.CreateObject("other")->AddComponent<engine::AudioSource>();
    other->clip = clip;
    source->Play();
    other->Play();
    Frame();
    const int first = Channel();
    ASSERT_GE(first, 0);
    const int otherChannel = backend->mixer()->ChannelOf(*other);
    ASSERT_GE(otherChannel, 0);
    EXPECT_NE(first, otherChannel);
    // Both play the same converted chunk.
    EXPECT_EQ(Mix_GetChunk(first), Mix_GetChunk(otherChannel));

    // Restarting one leaves the other playing.
    source->Stop();
    // No frame runs between Stop() and Play(). Channel() is read afresh afterwards because the
    // restarted sound may get another channel than the first time.
    source->Play();
    Frame();
    ASSERT_GE(Channel(), 0);
    EXPECT_TRUE(Mix_Playing(Channel()));
    EXPECT_TRUE(Mix_Playing(otherChannel));
    EXPECT_EQ(backend->mixer()->ChannelOf(*other), otherChannel);
}

TEST_F(AudioMixerTest, ATrackStillBeingMadeIsSilentThenJoinsInWhereItsSourceIs) {
    // The maker blocks on this promise, so the test and not the thread timing decides how long the
    // track stays unfinished. The future is shared because the lambda captures it by copy, which a
    // plain std::future does not allow.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const std::vector<float> tone = clip->samples;
    source->clip = engine::AudioClip::Deferred("track", clip->sampleRate, tone.size(),
                                               engine::AudioClip::Making::InTheBackground,
                                               [tone, released](const std::stop_token&) {
                                                   released.wait();
                                                   return tone;
                                               });
    source->Play();
    for (int i = 0; i < 6; ++i)
        Frame();
    // Six frames have passed with the maker still blocked: the source counts as playing but holds
    // no channel.
    EXPECT_EQ(Channel(), -1);
    EXPECT_TRUE(source->isPlaying());

    release.set_value();
    // set_value() only lets the maker carry on, and the clip is ready some time later. Up to 500
    // waits of 2 milliseconds give it at least a second before the check below fails.
    for (int i = 0; i < 500 && Channel() < 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    const int channel = Channel();
    ASSERT_GE(channel, 0);
    // alen counts bytes, and the bound is 44100 * 8 - 1 = 352799. The source had been playing for
    // at least six frames by then, so the chunk has to be shorter than the whole track.
    EXPECT_LT(Mix_GetChunk(channel)->alen, static_cast<Uint32>(tone.size()) * 2 * 2 * 2 - 1);
}

TEST_F(AudioMixerTest, AnEmptyClipPlaysNothing) {
    source->clip = std::make_shared<engine::AudioClip>();
    source->Play();
    Frame();
    EXPECT_EQ(Channel(), -1);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace

class NoAudioDeviceTest : public WindowFixture {
  protected:
    void SetUp() override {
        audio = true;
        // Like audio, this has to be set before the base SetUp() runs. SDL knows no driver of this
        // name, so opening the device fails.
        driverOverrides = {{"SDL_AUDIODRIVER", "no-such-driver"}};
        WindowFixture::SetUp();
    }
};

TEST_F(NoAudioDeviceTest, RunsSilentWithAWarning) {
    EXPECT_EQ(backend->mixer(), nullptr);
    EXPECT_EQ(Count(engine::LogType::Warning), 1);
    auto* source = engine.CreateObject("source")->AddComponent<engine::AudioSource>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(44100, 0.1f);
    source->clip = clip;
    source->Play();
    engine.Step(1.0f / 60);
    // The source keeps its own playing state without a mixer, so code that waits on isPlaying()
    // still works in a silent run.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Errors(), 0);
}
