/*
 * Checks that a link reaches the opener program as one unchanged argument and that finished
 * openers are collected. A small script plays the opener and writes what it received to a file
 * beside itself, which the test waits for and compares with the link.
 */
#include "platform/sdl/LinkOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sleeps for at least 20 seconds in all before giving up. The condition is asked once more after
// the loop, so it must stay true once it has been.
bool PollUntil(const std::function<bool()>& ready) {
    // A safety net only: the opener ends at once.
    for (int i = 0; i < 10000 && !ready(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return ready();
}

// Keeps whitespace and newlines; a file that can't be opened reads as an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A stand-in for the desktop's opener that writes down the arguments it was given.
fs::path FakeOpener(const fs::path& dir) {
    const fs::path script = dir / "fake-opener";
    // The script writes to a temporary name and renames it last, so a visible "args" is complete.
    // The stream closes at the end of this statement, before the script is run.
    std::ofstream(script) << "#!/bin/sh\n"
                             "out=\"$(dirname \"$0\")/args\"\n"
                             "printf '%s\\n' \"$#\" > \"$out.tmp\"\n"
                             "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$out.tmp\"; done\n"
                             "mv \"$out.tmp\" \"$out\"\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

TEST(LinkOpenerTest, TheLinkIsTheOpenersOneArgument) {
    for (const std::string url : {"https://quillfern.example/blog", "http://x/a;b|c`d`$(e)"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(platform::LinkOpener::Arguments("xdg-open", url),
                  (std::vector<std::string>{"xdg-open", url}));
    }
}

TEST(LinkOpenerTest, ShellTextInALinkReachesTheOpenerAsItStandsAndIsNeverRun) {
    // The directory may survive an earlier run, and a leftover marker would fail the test.
    const fs::path dir = fs::path(testing::TempDir()) / "link-opener";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path marker = dir / "pwned";
    // A shell would expand ${IFS} to whitespace, so any of these would create the marker if a
    // shell read it.
    const std::vector<std::string> links = {
        "http://x/$(touch${IFS}" + marker.string() + ")",
        "http://x/`touch${IFS}" + marker.string() + "`",
        "http://x/;touch${IFS}" + marker.string() + ";",
        "http://x/|touch${IFS}" + marker.string() + "&&",
    };
    platform::LinkOpener opener(FakeOpener(dir).string());
    for (const std::string& url : links) {
        SCOPED_TRACE(url);
        // Otherwise the poll would find the previous link's output.
        fs::remove(dir / "args");
        std::string error;
        ASSERT_TRUE(opener.Open(url, error)) << error;
        ASSERT_TRUE(PollUntil([&] { return fs::exists(dir / "args"); }));
        EXPECT_EQ(Read(dir / "args"), "1\n[" + url + "]\n");
        EXPECT_FALSE(fs::exists(marker));
    }
    // Each opener is collected once it has ended, without the game waiting for it.
    EXPECT_TRUE(PollUntil([&] {
        // An opener may still be ending after its file appears, so Reap is repeated until none is
        // left.
        opener.Reap();
        return opener.running() == 0;
    }));
}

TEST(LinkOpenerTest, AMissingOpenerIsReportedAndLeavesNothingToReap) {
    platform::LinkOpener opener("torvane-no-such-opener");
    std::string error;
    EXPECT_FALSE(opener.Open("https://quillfern.example/blog", error));
    EXPECT_NE(error.find("torvane-no-such-opener could not be started"), std::string::npos)
        << error;
    // A failed start must not be counted as running.
    EXPECT_EQ(opener.running(), 0u);
}

}  // namespace
