// A recording played as the window plays it: at the viewer's pace, then handed over.
#include "app/game/ReplayViewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/cli/GameSession.h"
#include "app/cli/PopupView.h"
#include "app/cli/ScriptRunner.h"
#include "engine/Log.h"
#include "match/MatchReplays.h"
#include "screens/GameContent.h"

namespace {

class Shelf : public MatchReplays::Shelf {
  public:
    Shelf() { MatchReplays::SetShelf(this); }
    ~Shelf() override { MatchReplays::SetShelf(nullptr); }
    void Keep(const MatchRecording& recording, int) override { last = recording; }
    std::optional<MatchRecording> last;
};

MatchRecording Recorded(const std::string& script) {
    Shelf shelf;
    {
        GameSession session(GameSession::Settings{});
        std::istringstream in(script);
        std::ostringstream out, err;
        EXPECT_EQ(ScriptRunner(session, out, err).Run(in), 0) << err.str();
    }
    EXPECT_TRUE(shelf.last);
    return shelf.last.value_or(MatchRecording());
}

class ReplayViewerTest : public ::testing::Test {
  protected:
    ReplayViewerTest() {
        engine::LogEvents::SetEchoToStderr(false);
        recording = Recorded(
            "seed 1\nstart level 1\nclick 4 3\nclick 4 4\nclick 4 5\nsettle\nclick 4 1\n"
            "click 4 2\nclick 3 2\nsettle\n");
        // Made after the recording's own engine has gone: one engine at a time.
        engine_ = std::make_unique<engine::Engine>();
        GameContent::Register(e(), GameContent::DefaultAssetDir());
    }

    engine::Engine& e() { return *engine_; }

    // One loop of the window with one frame due: a key pressed before it, if any.
    int Loop(ReplayViewer& viewer, const std::string& key = "") {
        if (!key.empty()) {
            e().inputFeed.SetKey(key, true);
            e().inputFeed.SetKey(key, false);
        }
        const int steps = viewer.Steps(e(), 1);
        for (int i = 0; i < steps; ++i)
            e().Step(1.0f / 60);
        return steps;
    }

    MatchRecording recording;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace

TEST_F(ReplayViewerTest, PlaysAtTheViewersPaceThenHandsTheGameOver) {
    ASSERT_EQ(recording.turns(), 2u);
    ReplayViewer viewer(e(), recording);
    // The scene comes up, then the replay runs a frame a loop.
    while (!MatchReplays::player())
        Loop(viewer);
    EXPECT_EQ(Loop(viewer), 1);
    EXPECT_EQ(viewer.status(), "Replay: turn 1 of 2, 1x");
    EXPECT_EQ(Loop(viewer, "Space"), 0);
    EXPECT_EQ(Loop(viewer), 0);
    EXPECT_EQ(viewer.status(), "Replay: turn 1 of 2, 1x, paused");
    // Right runs on to the first turn and stops there.
    int frames = 0;
    for (frames += Loop(viewer, "Right"); !viewer.pace().paused(); frames += Loop(viewer)) {
    }
    const engine::InputPlayer* player = MatchReplays::player();
    EXPECT_EQ(player->marksMatched(), 1u);
    EXPECT_EQ(player->frame(), recording.log.marks()[0].frame);
    EXPECT_EQ(Loop(viewer, "Plus"), 0);
    EXPECT_EQ(Loop(viewer, "Space"), 2);
    EXPECT_EQ(viewer.status(), "Replay: turn 2 of 2, 2x");
    for (int i = 0; i < 10000 && !viewer.ended(); ++i)
        Loop(viewer);
    ASSERT_TRUE(viewer.ended());
    EXPECT_EQ(MatchReplays::player()->frame(), recording.end.frame);
    EXPECT_EQ(e().inputTap, nullptr);  // the viewer's devices play on
    EXPECT_EQ(viewer.status(), "Replay over: your turn");
    // The floor's own question stays, and the viewer answers it.
    EXPECT_EQ(PopupView(e()).text(), "You have cleared the floor of ruffians!");
    EXPECT_EQ(Loop(viewer), 1);
}

TEST_F(ReplayViewerTest, APlaybackThatPartsSaysWhereAndHandsTheGameOver) {
    std::string text = recording.Text();
    const size_t at = text.find(" turn 2 ") + 8;
    text[at] = text[at] == 'a' ? 'b' : 'a';
    MatchRecording edited;
    ASSERT_EQ(MatchRecording::Parse(text, edited), "");
    ReplayViewer viewer(e(), edited);
    for (int i = 0; i < 10000 && !viewer.ended(); ++i)
        Loop(viewer);
    ASSERT_TRUE(viewer.ended());
    EXPECT_EQ(e().inputTap, nullptr);
    EXPECT_EQ(viewer.status(), "Replay parted at turn 2: your turn");
    EXPECT_NE(PopupView(e()).text().find("parts from its recording at turn 2"), std::string::npos)
        << PopupView(e()).text();
}
