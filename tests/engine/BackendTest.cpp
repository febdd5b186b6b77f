#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

TEST(BackendTest, AnEngineWithoutAPlatformRunsHeadless) {
    engine::Engine e;
    auto* headless = dynamic_cast<engine::HeadlessBackend*>(&e.backend());
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(headless->DisplayModes(),
              (std::vector<engine::DisplayMode>{{1280, 720, 60}, {1920, 1080, 60}}));
    EXPECT_EQ(headless->GetWindowMode(), (engine::WindowMode{1280, 720, false}));
    // A display may offer one size at several rates; the modes come back as given.
    const std::vector<engine::DisplayMode> offered{
        {1280, 720, 75}, {800, 600, 60}, {1280, 720, 60}};
    headless->SetDisplayModes(offered);
    EXPECT_EQ(e.backend().DisplayModes(), offered);

    headless->SetWindowMode({1920, 1080, true});
    EXPECT_EQ(e.backend().GetWindowMode(), (engine::WindowMode{1920, 1080, true}));
    // There is no browser to show a page in.
    EXPECT_FALSE(e.backend().OpenLink("https://example.org/rules"));
    EXPECT_EQ(headless->requestedLinks(), (std::vector<std::string>{"https://example.org/rules"}));
}

// Notes which parts of the frame reach the platform, and what the game saw in between.
class RecordingBackend : public engine::HeadlessBackend {
  public:
    void PollInput(engine::Engine&, engine::InputFeed& feed) override {
        calls.push_back("poll");
        feed.SetKey("Space", true);
    }
    void Present(engine::Engine&) override { calls.push_back("present"); }
    std::vector<std::string> calls;
};

class KeyWatcher : public engine::Component {
  public:
    void Update() override {
        calls->push_back(gameObject().engine().input.GetKey("Space") ? "space" : "none");
    }
    std::vector<std::string>* calls = nullptr;
};

TEST(BackendTest, AnAttachedPlatformFeedsInputBeforeTheFrameAndDrawsAfterItUntilDetached) {
    engine::Engine e;
    RecordingBackend platform;
    e.AttachBackend(platform);
    EXPECT_EQ(&e.backend(), &platform);
    e.CreateObject("watcher")->AddComponent<KeyWatcher>()->calls = &platform.calls;
    e.Step(1.0f / 60);
    e.Step(1.0f / 60);
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"poll", "space", "present", "poll", "space", "present"}));

    e.DetachBackend();
    platform.calls.clear();
    e.Step(1.0f / 60);
    EXPECT_NE(&e.backend(), &platform);
    // The key stays held in the feed, but the platform is no longer asked for anything.
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"space"}));
}

}  // namespace
