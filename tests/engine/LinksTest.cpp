/*
 * Checks which links may be opened and how a refused one is logged. One table of links serves two
 * tests: the first asks IsSafeWebLink directly, the second sends each link through the backend and
 * watches both the links it was handed and the log. PrintableLink names the cases, since some of
 * them hold control characters.
 */
#include "engine/Links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

struct LinkCase {
    std::string url;
    bool safe;
};

const std::vector<LinkCase>& Links() {
    // The link with a zero byte is built with an explicit length, 11 characters, the zero and one
    // more, 13 in all. Without it the string would end at the zero.
    static const std::vector<LinkCase> cases = {
        {"https://quillfern.example/blog", true},
        {"http://127.0.0.1:8123/news?id=7&x=%20#top", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        // Shell text without spaces is harmless once it is one argument of the opener.
        {"http://x/`touch${IFS}pwned`;id|$(id)", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"ftp://example.org/", false},
        {"mailto:someone@example.org", false},
        {"http://x/$(touch /tmp/pwned)", false},
        {"https://x/a b", false},
        {"https://x/\tb", false},
        {"https://x/a\nb", false},
        {"https://x/a\rb", false},
        {std::string("https://x/a\0b", 13), false},
        {"https://x/\x7f", false},
        {"https://x/\xc2\x85", false},
        {" https://x/", false},
        {"-https://x/", false},
        {"https:x/", false},
        {"http://", false},
        {"https:///etc/passwd", false},
        {"", false},
    };
    return cases;
}

TEST(LinksTest, OnlyPlainWebAddressesAreSafe) {
    for (const LinkCase& c : Links()) {
        SCOPED_TRACE(engine::PrintableLink(c.url));
        EXPECT_EQ(engine::IsSafeWebLink(c.url), c.safe);
    }
}

// A separate name is needed because googletest does not allow TEST and TEST_F in one suite.
class BackendLinksTest : public EngineFixture {};

TEST_F(BackendLinksTest, TheBackendRefusesUnsafeLinksWithAWarningAndNeverReceivesThem) {
    // The cast to a reference throws if the engine runs on another backend, so the test cannot go
    // on with a wrong one.
    auto& headless = dynamic_cast<engine::HeadlessBackend&>(engine.backend());
    std::vector<std::string> opened;
    for (const LinkCase& c : Links()) {
        SCOPED_TRACE(engine::PrintableLink(c.url));
        logged.clear();
        engine.backend().OpenLink(c.url);
        if (c.safe) opened.push_back(c.url);
        // The whole list is compared each time, so a refused link must leave it unchanged.
        EXPECT_EQ(headless.requestedLinks(), opened);
        // This has to be an ASSERT, as logged[0] is read below.
        ASSERT_EQ(logged.size(), c.safe ? 0u : 1u);
        if (c.safe) continue;
        EXPECT_EQ(logged[0].first, engine::LogType::Warning);
        // The warning is one line whatever the link holds.
        EXPECT_EQ(logged[0].second.find_first_of("\n\r"), std::string::npos);
    }
}

TEST(LinksTest, ALoggedLinkShowsItsControlCharactersAndIsCut) {
    // The backslash is escaped as well, so text that already looks like an escape cannot be
    // mistaken for one.
    EXPECT_EQ(engine::PrintableLink("http://x/a\nb\\"), "http://x/a\\x0Ab\\x5C");
    // The limit counts the characters kept; the three dots come on top.
    EXPECT_EQ(engine::PrintableLink(std::string(300, 'a'), 5), "aaaaa...");
}

}  // namespace
