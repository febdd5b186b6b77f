/*
 * Plays popups, the help page and the button panel with simulated keys, and checks who receives
 * each key. The helpers feed a press and a release to the engine's input with a frame after each,
 * and popup callbacks write their names into the shared list of calls. The tests then compare that
 * list, the focused item's name and the board's cursor and selection, so a key that reaches both a
 * popup and the board is caught.
 */
#include <functional>
#include <string>
#include <vector>

#include "../match/MatchFixture.h"
#include "screens/HelpPage.h"
#include "support/PopupTwoButtons.h"

namespace {

// A tutorial level, played with the keys alone: Escape, Cancel, the arrows and Submit as the
// platform delivers them.
class PopupKeysTest : public MatchFixture {
  protected:
    void SetUp() override {
        StartLevel(1);
        // The tests need a level that opens without a popup, or their first key would answer that
        // one instead.
        ASSERT_EQ(PopupText(), "");
    }
    // The frame after the release matters: it lets the engine see the button up, so a second Tap
    // of the same button is a new press.
    void Tap(const std::string& virtualButton) {
        engine.inputFeed.SetVirtualButton(virtualButton, true);
        Frames(1);
        engine.inputFeed.SetVirtualButton(virtualButton, false);
        Frames(1);
    }
    // The key and the button it stands for, as the window delivers them.
    void Escape() {
        engine.inputFeed.SetKey("Escape", true);
        engine.inputFeed.SetVirtualButton("Menu", true);
        Frames(1);
        engine.inputFeed.SetKey("Escape", false);
        engine.inputFeed.SetVirtualButton("Menu", false);
        Frames(1);
    }
    // The axis goes back to zero with a frame of its own, so two calls in one direction are two
    // separate pushes.
    void Axis(const std::string& axis, float direction) {
        engine.inputFeed.SetAxis(axis, direction);
        Frames(1);
        engine.inputFeed.SetAxis(axis, 0);
        Frames(1);
    }
    // Lets a case table name its key as plain text. Escape needs the raw key and the Menu button
    // together, while other names go out as a virtual button alone.
    void Answer(const std::string& key) {
        if (key == "Escape") {
            Escape();
        } else {
            Tap(key);
        }
    }
    PopupManager& popups() { return *PopupManager::Instance(); }
    // The name is captured by copy because the callback runs later, when the caller's string may
    // be gone. The callback also holds this, so it must not outlive the fixture.
    std::function<void()> Record(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
    // Gives an empty string when nothing has the focus, so a test can check for that by comparing
    // with "".
    std::string Focused() {
        engine::UiItem* item = engine.ui.focused();
        return item ? item->gameObject().name : "";
    }
    engine::GameObject* Help() { return HelpPage::Instance()->currentHelpObject(); }

    std::vector<std::string> calls;
};

TEST_F(PopupKeysTest, EscapeAndCancelAnswerEveryKindOfPopupAndCloseTheHelpPage) {
    struct Case {
        std::string what;
        std::function<void()> open;
        std::string key;
        std::vector<std::string> calls;
        std::string scene;
    };
    const auto question = [this] {
        popups().ShowPopupTwoButtons("Restart Level?", "Yes", Record("yes"), "No", Record("no"),
                                     false);
    };
    // Unlike the question and the victory screen, this popup pauses the game, so the time scale
    // check in the loop has something to see undone.
    const auto message = [this] {
        popups().ShowPopupOneButton("Level cleared!", Record("ok"), true);
    };
    const auto victory = [this] {
        popups().ShowPopupOneButton("The enemy ranks scatter.", Record("continue"), false,
                                    PopupManager::VICTORY_TEMPLATE);
    };
    const auto help = [this] { Tap("Help"); };
    const std::vector<Case> cases = {
        {"a question, Escape", question, "Escape", {"no"}, "game"},
        {"a question, Cancel", question, "Cancel", {"no"}, "game"},
        {"a message, Escape", message, "Escape", {"ok"}, "game"},
        {"a message, Cancel", message, "Cancel", {"ok"}, "game"},
        // Escape keeps its own meaning there: back to the main menu.
        {"the victory screen, Escape", victory, "Escape", {}, "mainmenu"},
        {"the victory screen, Cancel", victory, "Cancel", {"continue"}, "game"},
        {"the help page, Escape", help, "Escape", {}, "game"},
        {"the help page, Cancel", help, "Cancel", {}, "game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own level, since the victory screen with Escape ends in the main
        // menu.
        StartLevel(1);
        calls.clear();
        c.open();
        Frames(1);
        // The help page is not counted as a popup, so either of the two proves that something was
        // opened.
        ASSERT_TRUE(popups().HasOpenPopup() || Help()->activeSelf());
        Answer(c.key);
        Frames(2);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(engine.activeScene(), c.scene);
        // The remaining checks concern the match screen, which the case that ends in the main menu
        // has left.
        if (c.scene != "game") continue;
        EXPECT_FALSE(popups().HasOpenPopup()) << PopupText();
        EXPECT_FALSE(Help()->activeSelf());
        EXPECT_EQ(engine.time.timeScale, 1);
        // The answer was the popup's alone: no quit question follows an Escape.
        EXPECT_EQ(PopupText(), "");
        EXPECT_FALSE(engine.ui.keyboardNavigation()) << "the arrows are the board's again";
    }
}

TEST_F(PopupKeysTest, TheFocusStartsOnTheFirstButtonAndSubmitPressesTheOneInFocus) {
    // The keyboard cursor is on the board, so a Submit that leaked through would click a cell.
    Axis("Horizontal", 1);
    // Read after the push, so this is the cell the cursor must still be on when the popups have
    // closed.
    const BoardPoint cursor = board()->cursorPos->point;
    struct Case {
        std::vector<std::pair<std::string, float>> moves;
        std::string focused;
        std::string answer;
    };
    // Right and then left comes back to the first button. Up from the second button finds nothing
    // there, so the focus stays and Submit answers "no".
    const std::vector<Case> cases = {
        {{}, "buttonOne", "yes"},
        {{{"Horizontal", 1}}, "buttonTwo", "no"},
        {{{"Horizontal", 1}, {"Horizontal", -1}}, "buttonOne", "yes"},
        {{{"Horizontal", 1}, {"Vertical", 1}}, "buttonTwo", "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused + " after " + std::to_string(c.moves.size()) + " moves");
        calls.clear();
        popups().ShowPopupTwoButtons("Restart Level?", "Yes", Record("yes"), "No", Record("no"),
                                     false);
        Frames(1);
        for (const auto& [axis, direction] : c.moves)
            Axis(axis, direction);
        EXPECT_EQ(Focused(), c.focused);
        EXPECT_TRUE(engine.ui.focused()->focused());
        Tap("Submit");
        EXPECT_EQ(calls, (std::vector<std::string>{c.answer}));
        EXPECT_FALSE(popups().HasOpenPopup());
        EXPECT_EQ(board()->cursorPos->point, cursor) << "the arrows moved the focus only";
        EXPECT_EQ(board()->selectedCell.get(), nullptr) << "Submit reached the board";
        // The focus is checked a frame after the popup has closed, before the next case opens
        // another.
        Frames(1);
        EXPECT_EQ(Focused(), "");
    }
}

TEST_F(PopupKeysTest, ThePagesCloseButtonHasTheFocusAndTheBoardKeepsItsCursorMeanwhile) {
    Axis("Horizontal", 1);
    const BoardPoint cursor = board()->cursorPos->point;
    Tap("Help");
    ASSERT_TRUE(Help()->activeSelf());
    Frames(1);
    EXPECT_EQ(Focused(), HelpPage::CLOSE_BUTTON);
    // One push along each axis shows that neither direction can take the focus off the page.
    Axis("Horizontal", -1);
    Axis("Vertical", 1);
    EXPECT_EQ(Focused(), HelpPage::CLOSE_BUTTON) << "nothing else on the page to reach";
    Tap("Submit");
    Frames(1);
    EXPECT_FALSE(Help()->activeSelf());
    EXPECT_EQ(board()->cursorPos->point, cursor);
    EXPECT_EQ(board()->selectedCell.get(), nullptr);
    EXPECT_FALSE(game()->inputDisabled);
    // The arrows are the board's again.
    Axis("Horizontal", 1);
    // A single push moves the cursor one cell to the right, which also shows that the earlier
    // pushes were not saved up.
    EXPECT_EQ(board()->cursorPos->point, (cursor + BoardPoint{1, 0}));
}

TEST_F(PopupKeysTest, PanelTakesTheKeysToTheScreensButtonsAndGivesThemBack) {
    Axis("Horizontal", 1);
    const BoardPoint cursor = board()->cursorPos->point;
    Tap("Panel");
    EXPECT_EQ(Focused(), "helpButton");
    Axis("Vertical", -1);
    EXPECT_EQ(Focused(), "resetButton") << "the hidden undo button is passed over";
    // Down from Quit ties between Controls and Divider; the first made wins.
    Axis("Vertical", -1);
    EXPECT_EQ(Focused(), "controlsButton");
    EXPECT_EQ(board()->cursorPos->point, cursor);

    // A popup opened from there gives the focus back to its button when it closes.
    Tap("Submit");
    ASSERT_NE(PopupText(), "");
    EXPECT_EQ(Focused(), "buttonOne");
    // Cancel is taken by the popup alone: the panel keeps the keys, and only a further Cancel
    // would leave it.
    Tap("Cancel");
    Frames(1);
    EXPECT_EQ(PopupText(), "");
    EXPECT_EQ(Focused(), "controlsButton");

    struct Case {
        std::string what;
        std::function<void()> leave;
    };
    const std::vector<Case> cases = {
        {"Panel again", [this] { Tap("Panel"); }},
        {"Cancel", [this] { Tap("Cancel"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case starts with the panel still in focus from the steps above, so a Tap here
        // would leave it too early. The second starts from the board and has to enter first.
        if (c.what != "Panel again") Tap("Panel");
        ASSERT_TRUE(engine.ui.keyboardNavigation());
        // Read anew in each case, because the push at the end of the previous one moved the cursor
        // up a cell.
        const BoardPoint before = board()->cursorPos->point;
        c.leave();
        EXPECT_FALSE(engine.ui.keyboardNavigation());
        EXPECT_EQ(Focused(), "");
        Axis("Vertical", 1);
        EXPECT_EQ(board()->cursorPos->point, (before + BoardPoint{0, 1}));
    }
}

}  // namespace
