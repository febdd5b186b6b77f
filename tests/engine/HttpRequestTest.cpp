/*
 * Runs HttpRequest against small loopback servers that answer, refuse, redirect or stay silent.
 * Constructing a request sets the transfer going in the background, and the tests poll done()
 * before they read the outcome. Success, status, error and body are checked together, since
 * failures differ in which of them they fill. The last test destroys a request in mid-transfer.
 */
#include "engine/http/HttpRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HttpWait.h"
#include "LoopbackServer.h"

namespace {

// 65536 bytes, the number in the error text below. The requests are not told this limit, so it
// must equal the one they apply by themselves.
constexpr std::size_t kLimit = 64 * 1024;

// A failed fatal check returns only from this helper, so the calling test carries on with its own
// checks.
void Finish(const engine::HttpRequest& request) {
    ASSERT_TRUE(PollUntil([&] { return request.done(); })) << request.url();
}

TEST(HttpRequestTest, AnAnswerArrivesInTheBackground) {
    LoopbackServer server({.body = "{\"id\": 1}"});
    engine::HttpRequest request(server.base() + "/CurrentUpdate.html");
    Finish(request);
    EXPECT_TRUE(request.succeeded()) << request.error();
    EXPECT_EQ(request.status(), 200);
    EXPECT_EQ(request.body(), "{\"id\": 1}");
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"GET /CurrentUpdate.html HTTP/1.1"}));
}

// The limit itself is still accepted and one byte more is refused. Without an announced length,
// the excess shows only as the bytes arrive. A refused answer leaves no partial body.
TEST(HttpRequestTest, AnswersAboveTheLimitAreRefusedWhetherAnnouncedOrNot) {
    struct Case {
        std::size_t size;
        bool announced;
        bool accepted;
    };
    for (const Case c :
         {Case{kLimit, true, true}, Case{kLimit, false, true}, Case{kLimit + 1, true, false},
          Case{kLimit + 1, false, false}, Case{4 * kLimit, false, false}}) {
        SCOPED_TRACE(std::to_string(c.size) + (c.announced ? " announced" : " unannounced"));
        LoopbackServer server({.body = std::string(c.size, 'x'), .announceLength = c.announced});
        engine::HttpRequest request(server.base() + "/big");
        Finish(request);
        EXPECT_EQ(request.succeeded(), c.accepted) << request.error();
        if (c.accepted) {
            EXPECT_EQ(request.body().size(), c.size);
        } else {
            EXPECT_EQ(request.error(), "the answer is larger than 65536 bytes");
            EXPECT_TRUE(request.body().empty());
        }
    }
}

// The server did answer, so the status and body stay readable although the request counts as
// failed.
TEST(HttpRequestTest, AStatusOtherThanSuccessIsAnErrorThatKeepsTheBody) {
    LoopbackServer server({.status = 404, .body = "gone"});
    engine::HttpRequest request(server.base() + "/CurrentUpdate.html");
    Finish(request);
    EXPECT_FALSE(request.succeeded());
    EXPECT_EQ(request.status(), 404);
    EXPECT_EQ(request.error(), "the server answered with status 404");
    EXPECT_EQ(request.body(), "gone");
}

TEST(HttpRequestTest, NoAnswerIsAnErrorWithoutAStatus) {
    std::string closed;
    {
        LoopbackServer gone(LoopbackServer::Answer{});
        // Keeps the address beyond the server's life, so that the request goes to a port its
        // server has given up.
        closed = gone.base();
    }
    engine::HttpRequest request(closed + "/CurrentUpdate.html");
    Finish(request);
    EXPECT_FALSE(request.succeeded());
    EXPECT_EQ(request.status(), 0);
    EXPECT_FALSE(request.error().empty());
}

TEST(HttpRequestTest, AServerThatNeverAnswersIsGivenUpAtTheTimeOut) {
    // The server takes the request but sends nothing, so the total limit of 300 ms ends it, not
    // the longer connect limit.
    LoopbackServer server({.silent = true});
    engine::HttpRequest request(server.base() + "/CurrentUpdate.html",
                                {.connectTimeoutMs = 2000, .totalTimeoutMs = 300});
    // The caller is never held up by the transfer.
    EXPECT_FALSE(request.done());
    Finish(request);
    EXPECT_FALSE(request.succeeded());
    EXPECT_EQ(request.status(), 0);
    // Leaves out the first letter to match both "Timed out" and "timed out".
    EXPECT_NE(request.error().find("imed out"), std::string::npos) << request.error();
}

TEST(HttpRequestTest, OnlyWebAddressesAreFetchedAndRedirectsStayOnTheWeb) {
    const auto dir = std::filesystem::path(testing::TempDir()) / "http-redirects";
    std::filesystem::create_directories(dir);
    const auto secret = dir / "secret.txt";
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before a request could read it.
    std::ofstream(secret) << "SECRET-CONTENT";
    LoopbackServer target({.body = "fine"});

    struct Case {
        std::string name;
        std::optional<std::string> location;  // none: fetch `url` itself
        std::string url;
        bool fetched;
    };
    const std::vector<Case> cases = {
        {"redirect to http", target.base() + "/next", "", true},
        {"redirect to file", "file://" + secret.string(), "", false},
        {"redirect to another scheme", "ftp://127.0.0.1/secret", "", false},
        {"a file address", std::nullopt, "file://" + secret.string(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the request, and so destroyed after it: the redirecting server is there
        // for the whole transfer.
        std::unique_ptr<LoopbackServer> redirector;
        std::string url = c.url;
        if (c.location) {
            // With a location, the request starts at an ordinary web address and meets the other
            // scheme only in the 302 answer. Without one, the address itself is under test.
            redirector = std::make_unique<LoopbackServer>(
                LoopbackServer::Answer{.status = 302, .headers = {{"Location", *c.location}}});
            url = redirector->base() + "/CurrentUpdate.html";
        }
        engine::HttpRequest request(url);
        Finish(request);
        EXPECT_EQ(request.succeeded(), c.fetched) << request.error();
        // Holds for failed requests too, because a body can be kept alongside an error, as with a
        // 404.
        EXPECT_EQ(request.body().find("SECRET"), std::string::npos);
        if (c.fetched) {
            EXPECT_EQ(request.body(), "fine");
        }
    }
}

TEST(HttpRequestTest, ATransferLeftBehindIsAbortedLongBeforeItsTimeOut) {
    // The server outlives the request, so its connections can still be counted after the request
    // is gone.
    LoopbackServer server({.silent = true});
    {
        engine::HttpRequest request(server.base() + "/CurrentUpdate.html",
                                    {.connectTimeoutMs = 60000, .totalTimeoutMs = 600000});
        // Waits until the server has the request. Destroyed any earlier, it might never have
        // connected, and zero open connections would prove nothing.
        ASSERT_TRUE(PollUntil([&] { return server.requests().size() == 1; }));
    }
    // Only the cancelled transfer can have hung up: its time-out is ten minutes away.
    EXPECT_TRUE(PollUntil([&] { return server.openConnections() == 0; }));
}

}  // namespace
