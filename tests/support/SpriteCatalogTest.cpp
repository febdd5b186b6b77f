/*
 * Checks the list of sprite names against the picture files and against what RegisterAll puts into
 * engine::Resources. Tests on the real pictures are compiled only when the build defines the asset
 * directory; the failure cases run on a scratch folder and need no assets. LogRecorder collects
 * the errors logged during a registration, so it has to exist before RegisterAll is called. A
 * sprite whose picture is missing is still registered, with an empty path.
 */
#include "support/SpriteCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>

#include "../engine/ScratchDir.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

#ifdef TORVANE_ASSET_DIR
const fs::path SPRITE_DIR = fs::path(TORVANE_ASSET_DIR) / "sprites";
#endif

// Width and height from a PNG's header chunk, or zeros when the file is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Those 24 bytes are the signature (8), the chunk's length and type (4 each), then the width
    // at offset 16 and the height at 20.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A file shorter than 24 bytes sets the stream's fail state, so its partly filled header is
    // not used.
    if (!in || !std::equal(signature, signature + 8, header)) return {0, 0};
    auto big = [&](int at) {
        // PNG stores numbers with the high byte first: 00 00 00 80 reads as 128. Each byte is
        // widened before the shift, since shifting a promoted int by 24 could reach its sign bit.
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]);
    };
    return {big(16), big(20)};
}

// Collects the text of error messages for as long as it lives; warnings and plain messages are
// passed over. The subscription holds a pointer to this object, so the object must stay where it
// was made, and the destructor has to unsubscribe before errors goes away.
class LogRecorder {
  public:
    LogRecorder() {
        engine::LogEvents::SetEchoToStderr(false);
        id_ = engine::LogEvents::Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(text);
            });
    }
    ~LogRecorder() { engine::LogEvents::Unsubscribe(id_); }
    std::vector<std::string> errors;

  private:
    int id_ = 0;
};

TEST(SpriteCatalogTest, NamesEverySpriteTheGameLoadsOnce) {
    const auto& names = SpriteCatalog::SpriteNames();
    const std::set<std::string> unique(names.begin(), names.end());
    // A name listed twice would make the set smaller than the list.
    EXPECT_EQ(unique.size(), names.size());
    // These names must be present, but the catalog may hold more.
    for (const char* name : {"battle-axe",
                             "thorned-arrow",
                             "orb-wand",
                             "crystal-wand",
                             "flat-hammer",
                             "bolas",
                             "fairy-wand",
                             "lunar-wand",
                             "chained-arrow-heads",
                             "sickle",
                             "orc-head",
                             "imp-laugh",
                             "bowman",
                             "gooey-daemon",
                             "dwarf-face",
                             "cloak-dagger",
                             "ghost",
                             "behold",
                             "ice-cube",
                             "overlord-helm",
                             "prisoner",
                             "wooden-crate",
                             "box-select",
                             "plain-arrow",
                             "interdiction",
                             "laurel-crown",
                             "skull",
                             SpriteCatalog::CAPTAIN_STAR,
                             SpriteCatalog::SHIELD_MARK,
                             SpriteCatalog::BOARD_ICON,
                             SpriteCatalog::CHECK_MARK,
                             SpriteCatalog::NO_SOUND}) {
        EXPECT_TRUE(unique.contains(name)) << name;
    }
}

#ifdef TORVANE_ASSET_DIR
TEST(SpriteCatalogTest, EverySpriteHasItsPictureAtFullSize) {
    for (const auto& name : SpriteCatalog::SpriteNames()) {
        const auto file = SpriteCatalog::FileFor(SPRITE_DIR, name);
        ASSERT_TRUE(fs::is_regular_file(file)) << name;
        // A file that is no PNG comes back as 0 by 0 and fails here too.
        EXPECT_EQ(PngSize(file), std::make_pair(std::uint32_t{128}, std::uint32_t{128})) << name;
    }
    // The credits have to ship in the same folder as the pictures.
    EXPECT_TRUE(fs::is_regular_file(SPRITE_DIR / "ATTRIBUTION.md"));
}

TEST(SpriteCatalogTest, RegistersEverySpriteWithItsFile) {
    LogRecorder log;
    engine::Resources resources;
    SpriteCatalog::RegisterAll(resources, SPRITE_DIR);
    EXPECT_TRUE(log.errors.empty());
    for (const auto& name : SpriteCatalog::SpriteNames()) {
        ASSERT_TRUE(resources.HasSprite(name)) << name;
        const auto sprite = resources.GetSprite(name);
        EXPECT_EQ(sprite->width, 128);
        EXPECT_EQ(sprite->height, 128);
        // Compared as paths rather than as strings, so a different separator style does not
        // matter.
        EXPECT_EQ(fs::path(sprite->path), SPRITE_DIR / (name + ".png"));
    }
}
#endif

class SpriteDirTest : public ::testing::Test {
  protected:
    // A folder of its own: test runs of two builds at once must not share one.
    ScratchDir scratch{"sprites"};
    // Refers to the path kept by scratch, which therefore has to be declared first.
    const fs::path& dir = scratch.path();
};

TEST_F(SpriteDirTest, AMissingPictureIsLoggedAndItsSpriteStillRegistered) {
    const auto& names = SpriteCatalog::SpriteNames();
    // Starts at 1, so names[0] is the one picture left out. Each temporary stream closes at the
    // end of its statement, and the files are complete before registration. Their content is no
    // real PNG, yet no error is expected for them: registration goes by whether the file exists.
    for (std::size_t i = 1; i < names.size(); ++i)
        std::ofstream(SpriteCatalog::FileFor(dir, names[i])) << "png";

    LogRecorder log;
    engine::Resources resources;
    SpriteCatalog::RegisterAll(resources, dir);
    ASSERT_EQ(log.errors.size(), 1u);
    // The quotes are part of the search, so a longer name that merely contains this one does not
    // match.
    EXPECT_NE(log.errors[0].find("\"" + names[0] + "\""), std::string::npos) << log.errors[0];
    ASSERT_TRUE(resources.HasSprite(names[0]));
    EXPECT_TRUE(resources.GetSprite(names[0])->path.empty());
    EXPECT_EQ(fs::path(resources.GetSprite(names[1])->path), dir / (names[1] + ".png"));
}

TEST_F(SpriteDirTest, AMissingFolderIsOneErrorAndEverySpriteIsStillThere) {
    LogRecorder log;
    engine::Resources resources;
    SpriteCatalog::RegisterAll(resources, dir / "absent");
    // One message for the whole folder, not one per sprite as for single missing files.
    EXPECT_EQ(log.errors.size(), 1u);
    for (const auto& name : SpriteCatalog::SpriteNames()) {
        ASSERT_TRUE(resources.HasSprite(name)) << name;
        EXPECT_TRUE(resources.GetSprite(name)->path.empty());
    }
}

}  // namespace
