/*
 * Drives the popup manager through its queue, its callbacks and its hold on game time. Tests
 * request popups, answer them by button number, by key or by click, and then compare the recorded
 * callback names, the text on show and the engine's time scale. One popup is on show at a time and
 * later requests wait behind it. Where an object has to be destroyed or input has to arrive, the
 * tests run frames before they check the result.
 */
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "support/PopupTwoButtons.h"

namespace {

using Labels = std::vector<std::string>;

class PopupManagerTest : public ScreensFixture {
  protected:
    std::vector<std::string> calls;
    // Each callback appends its name to the shared list, so a test sees which ones ran, how often
    // and in what order.
    std::function<void()> Record(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
};

TEST_F(PopupManagerTest, ASecondRequestWaitsUntilTheFirstCloses) {
    popups().ShowPopupOneButton("first", Record("one"), false);
    popups().ShowPopupOneButton("second", Record("two"), false);
    // The first popup is up as soon as the call returns, without a frame. The queue counts only
    // those still waiting, so two requests give 1.
    EXPECT_EQ(popups().CurrentText(), "first");
    EXPECT_EQ(popups().QueuedPopups(), 1u);
    Frames(1);

    EXPECT_TRUE(popups().PressButton(1));
    EXPECT_EQ(popups().CurrentText(), "second");
    EXPECT_EQ(popups().QueuedPopups(), 0u);
    Frames(1);
    // Only one popup object is left once the first one's destruction has taken effect.
    EXPECT_EQ(engine.FindObjectsOfType<PopupOneButton>().size(), 1u);

    EXPECT_TRUE(popups().PressButton(1));
    EXPECT_FALSE(popups().HasOpenPopup());
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
}

TEST_F(PopupManagerTest, APopupRequestedByACallbackFollowsAsSoonAsItsCallerCloses) {
    popups().ShowPopupOneButton(
        "floor cleared",
        [this] {
            // This request is made while "floor cleared" is still closing, yet the new popup is on
            // show by the time PressButton returns.
            popups().ShowPopupTwoButtons("Next?", "Next!", nullptr, "Main Menu", nullptr, false);
        },
        false);
    Frames(1);
    popups().PressButton(1);
    EXPECT_EQ(popups().CurrentText(), "Next?");
    EXPECT_EQ(popups().CurrentButtonLabels(), (Labels{"Next!", "Main Menu"}));
}

TEST_F(PopupManagerTest, APausingPopupStopsGameTimeUntilSubmitClosesIt) {
    // A half rather than 1 tells a restored time scale from one that was simply set to normal.
    engine.SetTimeScale(0.5f);
    popups().ShowPopupOneButton("paused", Record("one"), true);
    EXPECT_EQ(engine.time.timeScale, 0);
    // With the scale at 0 the ten frames still run, but the game clock must not advance at all.
    const double before = engine.time.time;
    Frames(10);
    EXPECT_EQ(engine.time.time, before);

    TapButton("Submit");
    EXPECT_FALSE(popups().HasOpenPopup());
    EXPECT_EQ(engine.time.timeScale, 0.5f);
    EXPECT_TRUE(Logged("Button one clicked"));
    EXPECT_EQ(calls, (std::vector<std::string>{"one"}));
}

TEST_F(PopupManagerTest, ANonPausingQuestionClosedWithCancelRunsItsSecondCallback) {
    engine.SetTimeScale(0.25f);
    popups().ShowPopupTwoButtons("Quit to Main Menu?", "Yes", Record("yes"), "No", Record("no"),
                                 false);
    EXPECT_EQ(engine.time.timeScale, 0.25f);
    TapButton("Cancel");
    EXPECT_FALSE(popups().HasOpenPopup());
    EXPECT_EQ(calls, (std::vector<std::string>{"no"}));
    EXPECT_TRUE(Logged("Button two clicked"));
    EXPECT_FALSE(Logged("Button one clicked"));
    EXPECT_EQ(engine.time.timeScale, 0.25f);
}

TEST_F(PopupManagerTest, EachButtonRunsItsOwnCallbackByKeyByClickAndByPress) {
    struct Case {
        std::string name;
        std::function<void()> press;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Submit", [this] { TapButton("Submit"); }, "yes"},
        {"Cancel", [this] { TapButton("Cancel"); }, "no"},
        {"press 1", [this] { popups().PressButton(1); }, "yes"},
        {"press 2", [this] { popups().PressButton(2); }, "no"},
        {"click one",
         [this] {
             // The cast is unchecked and holds only because each case opens its popup with
             // ShowPopupTwoButtons.
             auto* popup = static_cast<PopupTwoButtons*>(popups().CurrentPopup());
             ClickAt(popup->buttonOne->transform().position());
         },
         "yes"},
        {"click two",
         [this] {
             auto* popup = static_cast<PopupTwoButtons*>(popups().CurrentPopup());
             ClickAt(popup->buttonTwo->transform().position());
         },
         "no"},
    };
    for (const Case& c : cases) {
        calls.clear();
        // The popup pauses the game, so the time scale of 1 checked below shows that each way of
        // answering also releases time.
        popups().ShowPopupTwoButtons("Restart Level?", "Yes", Record("yes"), "No", Record("no"),
                                     true);
        Frames(1);
        c.press();
        EXPECT_EQ(calls, (std::vector<std::string>{c.expected})) << c.name;
        EXPECT_FALSE(popups().HasOpenPopup()) << c.name;
        EXPECT_EQ(engine.time.timeScale, 1) << c.name;
        // Gives the closed popup a frame to go away before the next case opens its own.
        Frames(1);
    }
}

TEST_F(PopupManagerTest, SubmitAndCancelInOneFrameAnswerOnlyOnce) {
    popups().ShowPopupTwoButtons("Restart Level?", "Yes", Record("yes"), "No", Record("no"), false);
    popups().ShowPopupOneButton("behind", Record("behind"), false);
    Frames(1);
    // Both presses and both releases are fed in before any frame runs, so the popup meets them
    // together. Submit wins, and Cancel must neither add "no" nor carry over to the popup behind.
    engine.inputFeed.SetVirtualButton("Submit", true);
    engine.inputFeed.SetVirtualButton("Cancel", true);
    engine.inputFeed.SetVirtualButton("Submit", false);
    engine.inputFeed.SetVirtualButton("Cancel", false);
    // The second frame would expose input left over from the first, since "behind" would then be
    // answered and its name recorded.
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"yes"}));
    // The next popup came up during that frame and waits for input of its own.
    EXPECT_EQ(popups().CurrentText(), "behind");
}

TEST_F(PopupManagerTest, APopupWithoutCallbackStillCloses) {
    popups().ShowPopupOneButton("Welcome to Torvane! Help is on the right.", nullptr, true);
    EXPECT_EQ(popups().CurrentButtonLabels(), (Labels{"OK"}));
    Frames(1);
    EXPECT_TRUE(popups().PressButton(1));
    EXPECT_FALSE(popups().HasOpenPopup());
    EXPECT_EQ(engine.time.timeScale, 1);
    // With nothing open there is no button to press, and the call reports that by returning false.
    EXPECT_FALSE(popups().PressButton(1));
}

TEST_F(PopupManagerTest, TheTextKeepsItsLineBreaksAndPressingAMissingButtonDoesNothing) {
    const std::string text = "You have cleared the floor of ruffians!\n2 floors remaining...";
    popups().ShowPopupOneButton(text, Record("one"), true);
    EXPECT_EQ(popups().CurrentText(), text);
    // Buttons are numbered from 1 and this popup has just one, so both 2 and 0 are refused while
    // the popup stays open.
    EXPECT_FALSE(popups().PressButton(2));
    EXPECT_FALSE(popups().PressButton(0));
    EXPECT_TRUE(popups().HasOpenPopup());
    EXPECT_TRUE(calls.empty());
}

TEST_F(PopupManagerTest, ACallbackThatSetsTheTimeScaleKeepsWhatItSet) {
    // Starting the next floor puts time back to normal; closing must not undo that.
    engine.SetTimeScale(0.25f);
    // The popup pauses at 0.25 and its callback sets 1. Restoring the earlier value after the
    // callback would leave 0.25, which the check below rules out.
    popups().ShowPopupOneButton(
        "floor", [this] { engine.SetTimeScale(1); }, true);
    Frames(1);
    popups().PressButton(1);
    EXPECT_EQ(engine.time.timeScale, 1);
}

TEST_F(PopupManagerTest, QueuedPausingPopupsKeepTimeStoppedBetweenThemAndRestoreItAfter) {
    popups().ShowPopupOneButton("one", nullptr, true);
    popups().ShowPopupOneButton("two", nullptr, true);
    Frames(1);
    popups().PressButton(1);
    EXPECT_EQ(popups().CurrentText(), "two");
    // The second popup must not take the 0 left by the first as the value to restore, or time
    // would stay stopped once both had closed.
    EXPECT_EQ(engine.time.timeScale, 0);
    Frames(1);
    popups().PressButton(1);
    EXPECT_EQ(engine.time.timeScale, 1);
}

TEST_F(PopupManagerTest, DismissingDirectlyShowsTheNextAndFreesTime) {
    // The first popup pauses and the second does not, so after the dismissal time runs again
    // although a popup is still on show. Neither callback runs, because no button was pressed.
    popups().ShowPopupOneButton("one", Record("one"), true);
    popups().ShowPopupOneButton("two", Record("two"), false);
    popups().DismissPopup();
    EXPECT_EQ(popups().CurrentText(), "two");
    EXPECT_EQ(engine.time.timeScale, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PopupManagerTest, AnUnknownTemplateShowsNothingAndDoesNotBlockTheQueue) {
    popups().ShowPopupOneButton("first", nullptr, false);
    // This request also asks for a pause, so the time scale of 1 at the end shows that a popup
    // that never appeared does not stop time.
    popups().ShowPopupOneButton("lost", nullptr, true, "NoSuchTemplate");
    popups().ShowPopupOneButton("third", nullptr, false);
    Frames(1);
    popups().PressButton(1);
    EXPECT_EQ(popups().CurrentText(), "third");
    EXPECT_EQ(engine.time.timeScale, 1);
}

TEST_F(PopupManagerTest, ADestroyedPausingPopupGivesTimeBack) {
    popups().ShowPopupOneButton("paused", nullptr, true);
    // The popup is destroyed without going through the manager, so no button or dismissal releases
    // the pause. The frame that follows lets the destruction take effect.
    engine.Destroy(&popups().CurrentPopup()->gameObject());
    Frames(1);
    EXPECT_EQ(engine.time.timeScale, 1);
}

}  // namespace
