#include "support/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "support/MusicBank.h"

namespace {

float Peak(const engine::AudioClip& clip) {
    const std::vector<float>& samples = clip.Samples();
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(SoundBankTest, OffersExactlyTheEffectsTheGamePlays) {
    const std::set<std::string> expected = {
        "beholder",  "blessing",  "bolas",   "chime",        "click",  "cultist",
        "dwarf",     "explode",   "fanfare", "fanfare_full", "fire",   "ghost",
        "goo",       "goo-spawn", "hammer",  "heavy-hit",    "imp",    "lancer",
        "light-hit", "orc",       "promote", "push",         "reaper", "spawn",
        "staff",     "step",      "swap",    "thump",        "twang",  "warrior"};
    const auto& names = SoundBank::EffectNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), expected.size());
}

class EffectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EffectTest, RendersAShortAudibleClipInRangeTheSameEveryTime) {
    const auto clip = SoundBank::Render(GetParam());
    EXPECT_EQ(clip.name, GetParam());
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_GE(clip.length(), 0.02f);
    EXPECT_LE(clip.length(), 3.0f);
    EXPECT_LE(Peak(clip), 1.0f);
    EXPECT_GT(Peak(clip), 0.05f);
    EXPECT_EQ(clip.samples, SoundBank::Render(GetParam()).samples);
}

INSTANTIATE_TEST_SUITE_P(AllEffects, EffectTest, ::testing::ValuesIn(SoundBank::EffectNames()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(SoundBankTest, EffectsSoundLikeTheirNames) {
    const auto click = SoundBank::Render("click");
    const auto explode = SoundBank::Render("explode");
    EXPECT_LT(click.length(), 0.1f);
    EXPECT_LT(Peak(click), Peak(explode));
    EXPECT_GT(SoundBank::Render("fanfare_full").length(),
              SoundBank::Render("fanfare").length() * 2);
}

TEST(SoundBankTest, RegistersEveryEffectByName) {
    engine::Resources resources;
    SoundBank::RegisterAll(resources);
    for (const auto& name : SoundBank::EffectNames()) {
        auto clip = resources.FindClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->samples, SoundBank::Render(name).samples) << name;
    }
}

TEST(SoundBankTest, AnUnknownNameRendersNothing) {
    EXPECT_TRUE(SoundBank::Render("kazoo").samples.empty());
}

TEST(MusicBankTest, EachWorldHasTwoDistinctLoopsOfModestLength) {
    for (const auto& tracks : {MusicBank::LightWorldTracks(), MusicBank::DarkWorldTracks()}) {
        ASSERT_GE(tracks.size(), 2u);
        for (const auto& track : tracks) {
            ASSERT_NE(track, nullptr);
            EXPECT_GE(track->length(), 30.0f) << track->name;
            EXPECT_LE(track->length(), 60.0f) << track->name;
            EXPECT_GT(Peak(*track), 0.5f) << track->name;
            EXPECT_LE(Peak(*track), 1.0f) << track->name;
        }
    }
}

TEST(MusicBankTest, EveryPieceIsItsOwnAndRenderedOnce) {
    std::vector<std::shared_ptr<const engine::AudioClip>> all;
    for (const auto& t : MusicBank::LightWorldTracks())
        all.push_back(t);
    for (const auto& t : MusicBank::DarkWorldTracks())
        all.push_back(t);
    all.push_back(MusicBank::VictoryTune());
    all.push_back(MusicBank::DefeatTune());

    std::set<std::string> names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_NE(all[i], nullptr);
        EXPECT_FALSE(all[i]->Samples().empty());
        names.insert(all[i]->name);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(all[i]->Samples(), all[j]->Samples()) << all[i]->name << " " << all[j]->name;
    }
    EXPECT_EQ(names, (std::set<std::string>{"light-1", "light-2", "dark-1", "dark-2", "victory",
                                            "defeat"}));
    EXPECT_EQ(MusicBank::LightWorldTracks()[0], MusicBank::LightWorldTracks()[0]);
    EXPECT_EQ(MusicBank::VictoryTune(), MusicBank::VictoryTune());
}

TEST(MusicBankTest, TracksWaitForTheirFirstPlayYetKnowTheirLength) {
    for (const auto& track : MusicBank::LightWorldTracks()) {
        ASSERT_TRUE(track->deferred());
        const float declared = track->length();
        const auto rendered = static_cast<float>(track->Samples().size()) / track->sampleRate;
        EXPECT_NEAR(declared, rendered, 1.0f / track->sampleRate) << track->name;
    }
}

TEST(MusicBankTest, VictoryAndDefeatTunesAreShort) {
    EXPECT_LT(MusicBank::VictoryTune()->length(), 15.0f);
    EXPECT_LT(MusicBank::DefeatTune()->length(), 15.0f);
}

}  // namespace
