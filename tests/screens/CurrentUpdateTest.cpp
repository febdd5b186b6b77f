/*
 * Drives the news panel against a loopback HTTP server and checks what it shows, caches, logs and
 * opens when clicked. Fixture tests point the shared NewsSettings at a server or at no host,
 * create the panel, step frames while a fetch runs, then compare the panel's texts, the
 * SaveManager keys and the links the backend recorded. Host and time-outs have to be set before
 * the panel starts, and the old settings are put back afterwards. The last test builds its own
 * engine, because it has to quit and destroy it while a request is still open.
 */
#include "screens/CurrentUpdate.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "../engine/HttpWait.h"
#include "../engine/LoopbackServer.h"
#include "ScreensFixture.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "progress/SaveManager.h"
#include "screens/NewsSettings.h"

namespace {

const std::string kItem =
    R"({"id": 7, "text": "Patch 1.3 is out", "link": "https://k.example/1.3"})";

class CurrentUpdateTest : public ScreensFixture {
  protected:
    // The copy is taken in the initialiser list, before the body changes the shared settings, so
    // the destructor can put back what was there.
    CurrentUpdateTest() : saved_(NewsSettings::Current()) {
        engine.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        // Short enough for a test that waits for a silent server.
        NewsSettings::Current().http.totalTimeoutMs = 500;
        // With an empty host the panel starts no fetch, so a test reaches a server only by passing
        // its base to StartPanel.
        NewsSettings::Current().host.clear();
    }
    ~CurrentUpdateTest() override { NewsSettings::Current() = saved_; }

    // A panel placed and started, as the menu scene does it.
    CurrentUpdate* StartPanel(const std::string& host = "") {
        // Set before the panel exists, because its start uses the host. The empty default also
        // clears a host left by an earlier panel of the same test.
        NewsSettings::Current().host = host;
        engine::GameObject* root = CurrentUpdate::Create(engine, {0, -200, 0}, nullptr);
        // One frame lets the panel start, so its cached or default text is in place and a fetch,
        // if there is one, is under way on return.
        Frames(1);
        return root->GetComponent<CurrentUpdate>();
    }
    CurrentUpdate* StartPanelWith(const LoopbackServer& server) {
        CurrentUpdate* panel = StartPanel(server.base());
        // Nothing but this loop advances the engine, so each try steps a frame before asking.
        // EXPECT is used because ASSERT works only in functions that return void; if the poll
        // gives up, the failure is recorded and the panel is still returned.
        EXPECT_TRUE(PollUntil([&] {
            Frames(1);
            return !panel->fetching();
        }));
        return panel;
    }

    // What every text of the panel shows; empty when they disagree.
    static std::string Shown(const CurrentUpdate& panel) {
        // at(0) throws for a panel without texts, which fails the test instead of reading past the
        // end.
        std::string shown = panel.textMeshes.at(0)->text;
        for (const auto& mesh : panel.textMeshes) {
            // The marker matches none of the expected texts, so a disagreement fails the
            // comparison and names the reason in its output.
            if (mesh->text != shown) return "(texts differ)";
        }
        return shown;
    }

    // Writes the three keys as an earlier fetch would have left them. Call it before the panel
    // starts, since that is when the cache is loaded.
    void Cache(int id, const std::string& text, const std::string& link) {
        SaveManager::SetInt(CurrentUpdate::ID_KEY, id);
        SaveManager::SetString(CurrentUpdate::TEXT_KEY, text);
        SaveManager::SetString(CurrentUpdate::LINK_KEY, link);
    }
    struct Cached {
        int id;
        std::string text;
        std::string link;
        // The defaulted comparison covers all three fields, so one EXPECT_EQ checks the whole
        // cached item.
        friend bool operator==(const Cached&, const Cached&) = default;
    };
    Cached CachedItem() {
        return {SaveManager::GetInt(CurrentUpdate::ID_KEY),
                SaveManager::GetString(CurrentUpdate::TEXT_KEY),
                SaveManager::GetString(CurrentUpdate::LINK_KEY)};
    }

    void ClickPanel(const CurrentUpdate& panel) { ClickAt(panel.uiItem->transform().position()); }
    // The cast to a reference throws if the engine runs on another backend. The list keeps growing
    // during a test, so loops compare its size before and after a click.
    const std::vector<std::string>& Opened() {
        return dynamic_cast<engine::HeadlessBackend&>(engine.backend()).requestedLinks();
    }
    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& entry : logged)
            n += entry.first == type;
        return n;
    }

  private:
    // Held by value: a reference would follow the changes and restore nothing.
    NewsSettings saved_;
};

TEST_F(CurrentUpdateTest, WithNoServerTheStartTextShowsQuietlyAndOpensTheBlog) {
    CurrentUpdate* panel = StartPanel();
    EXPECT_EQ(Shown(*panel), CurrentUpdate::START_TEXT);
    EXPECT_EQ(engine.Find("newsText")->GetComponent<engine::TextMesh>()->text,
              CurrentUpdate::START_TEXT);
    // Having no server is a normal setup: the panel is idle after its first frame and logs
    // nothing.
    EXPECT_FALSE(panel->fetching());
    EXPECT_TRUE(logged.empty());

    ClickPanel(*panel);
    EXPECT_EQ(Opened(), (std::vector<std::string>{NewsSettings::DEFAULT_BLOG_LINK}));
}

TEST_F(CurrentUpdateTest, ANewItemIsShownCachedAndShownAtOnceAtTheNextStart) {
    // Read by position: sorted by name, the link would come first.
    LoopbackServer server(
        {.body = R"({"z": 7, "y": "Patch 1.3 is out", "x": "https://k.example/1.3"})"});
    CurrentUpdate* panel = StartPanelWith(server);
    // The whole list is compared, so a repeated request would fail as well as a wrong path.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"GET /CurrentUpdate.html HTTP/1.1"}));
    EXPECT_EQ(Shown(*panel), "Patch 1.3 is out");
    EXPECT_EQ(CachedItem(), (Cached{7, "Patch 1.3 is out", "https://k.example/1.3"}));
    EXPECT_FALSE(Logged(CurrentUpdate::FETCH_PROBLEM));

    // The first panel has to be gone at once, or its text and button would still be in the scene
    // beside those of the next one.
    engine.DestroyImmediate(&panel->gameObject());
    // The next start, with no server at all.
    CurrentUpdate* next = StartPanel();
    // No host is set now, so text and link can only come from what the fetch stored.
    EXPECT_EQ(Shown(*next), "Patch 1.3 is out");
    ClickPanel(*next);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://k.example/1.3"}));
}

TEST_F(CurrentUpdateTest, TheSameItemAgainStoresNothingAndKeepsTheCachedText) {
    // Cache and document share id 7 but differ in text and link, so an overwrite would be seen.
    // The id alone decides whether an item is new.
    Cache(7, "cached text", "https://k.example/cached");
    LoopbackServer server({.body = kItem});
    CurrentUpdate* panel = StartPanelWith(server);
    EXPECT_EQ(Shown(*panel), "cached text");
    EXPECT_EQ(CachedItem(), (Cached{7, "cached text", "https://k.example/cached"}));
    EXPECT_FALSE(Logged(CurrentUpdate::FETCH_PROBLEM));
}

TEST_F(CurrentUpdateTest, DocumentsThatAreNoNewItemChangeNothing) {
    struct Case {
        const char* name;
        LoopbackServer::Answer answer;
        // True when the fetch counts as failed and is logged. A readable document with a missing
        // or empty part is passed over in silence.
        bool problem;
    };
    // The ids sent are 7 and 8 while the cache holds 3, so no case is refused merely because its
    // id is known. The oversized text has 70000 characters against a limit of 65536 bytes.
    const std::vector<Case> cases = {
        {"two members only", {.body = R"({"id": 8, "text": "t"})"}, false},
        {"an empty text", {.body = R"({"id": 8, "text": "", "link": "https://k/"})"}, false},
        {"an empty link", {.body = R"({"id": 8, "text": "t", "link": ""})"}, false},
        {"not JSON", {.body = "<html>Not here</html>"}, true},
        {"an empty body", {.body = ""}, true},
        {"not an object", {.body = R"([8, "t", "https://k/"])"}, true},
        {"a 2nd member that is no string", {.body = R"({"id": 8, "text": 5, "link": "k"})"}, true},
        {"a 3rd member that is no string",
         {.body = R"({"id": 8, "text": "t", "link": null})"},
         true},
        {"a 404 with an item in its body", {.status = 404, .body = kItem}, true},
        {"a body above 64 KiB",
         {.body = R"({"id": 8, "text": ")" + std::string(70000, 'a') + R"(", "link": "k"})"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Log and cache start afresh for each case, since the checks below count log entries from
        // zero.
        logged.clear();
        Cache(3, "old text", "https://old.example/");
        LoopbackServer server(c.answer);
        CurrentUpdate* panel = StartPanelWith(server);
        EXPECT_EQ(Shown(*panel), "old text");
        EXPECT_EQ(CachedItem(), (Cached{3, "old text", "https://old.example/"}));
        EXPECT_EQ(Logged(CurrentUpdate::FETCH_PROBLEM), c.problem);
        // The reason comes first, then the line the document asks for.
        if (c.problem) {
            // ASSERT leaves the test before the two entries are read from a shorter list.
            ASSERT_EQ(logged.size(), 2u);
            EXPECT_EQ(logged[0].first, engine::LogType::Warning);
            EXPECT_EQ(logged[1].second, CurrentUpdate::FETCH_PROBLEM);
        } else {
            EXPECT_TRUE(logged.empty());
        }
        engine.DestroyImmediate(&panel->gameObject());
    }
}

TEST_F(CurrentUpdateTest, TheDocumentIsReadLeniently) {
    // Comments before and after the object are skipped, the id 9.7 is cut to 9 and not rounded to
    // 10, and the fourth member is ignored whatever its type.
    LoopbackServer server({.body = "/* the news */ {\"id\": 9.7, \"text\": \"t\", \"link\": "
                                   "\"https://k/\", \"later\": [1, 2]} // end\n"});
    CurrentUpdate* panel = StartPanelWith(server);
    EXPECT_EQ(Shown(*panel), "t");
    EXPECT_EQ(CachedItem(), (Cached{9, "t", "https://k/"}));
}

TEST_F(CurrentUpdateTest, AServerThatNeverAnswersLeavesFramesRunningUntilTheTimeOut) {
    Cache(3, "old text", "https://old.example/");
    LoopbackServer server({.silent = true});
    CurrentUpdate* panel = StartPanel(server.base());
    EXPECT_EQ(Shown(*panel), "old text");
    // The request hangs while frames go on: three steps raise the count by exactly 3, so the fetch
    // does not block the engine.
    const auto frame = engine.time.frameCount;
    Frames(3);
    EXPECT_EQ(engine.time.frameCount, frame + 3);
    // Holds as long as three frames take less than the 500 ms time-out set by the fixture.
    EXPECT_TRUE(panel->fetching());

    ASSERT_TRUE(PollUntil([&] {
        Frames(1);
        return !panel->fetching();
    }));
    // Running into the time-out is logged like other failed fetches, and the cached text stays on
    // show.
    EXPECT_TRUE(Logged(CurrentUpdate::FETCH_PROBLEM));
    EXPECT_EQ(Shown(*panel), "old text");
}

TEST_F(CurrentUpdateTest, AFetchOutlivesThePanelBeingHiddenForAWhile) {
    LoopbackServer server({.body = kItem});
    CurrentUpdate* panel = StartPanel(server.base());
    engine::GameObject& root = panel->gameObject();
    // Two frames pass while the panel is inactive. A fetch tied to its active state would be lost
    // here, but it has to finish and show its item after the panel is back.
    root.SetActive(false);
    Frames(2);
    root.SetActive(true);
    ASSERT_TRUE(PollUntil([&] {
        Frames(1);
        return !panel->fetching();
    }));
    EXPECT_EQ(Shown(*panel), "Patch 1.3 is out");
}

TEST_F(CurrentUpdateTest, TheButtonOpensTheLinkOnlyWhileThePanelIsEnabled) {
    CurrentUpdate* panel = StartPanel();
    // Only the component is disabled and its object stays active, so it is the panel's own state
    // that stops the link.
    panel->SetEnabled(false);
    ClickPanel(*panel);
    EXPECT_TRUE(Opened().empty());
    panel->SetEnabled(true);
    ClickPanel(*panel);
    EXPECT_EQ(Opened(), (std::vector<std::string>{NewsSettings::DEFAULT_BLOG_LINK}));
}

TEST_F(CurrentUpdateTest, LinksFromTheDocumentOpenOnlyWhenTheyArePlainWebAddresses) {
    struct Case {
        std::string link;
        bool opened;
    };
    // The scheme alone does not decide: the fourth link is http and still refused, while the
    // fifth, which has no space, is passed on unchanged.
    const std::vector<Case> cases = {
        {"https://k.example/notes", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://x/$(touch /tmp/pwned)", false},
        // One argument for the opener, never a command.
        {"http://x/`touch${IFS}pwned`;id", true},
    };
    // The cache lasts from case to case, so each document needs a new id. With a repeated id the
    // panel would keep the link of the case before, and the click would test that one.
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        logged.clear();
        // ordered_json keeps the members as written. The plain json type sorts them by name, which
        // would put link before text, and the panel reads by position.
        nlohmann::ordered_json doc = {{"id", id++}, {"text", "see"}, {"link", c.link}};
        LoopbackServer server({.body = doc.dump()});
        CurrentUpdate* panel = StartPanelWith(server);
        ASSERT_EQ(Shown(*panel), "see");
        const auto before = Opened().size();
        ClickPanel(*panel);
        // A refused link adds nothing to the list and one warning to the log; an accepted one adds
        // itself and no warning.
        EXPECT_EQ(Opened().size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(Opened().back(), c.link);
        }
        EXPECT_EQ(Count(engine::LogType::Warning), c.opened ? 0 : 1);
        engine.DestroyImmediate(&panel->gameObject());
    }
}

TEST_F(CurrentUpdateTest, ACacheOfTheWrongTypesIsLoggedAndNotShown) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so each case can store
        // its keys in its own mix of types.
        void (*store)();
        bool warned;
    };
    const std::vector<Case> cases = {
        {"an id that is a string", [] { SaveManager::SetString(CurrentUpdate::ID_KEY, "7"); },
         true},
        {"a text that is a number",
         [] {
             SaveManager::SetInt(CurrentUpdate::ID_KEY, 7);
             SaveManager::SetInt(CurrentUpdate::TEXT_KEY, 5);
             SaveManager::SetString(CurrentUpdate::LINK_KEY, "https://k/");
         },
         true},
        {"a link that is absent",
         [] {
             SaveManager::SetInt(CurrentUpdate::ID_KEY, 7);
             SaveManager::SetString(CurrentUpdate::TEXT_KEY, "t");
         },
         true},
        // Stored ids of 0 and below are never loaded.
        {"an id of 0",
         [] {
             SaveManager::SetInt(CurrentUpdate::ID_KEY, 0);
             SaveManager::SetString(CurrentUpdate::TEXT_KEY, "t");
             SaveManager::SetString(CurrentUpdate::LINK_KEY, "https://k/");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a key of the case before would fill a gap: the link stored beside the
        // numeric text would stand in for the absent link of the next case.
        SaveManager::DeleteAll();
        logged.clear();
        c.store();
        CurrentUpdate* panel = StartPanel();
        EXPECT_EQ(Shown(*panel), CurrentUpdate::START_TEXT);
        // The cache is used whole or not at all. In the case of the numeric text the stored link
        // is a proper string, and the default link still replaces it.
        EXPECT_EQ(panel->link, NewsSettings::DEFAULT_BLOG_LINK);
        EXPECT_EQ(Count(engine::LogType::Warning), c.warned ? 1 : 0);
        engine.DestroyImmediate(&panel->gameObject());
    }
}

TEST(CurrentUpdateQuitTest, QuittingMidFetchNeitherWaitsForItNorCrashes) {
    const NewsSettings saved = NewsSettings::Current();
    LoopbackServer server({.silent = true});
    NewsSettings::Current().host = server.base();
    // Both limits are ten minutes, so neither can end the transfer during the test, and a quit
    // that waited for it would be noticed.
    NewsSettings::Current().http = {.connectTimeoutMs = 600000, .totalTimeoutMs = 600000};
    {
        engine::Engine e;
        CurrentUpdate::Create(e, {0, 0, 0}, nullptr);
        e.Step(1.0f / 60);
        // The request must have reached the server before the quit, or there would be no transfer
        // to abandon.
        ASSERT_TRUE(PollUntil([&] { return server.requests().size() == 1; }));
        e.Quit();
        // The engine is destroyed at the end of this block, directly after the quit steps and with
        // the answer still outstanding.
        e.RunQuitSteps();
    }
    NewsSettings::Current() = saved;
    // Only the abandoned transfer, cancelled, can have hung up: its time-out is minutes away.
    EXPECT_TRUE(PollUntil([&] { return server.openConnections() == 0; }));
}

}  // namespace
