/*
 * Checks that a clip rendered on demand survives a cancelled attempt: a stopped render gives no
 * samples and leaves the clip unmade, and a later call without a stop makes it in full.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "engine/audio/Sequencer.h"

namespace {

using engine::AudioClip;
using engine::Sequencer;
using engine::SequencerTrack;

SequencerTrack Track() {
    return {.name = "t",
            .loops = 4,
            .voices = {{.instrument = {}, .octave = 0, .pattern = "0-1-2-3-"}},
            .sampleRate = 8000};
}

TEST(AudioClipTest, AStoppedMakingLeavesTheClipUnmadeUntilAskedAgain) {
    const SequencerTrack track = Track();
    const auto full = Sequencer::Render(track).samples;
    const auto clip = AudioClip::Deferred(
        "t", track.sampleRate, full.size(), AudioClip::Making::InTheBackground,
        [track](const std::stop_token& stop) { return Sequencer::Render(track, stop).samples; });

    std::stop_source stop;
    // The stop comes before any rendering starts, so the outcome does not hang on timing.
    stop.request_stop();
    EXPECT_TRUE(Sequencer::Render(track, stop.get_token()).samples.empty());
    EXPECT_FALSE(clip->Make(stop.get_token()));
    EXPECT_EQ(clip->Made(), nullptr);

    EXPECT_TRUE(clip->Make());
    ASSERT_NE(clip->Made(), nullptr);
    // The size promised to Deferred must match what the render delivers.
    EXPECT_EQ(clip->Made()->size(), full.size());
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(full.size()) / track.sampleRate);
}

}  // namespace
