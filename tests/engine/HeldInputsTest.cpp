/*
 * Feeds key, controller and pointer events through HeldInputs and reads back what the game would
 * see. Each frame collects its events in the feed, from which Input takes its snapshot, so
 * presses, releases and axes are checked one frame at a time. Two optional listeners are tested as
 * well: one that captures a press, and one that tracks the device last used.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/input/HeldInputs.h"

namespace {

// Platform-neutral presses through HeldInputs into the engine's next snapshot.
class HeldInputsTest : public ::testing::Test {
  protected:
    // The order matters: events must fall between BeginPoll and EndPoll, and Input sees them only
    // once BeginFrame has read the feed.
    template <class F>
    void Frame(F events) {
        held.BeginPoll(feed);
        events();
        held.EndPoll(feed);
        input.BeginFrame(feed);
    }

    engine::HeldInputs held;
    engine::InputFeed feed;
    engine::Input input;
};

TEST_F(HeldInputsTest, AKeyAndAControllerButtonMeaningTheSameAreMerged) {
    Frame([&] {
        held.Key("Enter", "Return", true, feed);
        held.PadButton(3, "A", true, feed);
    });
    EXPECT_TRUE(input.GetButtonDown("Submit"));
    Frame([&] { held.Key("Enter", "Return", false, feed); });
    // The key is up, but pad 3 still holds A, so Submit stays held. Removing the pad then counts
    // as letting go.
    EXPECT_TRUE(input.GetButton("Submit"));
    EXPECT_TRUE(input.GetKeyUp("Return"));
    Frame([&] { held.RemovePad(3, feed); });
    EXPECT_TRUE(input.GetButtonUp("Submit"));
}

// The button is already up when the frame ends, yet the axis must read 1 for that frame. The next
// frame has no events and brings it back to 0.
TEST_F(HeldInputsTest, APadDirectionTappedWithinOneFramePushesForThatFrame) {
    Frame([&] {
        held.PadButton(0, "DPadUp", true, feed);
        held.PadButton(0, "DPadUp", false, feed);
    });
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 1);
    Frame([] {});
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0);
}

TEST_F(HeldInputsTest, KeysAreToldApartByCodeNotByName) {
    // Two keys with one meaning: letting go of one keeps the other's meaning held.
    Frame([&] {
        // The first argument is the code that identifies the key, the second the name that the
        // game asks for.
        held.Key("ArrowLeft", "Left", true, feed);
        held.Key("KeyA", "A", true, feed);
    });
    Frame([&] { held.Key("ArrowLeft", "Left", false, feed); });
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1);
    Frame([&] { held.ReleaseAll(feed); });
    EXPECT_TRUE(input.GetKeyUp("A"));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
}

TEST_F(HeldInputsTest, WhileSomethingListensAControllerPressIsCaughtAndMeansNothingElse) {
    engine::InputCapture capture;
    held.SetCapture(capture);
    capture.Listen(engine::InputCapture::Want::PadButton);
    Frame([&] { held.PadButton(0, "B", true, feed); });
    // The release of a caught press is swallowed too; otherwise Cancel would report a button going
    // up that never went down.
    Frame([&] { held.PadButton(0, "B", false, feed); });
    EXPECT_FALSE(input.GetButton("Cancel"));
    EXPECT_FALSE(input.GetButtonUp("Cancel"));
    const auto caught = capture.TakeResult();
    ASSERT_TRUE(caught.has_value());
    EXPECT_FALSE(caught->isKey);
    EXPECT_EQ(caught->name, "B");
    // Once a press has been caught, the same button has its normal meaning again.
    Frame([&] { held.PadButton(0, "B", true, feed); });
    EXPECT_TRUE(input.GetButtonDown("Cancel"));
}

TEST_F(HeldInputsTest, EachRealPressTellsTheDeviceInHandAndItsMarks) {
    engine::LastDevice last;
    held.SetLastDevice(last);
    held.AddPad(2, engine::GlyphFamily::Shapes);
    Frame([&] { held.PadStick(2, "Horizontal", 0, feed); });
    EXPECT_FALSE(last.controller()) << "a stick at rest is no use of it";
    Frame([&] { held.PadStick(2, "Horizontal", 1, feed); });
    EXPECT_TRUE(last.controller());
    EXPECT_EQ(last.family(), engine::GlyphFamily::Shapes);
    Frame([&] { held.Key("KeyQ", "Q", true, feed); });
    EXPECT_FALSE(last.controller());
    // Pad 5 was never added, so its marks fall back to Letters, not to the Shapes of pad 2.
    Frame([&] { held.PadButton(5, "A", true, feed); });
    EXPECT_TRUE(last.controller());
    EXPECT_EQ(last.family(), engine::GlyphFamily::Letters);
    held.PointerUsed();
    EXPECT_FALSE(last.controller());
}

TEST(StickDirection, TheDeadZoneIsInclusiveAtItsEdge) {
    EXPECT_EQ(engine::StickDirection(engine::kStickDeadZone), 1);
    EXPECT_EQ(engine::StickDirection(-engine::kStickDeadZone), -1);
    EXPECT_EQ(engine::StickDirection(0.499f), 0);
    // The second argument replaces the default zone: 0.3 lies within the default but beyond 0.25.
    EXPECT_EQ(engine::StickDirection(0.3f, 0.25f), 1);
}

}  // namespace
