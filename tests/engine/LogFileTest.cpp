/*
 * Checks that an open LogFile writes each raised log event to disk, keeps the log of one earlier
 * run and stops at its size cap. Events are raised through LogEvents, which is shared by the whole
 * process, and the tests read the file back to see what arrived. The echo tests cover the other
 * outlet, standard error. Because the echo setting is shared as well, the tests switch it off
 * again when they finish.
 */
#include "engine/LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchDir.h"
#include "engine/Log.h"

namespace {

// Returns the whole file as text, or an empty string if it cannot be opened.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::LogEvents::SetEchoToStderr(false);
        file = dir / "torvane.log";
    }
    void TearDown() override { engine::LogEvents::SetEchoToStderr(false); }

    // A folder of its own: test runs of two builds at once must not share one.
    ScratchDir scratch{"torvane-logfile"};
    // Refers to the path inside scratch, so scratch must stay declared above it: members are
    // initialised in the order of their declaration.
    const std::filesystem::path& dir = scratch.path();
    std::filesystem::path file;
};

TEST_F(LogFileTest, EveryKindGoesToTheFileWithItsName) {
    std::string error;
    auto log = engine::LogFile::Open(file, error);
    ASSERT_NE(log, nullptr) << error;
    engine::LogEvents::Raise("RightButtonDown", "", engine::LogType::Log);
    engine::LogEvents::Raise("No sound", "", engine::LogType::Warning);
    engine::LogEvents::Raise("Broken", "at frame 3", engine::LogType::Exception);
    // The log is still open here, so each line must reach the file as it is raised and not only on
    // closing. The second argument takes a line of its own, and an empty one adds none.
    EXPECT_EQ(Read(file),
              "Log: RightButtonDown\nWarning: No sound\nException: Broken\nat frame 3\n");
    // Dropping the log closes it and ends its listening, so the next event must not appear in the
    // file.
    log.reset();
    engine::LogEvents::Raise("after closing", "", engine::LogType::Log);
    EXPECT_EQ(Read(file).find("after closing"), std::string::npos);
}

TEST_F(LogFileTest, TheLastRunsLogIsKeptOneGeneration) {
    std::string error;
    for (const char* run : {"first", "second", "third"}) {
        // The log goes out of scope at the end of each pass, so every run is closed before the
        // next one opens the same path.
        auto log = engine::LogFile::Open(file, error);
        ASSERT_NE(log, nullptr) << error;
        engine::LogEvents::Raise(run, "", engine::LogType::Log);
    }
    EXPECT_EQ(Read(file), "Log: third\n");
    EXPECT_EQ(Read(engine::LogFile::PreviousOf(file)), "Log: second\n");
    // Only two files may remain, the current log and the previous one: "first" is gone once
    // "third" has opened.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(LogFileTest, AFullLogStopsWithALastLineAndStaysUnderItsCap) {
    constexpr std::uintmax_t kCap = 200;
    std::string error;
    auto log = engine::LogFile::Open(file, error, kCap);
    ASSERT_NE(log, nullptr) << error;
    // Unlimited, the 50 lines would take 640 bytes: ten of 12 bytes and forty of 13. That is well
    // past the cap of 200, and the closing line has to fit under the cap too.
    for (int i = 0; i < 50; ++i)
        engine::LogEvents::Raise("line " + std::to_string(i), "", engine::LogType::Log);
    EXPECT_TRUE(log->full());
    const std::string text = Read(file);
    EXPECT_LE(text.size(), kCap);
    EXPECT_EQ(text.rfind("Log: line 0\n", 0), 0u);
    const std::string last = "The log is full; nothing more is written to it.\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    EXPECT_EQ(text.find("line 49"), std::string::npos);
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedSaysWhy) {
    std::string error;
    // The folder "missing" does not exist and Open does not create it, so opening fails and error
    // gets the reason.
    auto log = engine::LogFile::Open(dir / "missing" / "torvane.log", error);
    EXPECT_EQ(log, nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(LogEchoTest, TheTerminalShowsOnlyTheKindsAskedFor) {
    struct Case {
        engine::LogType type;
        bool problems;  // echoed when only problems go to the terminal
    };
    const Case cases[] = {
        {engine::LogType::Error, true},     {engine::LogType::Assert, true},
        {engine::LogType::Warning, true},   {engine::LogType::Log, false},
        {engine::LogType::Exception, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::LogTypeName(c.type));
        // Set afresh on each pass, because the previous one ended with the echo off.
        // SetEchoToStderr is all or nothing and replaces the chosen kinds.
        engine::LogEvents::SetEchoKinds(engine::kProblemLogKinds);
        EXPECT_EQ(engine::LogEvents::Echoes(c.type), c.problems);
        engine::LogEvents::SetEchoToStderr(true);
        EXPECT_TRUE(engine::LogEvents::Echoes(c.type));
        engine::LogEvents::SetEchoToStderr(false);
        EXPECT_FALSE(engine::LogEvents::Echoes(c.type));
    }
}

TEST(LogEchoTest, OnlyEchoedKindsReachStandardError) {
    engine::LogEvents::SetEchoKinds(engine::kProblemLogKinds);
    ::testing::internal::CaptureStderr();
    // The text itself begins with "Log: ", but the choice goes by the kind of the event.
    engine::LogEvents::Raise("Log: -12", "", engine::LogType::Log);
    engine::LogEvents::Raise("No sound", "", engine::LogType::Warning);
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    engine::LogEvents::SetEchoToStderr(false);
    EXPECT_EQ(echoed, "Warning: No sound\n");
}

}  // namespace
