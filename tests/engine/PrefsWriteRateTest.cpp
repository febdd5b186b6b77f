/*
 * These tests check how often changed prefs reach the disk. The fixture runs an engine over a JSON
 * file in a temporary directory, while each check opens that same file afresh. Changes go through
 * the engine's prefs and frames are stepped by hand, so a write shows up as a new value of "frame"
 * on disk.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;

namespace {

// An engine whose store is a file of its own; each test reads back what reached the disk.
class PrefsWriteRateTest : public ::testing::Test {
  protected:
    PrefsWriteRateTest() {
        engine::LogEvents::SetEchoToStderr(false);
        std::string pattern = (fs::temp_directory_path() / "prefs-rate-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary directory";
        dir_ = pattern;
        file_ = dir_ / "prefs.json";
        engine_ = std::make_unique<engine::Engine>(engine::Prefs::OpenFile(file_));
        engine_->RegisterScene("next", [](engine::Engine&) {});
    }
    ~PrefsWriteRateTest() override {
        // The engine goes first because closing it still writes pending prefs, which needs the
        // directory to exist.
        engine_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Reads through a second Prefs, so unwritten changes in the engine's own copy stay out of
    // sight. -1 means no value yet; the counter starts at 1.
    int OnDisk() const { return engine::Prefs::OpenFile(file_)->GetInt("frame", -1); }
    void Frame() { engine_->Step(1.0f / 60); }

    // Sets "frame" to a new value on each of `frames` frames; counts the writes seen.
    int WritesWhileChanging(int frames) {
        int writes = 0;
        int last = OnDisk();
        for (int i = 0; i < frames; ++i) {
            // A fresh number each frame makes every write visible as a change on disk.
            engine_->prefs().SetInt("frame", ++counter_);
            Frame();
            const int now = OnDisk();
            if (now != last) ++writes;
            last = now;
        }
        return writes;
    }

    fs::path dir_;
    fs::path file_;
    std::unique_ptr<engine::Engine> engine_;
    int counter_ = 0;
};

TEST_F(PrefsWriteRateTest, AValueChangingEveryFrameIsWrittenOnceASecond) {
    // The first change is written at once, then one a second: 0, 1, 2 and 3 s into 3.5 s.
    EXPECT_EQ(WritesWhileChanging(210), 4);
    EXPECT_LT(OnDisk(), counter_) << "the last half second waits for its turn";
    engine_.reset();
    EXPECT_EQ(engine::Prefs::OpenFile(file_)->GetInt("frame"), counter_)
        << "closing writes what was left";
}

TEST_F(PrefsWriteRateTest, ASceneLoadAndAMatchEndWriteAtTheEndOfTheirFrame) {
    // Uses up the immediate first write, so the changes below fall inside the waiting second.
    WritesWhileChanging(1);
    struct Case {
        const char* what;
        void (*ask)(engine::Engine&);
    };
    const Case cases[] = {
        {"a scene load", [](engine::Engine& e) { e.LoadScene("next"); }},
        {"a save asked for", [](engine::Engine& e) { e.SavePrefsAtEndOfFrame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine_->prefs().SetInt("frame", ++counter_);
        Frame();
        ASSERT_NE(OnDisk(), counter_) << "within the second, nothing is written";
        engine_->prefs().SetInt("frame", ++counter_);
        c.ask(*engine_);
        Frame();
        EXPECT_EQ(OnDisk(), counter_);
    }
}

TEST_F(PrefsWriteRateTest, QuittingWritesAtOnce) {
    WritesWhileChanging(1);
    engine_->prefs().SetInt("frame", ++counter_);
    Frame();
    ASSERT_NE(OnDisk(), counter_);
    // No frame follows, so the write has to happen inside this call.
    engine_->RunQuitSteps();
    EXPECT_EQ(OnDisk(), counter_);
}

}  // namespace
