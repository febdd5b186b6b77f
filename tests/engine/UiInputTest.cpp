/*
 * Feeds pointer, axis and button states to the engine, runs frames and checks which item ends up
 * hovered, pressed, focused or clicked. The fixture's helpers write into engine.inputFeed, Frames
 * lets the engine act on that, and the tests then read the buttons' flags, the UI's focus and the
 * list of clicks. Input therefore has to be set before the frame that should see it. Tests that
 * steer the focus first turn navigation on or have a holder do so. The exact coordinates matter,
 * as they decide which item is nearest or covered.
 */
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"

namespace {

// Without a camera, world (x, y) is screen (640 + x, 360 + y).
class UiInputTest : public EngineFixture {
  protected:
    // The listener keeps its own copy of name, so a click appends the right text after the
    // caller's string is gone. The map holds plain pointers that nothing here clears, so an entry
    // must not be used once its object is destroyed.
    engine::Button* AddButton(const std::string& name, engine::Vec3 at,
                              engine::Vec2 size = {120, 60}) {
        auto* button = engine.CreateObject(name)->AddComponent<engine::Button>();
        button->transform().localPosition = at;
        button->size = size;
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        buttons[name] = button;
        return button;
    }
    void PointAt(engine::Vec3 world) {
        engine.inputFeed.SetPointer({world.x + 640, world.y + 360});
    }
    void Primary(bool down) { engine.inputFeed.SetButton(0, down); }
    // One frame with the axis held, then one with it let go.
    void Move(const std::string& axis, float direction) {
        engine.inputFeed.SetAxis(axis, direction);
        Frames(1);
        // The frame at zero ends the press, so the next Move counts as a new one and not as the
        // same axis still held.
        engine.inputFeed.SetAxis(axis, 0);
        Frames(1);
    }
    void Tap(const std::string& virtualButton) {
        engine.inputFeed.SetVirtualButton(virtualButton, true);
        Frames(1);
        engine.inputFeed.SetVirtualButton(virtualButton, false);
        Frames(1);
    }
    std::string Focused() const {
        const engine::UiItem* f = engine.ui.focused();
        return f ? f->gameObject().name : "";
    }
    // Top row a b c, middle row d e f, and a wide "back" below between d and e.
    void BuildGrid() {
        // Only the first row names std::tuple; the braces after it take their type from that row.
        // Creation order matters too, as d being made before e decides a tie.
        for (auto [name, x, y] : {std::tuple{"a", -200, 100},
                                  {"b", 0, 100},
                                  {"c", 200, 100},
                                  {"d", -200, 0},
                                  {"e", 0, 0},
                                  {"f", 200, 0}}) {
            AddButton(name, {static_cast<float>(x), static_cast<float>(y), 0});
        }
        // Centred at x = -100, midway between d at -200 and e at 0, so both are equally far from
        // it.
        AddButton("back", {-100, -120, 0}, {300, 60});
    }

    std::map<std::string, engine::Button*> buttons;
    std::vector<std::string> clicks;
};

// Button a covers x from -60 to 60 and the other from -20 to 100, so at -40 the pointer meets a
// alone and at 20 it meets both. The steps build on each other: the press that starts over a is
// still held in the next step, so a stays pressed though the pointer has left it.
TEST_F(UiInputTest, HoverAndPressFollowThePointerAndTheButtonThatWentDownOnIt) {
    engine::Button* a = AddButton("a", {0, 0, 0});
    AddButton("over a", {40, 0, 0});  // later, so on top where they overlap
    struct Step {
        const char* what;
        engine::Vec3 pointer;
        bool held;
        bool hovered, pressed;
    };
    const std::vector<Step> steps = {
        {"away", {-300, 0, 0}, false, false, false},
        {"over it", {-40, 0, 0}, false, true, false},
        {"where the later one covers it", {20, 0, 0}, false, false, false},
        {"back over it", {-40, 0, 0}, false, true, false},
        {"button down", {-40, 0, 0}, true, true, true},
        {"dragged off, still held", {-300, 0, 0}, true, false, true},
        {"let go away from it", {-300, 0, 0}, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        PointAt(s.pointer);
        Primary(s.held);
        Frames(1);
        EXPECT_EQ(a->hovered(), s.hovered);
        EXPECT_EQ(a->pressed(), s.pressed);
        EXPECT_FALSE(a->focused());
    }
    // The press began on a but ended at x = -300, outside both buttons, so neither may report a
    // click.
    EXPECT_TRUE(clicks.empty());
}

// The menu scene turns navigation on while it is being built. The match scene does not mention it,
// and must start with it off and nothing focused, whatever the scene before had set.
TEST_F(UiInputTest, NavigationIsOffUntilASceneTurnsItOnAndOffAgainOnTheNextScene) {
    BuildGrid();
    Move("Vertical", -1);
    Tap("Submit");
    EXPECT_FALSE(engine.ui.keyboardNavigation());
    EXPECT_EQ(Focused(), "");
    EXPECT_TRUE(clicks.empty());

    engine.RegisterScene("menu", [this](engine::Engine& e) {
        AddButton("play", {0, 0, 0});
        e.ui.SetKeyboardNavigation(true);
    });
    engine.RegisterScene("match", [this](engine::Engine&) { AddButton("undo", {0, 0, 0}); });
    engine.LoadScene("menu");
    Frames(1);
    Move("Horizontal", 1);
    EXPECT_EQ(Focused(), "play");
    EXPECT_TRUE(buttons["play"]->focused());

    engine.LoadScene("match");
    Frames(1);
    EXPECT_EQ(Focused(), "");
    Move("Horizontal", 1);
    Tap("Submit");
    EXPECT_EQ(Focused(), "");
    EXPECT_TRUE(clicks.empty());
}

// A candidate has to lie more along the move than across it. From back at (-100, -120), f is 300
// right and 120 up, so it counts for a move right, while e is 100 right and 120 up and does not.
// Upwards, d and e are each 100 sideways and 120 up, which makes the tie.
TEST_F(UiInputTest, MovesGoToTheNearestItemThatWayPreferringItemsInLine) {
    BuildGrid();
    engine.ui.SetKeyboardNavigation(true);
    struct Case {
        const char* from;  // "" for nothing focused
        const char* axis;
        float direction;
        const char* to;
    };
    const std::vector<Case> cases = {
        {"", "Vertical", -1, "a"},  // the first move focuses the top-left item
        {"", "Horizontal", 1, "a"},
        {"e", "Horizontal", 1, "f"},
        {"e", "Horizontal", -1, "d"},
        {"e", "Vertical", 1, "b"},
        {"e", "Vertical", -1, "back"},
        {"d", "Horizontal", 1, "e"},  // not b, which is as near but off the line
        {"b", "Horizontal", -1, "a"},
        {"a", "Vertical", 1, "a"},  // nothing further: the focus stays
        {"c", "Horizontal", 1, "c"},
        {"f", "Vertical", -1, "f"},      // back is more sideways than down from f
        {"back", "Vertical", 1, "d"},    // d and e are as near: the earlier made wins
        {"back", "Horizontal", 1, "f"},  // e is more up than right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.axis + " " + std::to_string(c.direction));
        engine.ui.SetFocus(*c.from ? buttons[c.from] : nullptr);
        Move(c.axis, c.direction);
        EXPECT_EQ(Focused(), c.to);
        EXPECT_TRUE(buttons[c.to]->focused());
    }
}

// The buttons stand 200 apart, so a step right leads to the next number. The axis stays held
// through the whole table and its times are totals, not gaps: the focus is on 1 at once, reaches 2
// between 0.25 and 0.35, and reaches 3 between 0.45 and 0.52.
TEST_F(UiInputTest, AHeldMoveRepeatsAfterADelayAndEachPressMovesOnce) {
    for (int i = 0; i < 6; ++i)
        AddButton(std::to_string(i), {-500.0f + 200 * i, 0, 0});
    engine.ui.SetKeyboardNavigation(true);
    engine.ui.SetFocus(buttons["0"]);
    engine.inputFeed.SetAxis("Horizontal", 1);
    const std::vector<std::pair<float, std::string>> held = {
        {0.02f, "1"}, {0.25f, "1"}, {0.35f, "2"}, {0.45f, "2"}, {0.52f, "3"}};
    float elapsed = 0;
    for (const auto& [until, focus] : held) {
        SCOPED_TRACE(until);
        // Counts a frame as a sixtieth of a second and may run past the target: 0.02 takes two
        // frames, since one only gives 0.0167.
        while (elapsed < until) {
            Frames(1);
            elapsed += 1.0f / 60;
        }
        EXPECT_EQ(Focused(), focus);
    }
    engine.inputFeed.SetAxis("Horizontal", 0);
    Frames(1);
    Move("Horizontal", 1);
    Move("Horizontal", 1);
    EXPECT_EQ(Focused(), "5");
}

// Submit acts by the item's type: a button runs its click listeners, a toggle flips. Unlike a
// move, it does not pick an item when nothing is focused.
TEST_F(UiInputTest, SubmitClicksTheFocusedItem) {
    BuildGrid();
    auto* sound = engine.CreateObject("sound")->AddComponent<engine::Toggle>();
    sound->transform().localPosition = {0, 250, 0};
    engine.ui.SetKeyboardNavigation(true);
    Tap("Submit");
    EXPECT_TRUE(clicks.empty()) << "nothing is focused yet";

    engine.ui.SetFocus(buttons["e"]);
    Tap("Submit");
    EXPECT_EQ(clicks, (std::vector<std::string>{"e"}));
    engine.ui.SetFocus(sound);
    Tap("Submit");
    EXPECT_TRUE(sound->isOn());
    EXPECT_EQ(clicks.size(), 1u);
}

// Reads Submit after the UI has had its go, as the game's components do.
class SubmitWatcher : public engine::Component {
  public:
    int releasesSeen = 0;
    void Update() override { releasesSeen += engine().input.GetButtonUp("Submit"); }
    engine::Engine& engine() { return gameObject().engine(); }
};

// Going down only marks e as pressed; the click comes with the release. The UI consumes that
// release, so the watcher's query in the same frame finds none.
TEST_F(UiInputTest, SubmitPressesTheFocusedItemOnReleaseAndTakesThePress) {
    BuildGrid();
    auto* watcher = engine.CreateObject("watcher")->AddComponent<SubmitWatcher>();
    engine.ui.SetKeyboardNavigation(true);
    engine.ui.SetFocus(buttons["e"]);
    Frames(1);
    engine.inputFeed.SetVirtualButton("Submit", true);
    Frames(1);
    EXPECT_TRUE(buttons["e"]->pressed()) << "the press shows at once";
    EXPECT_TRUE(clicks.empty());
    engine.inputFeed.SetVirtualButton("Submit", false);
    Frames(1);
    EXPECT_FALSE(buttons["e"]->pressed());
    EXPECT_EQ(clicks, (std::vector<std::string>{"e"}));
    EXPECT_EQ(watcher->releasesSeen, 0) << "what the item answered, nothing else does";

    // Held down before anything had the focus: the release is not the item's.
    engine.ui.SetFocus(nullptr);
    engine.inputFeed.SetVirtualButton("Submit", true);
    Frames(1);
    // The focus arrives between press and release. Button a never got the press, so it must not be
    // clicked, and the release is left for the watcher to count.
    engine.ui.SetFocus(buttons["a"]);
    engine.inputFeed.SetVirtualButton("Submit", false);
    Frames(1);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(watcher->releasesSeen, 1);
}

// The hold turns navigation on even where the scene has it off. However it ends, both the scene's
// setting and the earlier focus have to come back. The rows share one holder, so each first shows
// and enables it again.
TEST_F(UiInputTest, AHolderKeepsNavigationOnWhileItIsUpAndThenGivesTheFocusBack) {
    BuildGrid();
    auto* holder = engine.CreateObject("popup")->AddComponent<SubmitWatcher>();
    struct Case {
        const char* what;
        bool sceneNavigates;
        std::function<void()> end;
        const char* focusAfter;
    };
    const std::vector<Case> cases = {
        {"hidden, in a scene of its own keys", false,
         [&] { holder->gameObject().SetActive(false); }, ""},
        {"disabled, over a menu", true, [&] { holder->SetEnabled(false); }, "a"},
        {"released, over a menu", true, [&] { engine.ui.ReleaseNavigation(*holder); }, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holder->gameObject().SetActive(true);
        holder->SetEnabled(true);
        engine.ui.SetKeyboardNavigation(c.sceneNavigates);
        engine.ui.SetFocus(c.sceneNavigates ? buttons["a"] : nullptr);
        Frames(1);
        // The hold remembers the focus it finds, so the scene's focus is set before this call and
        // the popup's after it.
        engine.ui.HoldNavigation(*holder);
        engine.ui.SetFocus(buttons["e"]);
        EXPECT_TRUE(engine.ui.keyboardNavigation());
        Move("Horizontal", 1);
        EXPECT_EQ(Focused(), "f");
        c.end();
        Frames(1);
        EXPECT_EQ(engine.ui.keyboardNavigation(), c.sceneNavigates);
        EXPECT_EQ(Focused(), c.focusAfter);
    }
}

// The remembered focuses form a chain: overlay found none, first found b, and queued found first's
// button. Destroying first leaves the current focus alone but removes what queued would return to,
// so hiding queued has to lead back to b. Releasing overlay then ends with no focus.
TEST_F(UiInputTest, HoldersStackAndEachGivesBackTheFocusItFound) {
    BuildGrid();
    auto holder = [this](const std::string& name) {
        auto* popup = engine.CreateObject(name)->AddComponent<SubmitWatcher>();
        AddButton(name + " ok", {0, -250, 0})->transform().SetParent(&popup->transform());
        return popup;
    };
    // An overlay over a scene of its own keys, a popup from it, and one queued behind that.
    auto* overlay = holder("overlay");
    engine.ui.HoldNavigation(*overlay);
    engine.ui.SetFocus(buttons["b"]);
    auto* first = holder("first");
    engine.ui.HoldNavigation(*first);
    engine.ui.SetFocus(buttons["first ok"]);
    Frames(1);
    auto* queued = holder("queued");
    engine.ui.HoldNavigation(*queued);
    engine.ui.SetFocus(buttons["queued ok"]);
    engine.Destroy(&first->gameObject());
    Frames(1);
    EXPECT_EQ(Focused(), "queued ok");
    queued->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), "b") << "not the first popup's button, gone with it";
    engine.ui.ReleaseNavigation(*overlay);
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(engine.ui.keyboardNavigation());
}

TEST_F(UiInputTest, LeftAndRightStepAFocusedScrollbarUpAndDownTakeTheFocusOn) {
    auto* volume = engine.CreateObject("volume")->AddComponent<engine::Scrollbar>();
    volume->size = {300, 40};
    AddButton("below", {0, -100, 0});
    engine.ui.SetKeyboardNavigation(true);
    const std::vector<std::tuple<float, float, float>> cases = {
        {0.5f, 1, 0.6f},  {0.5f, -1, 0.4f}, {0.33f, 1, 0.4f}, {0.33f, -1, 0.3f},
        {0.95f, 1, 1.0f}, {1.0f, 1, 1.0f},  {0.0f, -1, 0.0f},
    };
    for (const auto& [from, direction, to] : cases) {
        SCOPED_TRACE(std::to_string(from) + " " + std::to_string(direction));
        volume->SetValue(from);
        engine.ui.SetFocus(volume);
        Move("Horizontal", direction);
        EXPECT_NEAR(volume->value(), to, 1e-5f);
        EXPECT_EQ(Focused(), "volume");
    }
    Move("Vertical", -1);
    EXPECT_EQ(Focused(), "below");
}

TEST_F(UiInputTest, CancelRaisesTheEventUntilTheSceneChanges) {
    int cancels = 0;
    engine.ui.onCancel.AddListener([&] { ++cancels; });
    engine.inputFeed.SetVirtualButton("Cancel", true);
    Frames(3);
    EXPECT_EQ(cancels, 1) << "once per press, navigation on or not";

    engine.RegisterScene("next", [](engine::Engine&) {});
    engine.LoadScene("next");
    Frames(1);
    Tap("Cancel");
    EXPECT_EQ(cancels, 1);
}

// The focus has to be gone a frame after the change, not passed to a neighbour. The shade row must
// stay last: its shade spans the 1280 by 720 screen and is not removed, so later victims would be
// covered from the start.
TEST_F(UiInputTest, FocusDropsWhenTheItemCannotBeReachedAnyMore) {
    BuildGrid();
    engine.ui.SetKeyboardNavigation(true);
    struct Case {
        const char* what;
        std::function<void(engine::Button&)> change;
    };
    const std::vector<Case> cases = {
        {"hidden", [](engine::Button& b) { b.gameObject().SetActive(false); }},
        {"made not interactable", [](engine::Button& b) { b.interactable = false; }},
        {"moved off the screen", [](engine::Button& b) { b.transform().localPosition.x = 5000; }},
        {"destroyed", [this](engine::Button& b) { engine.Destroy(&b.gameObject()); }},
        {"covered by a popup's shade",
         [this](engine::Button&) {
             auto* shade = engine.CreateObject("shade")->AddComponent<engine::UiItem>();
             shade->size = {1280, 720};
             shade->sortingOrder = 300;
             AddButton("ok", {0, -250, 0})->sortingOrder = 400;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = std::string("victim ") + c.what;
        // Ref tests false once its object is destroyed, which lets the check below skip that row;
        // a plain pointer would dangle there.
        const engine::Ref<engine::Button> victim = AddButton(name, {0, 250, 0});
        engine.ui.SetFocus(victim.get());
        Frames(1);
        ASSERT_EQ(Focused(), name);
        c.change(*victim);
        Frames(1);
        EXPECT_EQ(Focused(), "");
        if (victim) {
            EXPECT_FALSE(victim->focused());
            engine.Destroy(&victim->gameObject());
        }
    }
    // Under the shade only the popup's own button is left to reach.
    Move("Vertical", 1);
    EXPECT_EQ(Focused(), "ok");
    Move("Vertical", 1);
    EXPECT_EQ(Focused(), "ok");
}

// The pointer rests over f while a has the focus. Hovering only marks f; pressing and letting go
// there both moves the focus to f and clicks it.
TEST_F(UiInputTest, APressOfThePointerTakesTheFocusAHoverDoesNot) {
    BuildGrid();
    engine.ui.SetKeyboardNavigation(true);
    engine.ui.SetFocus(buttons["a"]);
    PointAt({200, 0, 0});
    Frames(1);
    EXPECT_TRUE(buttons["f"]->hovered());
    EXPECT_EQ(Focused(), "a");
    Primary(true);
    Frames(1);
    Primary(false);
    Frames(1);
    EXPECT_EQ(Focused(), "f");
    EXPECT_FALSE(buttons["a"]->focused());
    EXPECT_EQ(clicks, (std::vector<std::string>{"f"}));
}

}  // namespace
