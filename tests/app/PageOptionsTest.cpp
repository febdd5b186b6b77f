/*
 * Checks which options a web address's query gives. Each row of the table holds a query and the
 * four values expected from it, and one loop parses and compares them. A bad value has no error to
 * report here: its option just stays unset.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/web/PageOptions.h"

namespace {

struct QueryCase {
    std::string query;
    std::optional<int> level;
    std::optional<std::string> ranked;
    std::optional<std::uint64_t> seed;
    bool runner;
};

TEST(PageOptionsTest, AnAddressAsksWhatTheWindowsCommandLineAsks) {
    // The leading question mark may be missing, and empty parts between ampersands are passed
    // over. A refused value does not spoil its neighbours: "?seed=-1&level=3" still gives level 3.
    const std::vector<QueryCase> cases = {
        {"", std::nullopt, std::nullopt, std::nullopt, false},
        {"?level=1&seed=1", 1, std::nullopt, 1, false},
        {"level=24", 24, std::nullopt, std::nullopt, false},
        {"?ranked=dark&seed=18446744073709551615", std::nullopt, "dark", 18446744073709551615u,
         false},
        {"?runner", std::nullopt, std::nullopt, std::nullopt, true},
        // What the window refuses is left out.
        {"?level=0", std::nullopt, std::nullopt, std::nullopt, false},
        {"?level=25", std::nullopt, std::nullopt, std::nullopt, false},
        {"?level=-1", std::nullopt, std::nullopt, std::nullopt, false},
        {"?level=1x", std::nullopt, std::nullopt, std::nullopt, false},
        {"?level=", std::nullopt, std::nullopt, std::nullopt, false},
        {"?ranked=grey", std::nullopt, std::nullopt, std::nullopt, false},
        {"?seed=0x10", std::nullopt, std::nullopt, std::nullopt, false},
        {"?seed=-1&level=3", 3, std::nullopt, std::nullopt, false},
        {"?&&level=2&", 2, std::nullopt, std::nullopt, false},
    };
    for (const QueryCase& c : cases) {
        // The quotes keep the empty query visible in a failure message.
        SCOPED_TRACE("\"" + c.query + "\"");
        const PageOptions options = PageOptions::Parse(c.query);
        EXPECT_EQ(options.level, c.level);
        EXPECT_EQ(options.rankedWorld, c.ranked);
        EXPECT_EQ(options.seed, c.seed);
        EXPECT_EQ(options.runner, c.runner);
    }
}

}  // namespace
