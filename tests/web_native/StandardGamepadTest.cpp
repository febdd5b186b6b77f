/*
 * Feeds made-up gamepad readings through the tracker and checks what the engine reports as buttons
 * and axes. Each poll passes from the tracker to the held inputs, then through the feed into the
 * input snapshot, so the tests cover the whole path and not the tracker alone. Presses and
 * releases come from the difference between polls, which is why many tests poll several times in a
 * row. Two tests without the fixture check the button names and the choice of glyphs by controller
 * id.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "platform/web/StandardGamepad.h"

namespace {

using platform::GamepadReading;

TEST(StandardGamepad, ButtonsAreNamedByTheirPlace) {
    // The position in this table is the button's index. Places 6 and 7 are expected to give an
    // empty name, as do indexes outside the table such as 17 and -1.
    const char* const names[] = {
        "A",      "B",        "X",        "Y",         "LeftShoulder", "RightShoulder",
        "",       "",         "Back",     "Start",     "LeftStick",    "RightStick",
        "DPadUp", "DPadDown", "DPadLeft", "DPadRight", "Guide"};
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(platform::StandardButtonName(i), names[i]);
    }
    EXPECT_EQ(platform::StandardButtonName(17), "");
    EXPECT_EQ(platform::StandardButtonName(-1), "");
}

// Polls of pretend controllers through the tracker into the engine's next snapshot.
class GamepadTrackerTest : public ::testing::Test {
  protected:
    // Builds a full standard reading: 17 buttons, released unless listed in down, and four axes of
    // which x and y are the first two. The listed indexes must be below 17, because they are
    // written without a check.
    static GamepadReading Pad(int index, std::vector<int> down = {}, float x = 0, float y = 0) {
        GamepadReading r;
        r.index = index;
        r.id = "pad " + std::to_string(index);
        r.mapping = "standard";
        r.pressed.assign(17, false);
        for (int b : down)
            r.pressed[static_cast<size_t>(b)] = true;
        r.axes = {x, y, 0, 0};
        return r;
    }
    // Plays one frame. The tracker must report between BeginPoll and EndPoll, and BeginFrame must
    // come last so that the snapshot includes what this poll found.
    void Poll(const std::vector<GamepadReading>& readings) {
        held.BeginPoll(feed);
        tracker.Update(readings, held, feed);
        held.EndPoll(feed);
        input.BeginFrame(feed);
    }

    // These keep their state from one Poll to the next within a test, and the framework builds a
    // fresh fixture for each test.
    platform::GamepadTracker tracker;
    engine::HeldInputs held;
    engine::InputFeed feed;
    engine::Input input;
};

TEST_F(GamepadTrackerTest, PressesAndReleasesComeFromComparingPolls) {
    Poll({Pad(0, {0})});
    EXPECT_TRUE(input.GetButtonDown("Submit"));
    // The same button is still down, so it counts as held but not as newly pressed.
    Poll({Pad(0, {0})});
    EXPECT_FALSE(input.GetButtonDown("Submit"));
    EXPECT_TRUE(input.GetButton("Submit"));
    Poll({Pad(0, {9})});
    EXPECT_TRUE(input.GetButtonUp("Submit"));
    EXPECT_TRUE(input.GetButtonDown("Menu"));
}

TEST_F(GamepadTrackerTest, TheStickPastItsDeadZoneAndTheDPadPushTheAxes) {
    struct StickCase {
        float x, y;
        int horizontal, vertical;
    };
    // The threshold itself counts: 0.49 gives 0 and 0.5 gives 1. The vertical sign is turned
    // round, since a stick pushed down reads positive but the engine's axis gives -1.
    const StickCase cases[] = {
        {0.49f, -0.49f, 0, 0}, {0.5f, 0, 1, 0}, {-0.9f, 0, -1, 0},
        {0, 0.7f, 0, -1},      {0, -1, 0, 1},   {0.6f, 0.6f, 1, -1},
    };
    for (const StickCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        Poll({Pad(0, {}, c.x, c.y)});
        EXPECT_EQ(input.GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(input.GetAxisRaw("Vertical"), c.vertical);
    }
    // The d-pad overrides the same controller's stick.
    Poll({Pad(0, {15}, -1, 0)});
    // Button 15 is DPadRight, so the answer is 1 although the stick is pushed fully left.
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1);
}

TEST_F(GamepadTrackerTest, TwoControllersHoldingTheSameMeaningAreMerged) {
    Poll({Pad(0, {1}), Pad(1, {1})});
    EXPECT_TRUE(input.GetButtonDown("Cancel"));
    // The first controller has vanished from the readings, yet Cancel stays held because the
    // second still presses it. The release comes only when the last holder lets go.
    Poll({Pad(1, {1})});
    EXPECT_TRUE(input.GetButton("Cancel"));
    EXPECT_FALSE(input.GetButtonUp("Cancel"));
    Poll({Pad(1)});
    EXPECT_TRUE(input.GetButtonUp("Cancel"));
}

TEST_F(GamepadTrackerTest, AControllerThatGoesLetsGoOfWhatItHeld) {
    Poll({Pad(0, {0}, -1, 0)});
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1);
    // An empty list stands for an unplugged controller: with no reading left to compare, the
    // tracker itself must release the button and centre the axis.
    Poll({});
    EXPECT_TRUE(input.GetButtonUp("Submit"));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
    EXPECT_EQ(tracker.connected(), 0u);
}

TEST_F(GamepadTrackerTest, AnotherControllerInTheSameSlotIsReadAsItIs) {
    Poll({Pad(0, {0, 14})});
    GamepadReading other = Pad(0, {1});
    // The index is still 0, so only the id tells that the controller was swapped. The old one's
    // buttons 0 and 14 are released, the new one's button 1 is a fresh press, and the slot still
    // counts once.
    other.id = "another pad";
    Poll({other});
    EXPECT_TRUE(input.GetButtonUp("Submit"));
    EXPECT_TRUE(input.GetButtonDown("Cancel"));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
    EXPECT_EQ(tracker.connected(), 1u);
}

TEST_F(GamepadTrackerTest, OnlyTheStandardMappingIsRead) {
    // Button 0 and a full push right would both show if this reading were used; it is not even
    // counted as connected.
    GamepadReading unmapped = Pad(0, {0}, 1, 0);
    unmapped.mapping = "";
    Poll({unmapped});
    EXPECT_FALSE(input.GetButton("Submit"));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
    EXPECT_EQ(tracker.connected(), 0u);
}

TEST_F(GamepadTrackerTest, ShortReadingsMeanNothingIsPressedThere) {
    GamepadReading shortPad = Pad(0);
    // One button and no axes, so the tracker may not assume 17 buttons or four axes. Missing
    // entries read as released and centred.
    shortPad.pressed = {true};
    shortPad.axes = {};
    Poll({shortPad});
    EXPECT_TRUE(input.GetButtonDown("Submit"));
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0);
}

TEST(GamepadGlyphFamily, SonyPadsAreMarkedWithShapesAndTheRestWithLetters) {
    // The vendor number 054c decides only in the vendor's place: the row with 045e as vendor and
    // 054c as product stays with letters. Product names match in any mix of capitals, as
    // PLAYSTATION and dualshock show.
    const std::pair<const char*, engine::GlyphFamily> cases[] = {
        {"Wireless Controller (STANDARD GAMEPAD Vendor: 054c Product: 09cc)",
         engine::GlyphFamily::Shapes},
        {"054c-0ce6-Wireless Controller", engine::GlyphFamily::Shapes},
        {"DualSense Wireless Controller", engine::GlyphFamily::Shapes},
        {"Sony PLAYSTATION(R)3 Controller", engine::GlyphFamily::Shapes},
        {"dualshock 4", engine::GlyphFamily::Shapes},
        {"Xbox 360 Controller (XInput STANDARD GAMEPAD)", engine::GlyphFamily::Letters},
        {"Pad (Vendor: 045e Product: 054c)", engine::GlyphFamily::Letters},
        {"", engine::GlyphFamily::Letters},
    };
    for (const auto& [id, family] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(platform::GamepadGlyphFamily(id), family);
    }
}

TEST_F(GamepadTrackerTest, APressTellsTheDeviceInHandWithTheMarksOfItsId) {
    engine::LastDevice last;
    held.SetLastDevice(last);
    GamepadReading sony = Pad(1, {0});
    sony.id = "DualSense Wireless Controller";
    Poll({Pad(0), sony});
    EXPECT_TRUE(last.controller());
    EXPECT_EQ(last.family(), engine::GlyphFamily::Shapes);
    // The second controller still holds its button, but only the first has a new press, so the
    // marks change to the first one's letters.
    Poll({Pad(0, {0}), sony});
    EXPECT_EQ(last.family(), engine::GlyphFamily::Letters);
}

TEST_F(GamepadTrackerTest, WhileSomethingListensAButtonIsCaughtAndMeansNothingElse) {
    engine::InputCapture capture;
    held.SetCapture(capture);
    // From here the next controller button goes to the capture instead of the game: button 3 comes
    // back as Y while Help stays off.
    capture.Listen(engine::InputCapture::Want::PadButton);
    Poll({Pad(0, {3})});
    EXPECT_FALSE(input.GetButton("Help"));
    const auto caught = capture.TakeResult();
    // Stops the test here if nothing was caught, because the next line reads through the optional.
    ASSERT_TRUE(caught.has_value());
    EXPECT_EQ(caught->name, "Y");
}

}  // namespace
