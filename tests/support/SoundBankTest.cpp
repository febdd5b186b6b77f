/*
 * Checks the sound effects and music that the program synthesises in code. Effects are compared by
 * name, by length and loudness, and by a hash of their exact samples, first as rendered directly
 * and then as found in engine::Resources after either kind of registration. Music pieces are
 * shared clips whose samples are made on demand, so those tests look at identity and declared
 * length as well as at content. Rendering has to be deterministic, or the hash and equality checks
 * would fail from one run to the next.
 */
#include "support/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "support/MusicBank.h"

namespace {

// Goes through Samples(), so a deferred clip gets made here. An empty clip has a peak of 0 and
// fails the lower bounds below.
float Peak(const engine::AudioClip& clip) {
    const std::vector<float>& samples = clip.Samples();
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// FNV-1a over the bits of the samples, so that any change at all to a clip shows.
std::uint64_t SampleHash(const std::vector<float>& samples) {
    std::uint64_t hash = 14695981039346656037ull;
    for (float s : samples) {
        std::uint32_t bits = 0;
        // Copying the bytes is the well-defined way to read a float's bits. It also tells 0.0 from
        // -0.0, which compare equal as floats.
        std::memcpy(&bits, &s, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            // Takes the low byte first by shifting, so the hash does not depend on the machine's
            // byte order. The exclusive or has to come before the multiplication; swapping them
            // gives another hash and would void every recorded value.
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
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
    // The set above swallows duplicates, so a name listed twice shows up only in this count.
    EXPECT_EQ(names.size(), expected.size());
}

class EffectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EffectTest, RendersAShortAudibleClipInRangeTheSameEveryTime) {
    const auto clip = SoundBank::Render(GetParam());
    EXPECT_EQ(clip.name, GetParam());
    ASSERT_FALSE(clip.samples.empty());
    // Broad limits that catch a silent, clipped or runaway effect; the exact sound is pinned by
    // the hashes further down.
    EXPECT_GE(clip.length(), 0.02f);
    EXPECT_LE(clip.length(), 3.0f);
    EXPECT_LE(Peak(clip), 1.0f);
    EXPECT_GT(Peak(clip), 0.05f);
    // Exact equality of two renders: noise in an effect has to come from a fixed seed or sequence.
    EXPECT_EQ(clip.samples, SoundBank::Render(GetParam()).samples);
}

INSTANTIATE_TEST_SUITE_P(AllEffects, EffectTest, ::testing::ValuesIn(SoundBank::EffectNames()),
                         [](const auto& info) {
                             // Test names in GoogleTest may hold only letters, digits and
                             // underscores, so "goo-spawn" becomes "goo_spawn". Two effects that
                             // differ just in that character would collide.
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

TEST(SoundBankTest, EveryEffectRendersTheSamplesItWasTunedTo) {
    // Recorded when the effects were tuned; a deliberate retune records its new hashes here.
    const std::vector<std::pair<std::string, std::uint64_t>> tuned = {
        {"beholder", 0xaa42b928983e7097ull},  {"blessing", 0x5da9b9fa8e89560eull},
        {"bolas", 0x87450460408d9754ull},     {"chime", 0xaadf3ea0ed03e60bull},
        {"click", 0x68e56cb0d4c56c97ull},     {"cultist", 0xf47705232a737cfdull},
        {"dwarf", 0xdf6bfadf964e7ae6ull},     {"explode", 0x3f45f85b3e6c5d10ull},
        {"fanfare", 0xe1a1732f55c636edull},   {"fanfare_full", 0x86563e9bf23c02f8ull},
        {"fire", 0x0114fefa17f43d76ull},      {"ghost", 0x529959ea9b85393full},
        {"goo", 0x5fc6bf716f9174aeull},       {"goo-spawn", 0xc6162e59c102f849ull},
        {"hammer", 0x161dd9b6e37527deull},    {"heavy-hit", 0xb59a1caa1f88f9d8ull},
        {"imp", 0x064b110ea3dbb1afull},       {"lancer", 0x4a0076822823e709ull},
        {"light-hit", 0xe3f4eebf94ecf5c3ull}, {"orc", 0x8a4345945d6106deull},
        {"promote", 0x87f6f018f19f3243ull},   {"push", 0xa65a6bc1734a86faull},
        {"reaper", 0xa470c5596689428dull},    {"spawn", 0xa385f02402a2695dull},
        {"staff", 0x9025eee5876c68d8ull},     {"step", 0x6c378969d1bd9eb9ull},
        {"swap", 0x1c13fa2d10881487ull},      {"thump", 0x258cb49b0eb14d20ull},
        {"twang", 0x4e86164a98c27b17ull},     {"warrior", 0x1fa8415865a04876ull},
    };
    // Walks the bank's own list, so a new effect without a recorded hash fails as well. The hash
    // covers every bit, and even a last-digit rounding difference in one sample changes it.
    for (const std::string& name : SoundBank::EffectNames()) {
        SCOPED_TRACE(name);
        const auto it = std::find_if(tuned.begin(), tuned.end(),
                                     [&](const auto& entry) { return entry.first == name; });
        // Must stop the test here, as the next check dereferences the iterator.
        ASSERT_NE(it, tuned.end());
        EXPECT_EQ(SampleHash(SoundBank::Render(name).samples), it->second);
    }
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

TEST(SoundBankTest, DeferredEffectsKnowTheirLengthUnmadeAndSoundAsRendered) {
    engine::Resources resources;
    SoundBank::RegisterDeferred(resources);
    for (const auto& name : SoundBank::EffectNames()) {
        SCOPED_TRACE(name);
        auto clip = resources.FindClip(name);
        ASSERT_NE(clip, nullptr);
        // Registration alone must not have rendered anything.
        EXPECT_EQ(clip->Made(), nullptr);
        const auto rendered = SoundBank::Render(name);
        // A sound is destroyed after its clip's length: the same length keeps the same game.
        EXPECT_EQ(clip->length(), rendered.length());
        // Samples() is the call that makes the clip, so the checks of Made() and length() have to
        // stand before it.
        const std::vector<float> samples = clip->Samples();
        // The loop below indexes both vectors by one counter and needs equal sizes.
        ASSERT_EQ(samples.size(), rendered.samples.size());
        float worst = 0;
        for (std::size_t i = 0; i < samples.size(); ++i)
            worst = std::max(worst, std::abs(samples[i] - rendered.samples[i]));
        // Deferred samples may differ from a direct render by up to about 0.00003, unlike those of
        // RegisterAll, which must match exactly.
        EXPECT_LE(worst, 1.0f / 32767);
    }
}

TEST(SoundBankTest, AnUnknownNameRendersNothing) {
    // A name outside the list yields an empty clip rather than an exception.
    EXPECT_TRUE(SoundBank::Render("kazoo").samples.empty());
}

TEST(MusicBankTest, EachWorldHasTwoDistinctLoopsOfModestLength) {
    for (const auto& tracks : {MusicBank::LightWorldTracks(), MusicBank::DarkWorldTracks()}) {
        ASSERT_GE(tracks.size(), 2u);
        for (const auto& track : tracks) {
            ASSERT_NE(track, nullptr);
            EXPECT_GE(track->length(), 30.0f) << track->name;
            EXPECT_LE(track->length(), 60.0f) << track->name;
            // Reading the peak renders the whole track, whereas the length checks above need no
            // samples.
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
        // Comparing with earlier entries only covers each pair once and never a piece with itself:
        // six pieces make 15 pairs.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(all[i]->Samples(), all[j]->Samples()) << all[i]->name << " " << all[j]->name;
    }
    EXPECT_EQ(names, (std::set<std::string>{"light-1", "light-2", "dark-1", "dark-2", "victory",
                                            "defeat"}));
    // These compare shared pointers, not samples: asking twice must hand out the same clip, so the
    // work of rendering is not repeated.
    EXPECT_EQ(MusicBank::LightWorldTracks()[0], MusicBank::LightWorldTracks()[0]);
    EXPECT_EQ(MusicBank::VictoryTune(), MusicBank::VictoryTune());
}

TEST(MusicBankTest, TracksWaitForTheirFirstPlayYetKnowTheirLength) {
    for (const auto& track : MusicBank::LightWorldTracks()) {
        ASSERT_TRUE(track->deferred());
        // Read before Samples() below, so that the length comes from the declaration.
        const float declared = track->length();
        const auto rendered = static_cast<float>(track->Samples().size()) / track->sampleRate;
        // The two may differ by one sample, as a declared length need not fall on a whole number
        // of samples.
        EXPECT_NEAR(declared, rendered, 1.0f / track->sampleRate) << track->name;
    }
}

TEST(MusicBankTest, VictoryAndDefeatTunesAreShort) {
    EXPECT_LT(MusicBank::VictoryTune()->length(), 15.0f);
    EXPECT_LT(MusicBank::DefeatTune()->length(), 15.0f);
}

}  // namespace
