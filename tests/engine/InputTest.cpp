/*
 * Checks how an InputFeed, which devices write to at any moment, becomes the steady per-frame view
 * that Input gives the game. Each test writes to the feed, calls BeginFrame to start a frame, and
 * reads the result; nothing written afterwards counts until the next BeginFrame. Down and up each
 * last one frame, and Take hides a virtual button from later readers.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"

namespace {

TEST(InputTest, PressThenReleaseOverTwoFramesIsDownThenUp) {
    engine::InputFeed feed;
    engine::Input input;
    feed.SetButton(0, true);
    input.BeginFrame(feed);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    feed.SetButton(0, false);
    input.BeginFrame(feed);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    // Nothing new was written, so this frame only shows that the release is reported once.
    input.BeginFrame(feed);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

// The press and the release both happen before BeginFrame, so the feed already reads as released.
// The tap is spread over two frames: down on the first, up on the second.
TEST(InputTest, ATapBetweenTwoFramesIsStillSeen) {
    engine::InputFeed feed;
    engine::Input input;
    feed.SetVirtualButton("Submit", true);
    feed.SetVirtualButton("Submit", false);
    feed.SetButton(1, true);
    feed.SetButton(1, false);
    input.BeginFrame(feed);
    EXPECT_TRUE(input.GetButtonDown("Submit"));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    input.BeginFrame(feed);
    EXPECT_TRUE(input.GetButtonUp("Submit"));
    EXPECT_TRUE(input.GetMouseButtonUp(1));
}

// A raw axis keeps only the sign of its value: 0.4 reads as 1 and -0.7 as -1. An axis that was
// never set reads as 0.
TEST(InputTest, RawAxesReadOnlyMinusOneZeroOrOne) {
    engine::InputFeed feed;
    engine::Input input;
    const std::vector<std::pair<float, float>> cases = {
        {0.0f, 0.0f}, {0.4f, 1.0f}, {1.0f, 1.0f}, {-0.7f, -1.0f}};
    for (auto [value, expected] : cases) {
        feed.SetAxis("Horizontal", value);
        input.BeginFrame(feed);
        EXPECT_EQ(input.GetAxisRaw("Horizontal"), expected) << value;
    }
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0);
}

TEST(InputTest, KeysAreDownOnceAndHeldUntilReleased) {
    engine::InputFeed feed;
    engine::Input input;
    feed.SetKey("R", true);
    input.BeginFrame(feed);
    EXPECT_TRUE(input.GetKeyDown("R"));
    input.BeginFrame(feed);
    EXPECT_FALSE(input.GetKeyDown("R"));
    EXPECT_TRUE(input.GetKey("R"));
    feed.SetKey("R", false);
    input.BeginFrame(feed);
    EXPECT_TRUE(input.GetKeyUp("R"));
    EXPECT_FALSE(input.GetKey("R"));
}

TEST(InputTest, ATakenPressReadsAsNotPressedUntilItIsLetGo) {
    engine::InputFeed feed;
    engine::Input input;
    feed.SetVirtualButton("Submit", true);
    feed.SetVirtualButton("Cancel", true);
    input.BeginFrame(feed);
    input.Take("Submit");
    EXPECT_FALSE(input.GetButtonDown("Submit"));
    EXPECT_FALSE(input.GetButton("Submit"));
    EXPECT_TRUE(input.GetButtonDown("Cancel")) << "only the button taken";
    // Submit is still held in the feed, so a new frame must not bring the taken press back.
    input.BeginFrame(feed);
    EXPECT_FALSE(input.GetButton("Submit"));
    feed.SetVirtualButton("Submit", false);
    input.BeginFrame(feed);
    // The release belongs to the taken press and stays hidden too. Only after it does the button
    // report again.
    EXPECT_FALSE(input.GetButtonUp("Submit"));
    // The next press is its own.
    feed.SetVirtualButton("Submit", true);
    input.BeginFrame(feed);
    EXPECT_TRUE(input.GetButtonDown("Submit"));
}

TEST(InputTest, AReleaseTakenOnItsFrameLeavesTheNextPressAlone) {
    engine::InputFeed feed;
    engine::Input input;
    feed.SetVirtualButton("Submit", true);
    input.BeginFrame(feed);
    feed.SetVirtualButton("Submit", false);
    input.BeginFrame(feed);
    ASSERT_TRUE(input.GetButtonUp("Submit"));
    // The button is already up, so there is no later release to end the taking. It must lapse with
    // this frame, or the tap below would be swallowed.
    input.Take("Submit");
    EXPECT_FALSE(input.GetButtonUp("Submit"));
    input.BeginFrame(feed);
    feed.SetVirtualButton("Submit", true);
    feed.SetVirtualButton("Submit", false);
    input.BeginFrame(feed);
    EXPECT_TRUE(input.GetButtonDown("Submit"));
    input.BeginFrame(feed);
    EXPECT_TRUE(input.GetButtonUp("Submit"));
}

}  // namespace
