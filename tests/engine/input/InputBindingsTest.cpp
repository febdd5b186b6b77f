/*
 * Checks how keys and controller buttons map to actions, how that mapping is stored and restored,
 * and how the next press is caught for rebinding. An action has two key places and one controller
 * button, and a key or button belongs to one action at a time, so binding a taken one swaps it
 * with what the place held. Restoring text instead leaves a doubled key with the first action and
 * logs a warning. Most tests start from a new InputBindings, so the expected values rest on its
 * defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../EngineFixture.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputCapture.h"

namespace {

using engine::Action;
using engine::InputBindings;

// Common form for key and controller bindings, so one helper can compare both. A binding names
// either a virtual button or an axis with a direction of -1 or 1. The defaults let {} stand for no
// meaning and {"Submit"} for a plain button.
struct Meaning {
    Meaning(std::string b = "", std::string a = "", int d = 0)
        : button(std::move(b)), axis(std::move(a)), direction(d) {}
    std::string button;
    std::string axis;
    int direction;
};

Meaning OfKey(const InputBindings& b, const std::string& key) {
    const engine::KeyBinding k = b.ForKey(key);
    return {k.virtualButton, k.axis, k.direction};
}

Meaning OfPad(const InputBindings& b, const std::string& button) {
    const engine::PadBinding p = b.ForPadButton(button);
    return {p.virtualButton, p.axis, p.direction};
}

void ExpectMeaning(const Meaning& got, const Meaning& want) {
    EXPECT_EQ(got.button, want.button);
    EXPECT_EQ(got.axis, want.axis);
    EXPECT_EQ(got.direction, want.direction);
}

// Binding replaces just the given place: P in Submit's place 0 pushes out Z, which then means
// nothing. Each row starts from new defaults, so rows cannot affect one another.
TEST(InputBindings, ABoundKeyMeansItsActionAndOnlyThat) {
    struct Case {
        const char* what;
        Action action;
        int place;
        const char* key;
        Meaning newKey;
        // The key the place held before, which now means nothing.
        const char* freed;
    };
    const Case cases[] = {
        {"select on P", Action::Submit, 0, "P", {"Submit"}, "Z"},
        {"restart on F5", Action::Restart, 0, "F5", {"Restart"}, "R"},
        {"a second help key", Action::Help, 1, "F1", {"Help"}, ""},
        {"left on J", Action::Left, 1, "J", {"", "Horizontal", -1}, "A"},
        {"up on I", Action::Up, 0, "I", {"", "Vertical", 1}, "Up"},
        {"full screen on F9", Action::Fullscreen, 0, "F9", {"Fullscreen"}, "F11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputBindings b;
        EXPECT_EQ(b.BindKey(c.action, c.place, c.key), std::nullopt) << "no clash";
        ExpectMeaning(OfKey(b, c.key), c.newKey);
        EXPECT_EQ(b.ForKey(c.key).key, c.key) << "a key still names itself";
        // An empty freed marks a place that held no key before, so there is nothing to look up.
        if (*c.freed) ExpectMeaning(OfKey(b, c.freed), {});
        EXPECT_EQ(b.Of(c.action).keys[c.place], c.key);
    }
}

// The other action receives whatever the target place held, in the place it lost. Submit takes X
// from Cancel's place 0, so Cancel gets Z there and keeps Backspace. An empty place is handed over
// as well: Help taking R leaves Restart without keys. The return value names the action that lost
// its key.
TEST(InputBindings, AClashSwapsTheTwoActionsKeys) {
    struct Case {
        const char* what;
        Action action;
        int place;
        const char* key;
        Action other;
        // What the other action holds afterwards, in its two places.
        const char* otherKeys[2];
    };
    const Case cases[] = {
        {"cancel's X onto select", Action::Submit, 0, "X", Action::Cancel, {"Z", "Backspace"}},
        {"enter onto cancel's second",
         Action::Cancel,
         1,
         "Return",
         Action::Submit,
         {"Z", "Backspace"}},
        {"W onto left", Action::Left, 1, "W", Action::Up, {"Up", "A"}},
        {"R onto an empty place", Action::Help, 1, "R", Action::Restart, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputBindings b;
        EXPECT_EQ(b.BindKey(c.action, c.place, c.key), c.other);
        EXPECT_EQ(b.Of(c.other).keys[0], c.otherKeys[0]);
        EXPECT_EQ(b.Of(c.other).keys[1], c.otherKeys[1]);
        EXPECT_EQ(b.ActionOfKey(c.key), c.action);
    }
}

// Return moves from place 1 to place 0 and Z takes its old place. No other action loses a key,
// hence no clash is reported.
TEST(InputBindings, AKeyAlreadyInTheRowChangesPlacesWithoutAClash) {
    InputBindings b;
    EXPECT_EQ(b.BindKey(Action::Submit, 0, "Return"), std::nullopt);
    EXPECT_EQ(b.Of(Action::Submit).keys[0], "Return");
    EXPECT_EQ(b.Of(Action::Submit).keys[1], "Z");
}

// With a single button per action, the swap hands over the taker's old button: Down takes Y and
// Help gets DPadDown. Fullscreen has none to give, so Menu is left empty. X belongs to no action,
// so taking it reports no clash.
TEST(InputBindings, AControllerButtonClashSwapsToo) {
    struct Case {
        Action action;
        const char* button;
        std::optional<Action> other;
        const char* otherNow;
        Meaning meaning;
    };
    const Case cases[] = {
        {Action::Submit, "B", Action::Cancel, "A", {"Submit"}},
        {Action::Restart, "X", std::nullopt, "", {"Restart"}},
        {Action::Fullscreen, "Start", Action::Menu, "", {"Fullscreen"}},
        {Action::Down, "Y", Action::Help, "DPadDown", {"", "Vertical", -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        InputBindings b;
        EXPECT_EQ(b.BindPadButton(c.action, c.button), c.other);
        ExpectMeaning(OfPad(b, c.button), c.meaning);
        if (c.other) {
            EXPECT_EQ(b.Of(*c.other).padButton, c.otherNow);
        }
    }
}

// Back and the shoulders have a meaning without being any action's bound button. A binding takes
// precedence over it for that button alone, so the right shoulder still means Panel after the left
// is rebound.
TEST(InputBindings, BindingBackOrAShoulderTakesItFromItsFixedMeaning) {
    InputBindings b;
    ExpectMeaning(OfPad(b, "Back"), {"Help"});
    ExpectMeaning(OfPad(b, "LeftShoulder"), {"Panel"});
    b.BindPadButton(Action::Restart, "Back");
    b.BindPadButton(Action::Fullscreen, "LeftShoulder");
    ExpectMeaning(OfPad(b, "Back"), {"Restart"});
    ExpectMeaning(OfPad(b, "LeftShoulder"), {"Fullscreen"});
    ExpectMeaning(OfPad(b, "RightShoulder"), {"Panel"});
}

// A refusal returns nullopt, just as a binding without a clash does, so the return value cannot
// tell them apart. The check for defaults at the end is what proves that nothing changed. Places
// run from 0 to 1, which rules out 2.
TEST(InputBindings, NamesThatCannotBeBoundAreRefused) {
    InputBindings b;
    for (const char* key : {"Tab", "", "F13", "F0", "Shift", "ab"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(b.BindKey(Action::Submit, 0, key), std::nullopt);
    }
    EXPECT_EQ(b.BindKey(Action::Submit, 2, "P"), std::nullopt);
    EXPECT_EQ(b.BindPadButton(Action::Submit, "Guide"), std::nullopt);
    EXPECT_TRUE(b.AreDefaults());
}

// Both bindings are swaps, so Cancel and Submit's button change along with the actions named. The
// reset has to undo those side effects too.
TEST(InputBindings, ResetBringsBackEveryDefault) {
    InputBindings b;
    b.BindKey(Action::Submit, 0, "X");
    b.BindPadButton(Action::Help, "A");
    EXPECT_FALSE(b.AreDefaults());
    b.ResetToDefaults();
    EXPECT_TRUE(b.AreDefaults());
    ExpectMeaning(OfKey(b, "X"), {"Cancel"});
    ExpectMeaning(OfPad(b, "A"), {"Submit"});
}

class StoredBindings : public EngineFixture {
  protected:
    int Warnings() const {
        int n = 0;
        for (const auto& [type, text] : logged)
            n += type == engine::LogType::Warning;
        return n;
    }
};

TEST_F(StoredBindings, WhatIsStoredIsRestored) {
    InputBindings b;
    b.BindKey(Action::Submit, 0, "Space");
    b.BindKey(Action::Cancel, 1, "Z");  // a swap: Z goes to cancel, Backspace to select
    b.BindPadButton(Action::Restart, "X");
    b.BindKey(Action::Up, 1, "8");
    InputBindings restored;
    restored.Restore(b.Serialise());
    for (Action action : engine::kActions) {
        SCOPED_TRACE(engine::ActionName(action));
        EXPECT_EQ(restored.Of(action), b.Of(action));
    }
    EXPECT_EQ(Warnings(), 0);
}

// The store is filled before it is moved into the engine, because SetPrefs is where the bindings
// get read. No frame is needed before they apply.
TEST_F(StoredBindings, TheEngineReadsTheStoredBindingsAtStartAndWhenTheStoreChanges) {
    InputBindings b;
    b.BindKey(Action::Restart, 0, "F5");
    auto store = engine::Prefs::InMemory();
    store->SetString(InputBindings::PREF_KEY, b.Serialise());
    engine.SetPrefs(std::move(store));
    ExpectMeaning(OfKey(engine.bindings, "F5"), {"Restart"});
    ExpectMeaning(OfKey(engine.bindings, "R"), {});
}

TEST_F(StoredBindings, AnythingUnreadableFallsBackToItsDefaultWithAWarning) {
    struct Case {
        const char* what;
        std::string stored;
        // Actions whose stored binding is kept (the rest must be defaults).
        std::vector<Action> kept;
        // A lower bound, as one bad text may log several warnings; zero is checked exactly.
        int warnings;
    };
    // Entries are separated by bars and read action, equals sign, two keys split by a comma, then
    // a semicolon and the controller button. Here F5 fills place 0, place 1 is empty and the
    // button is X.
    const std::string good = "Restart=F5,;X";
    const Case cases[] = {
        {"an unknown key name", "Submit=Kwerty,Return;A|" + good, {Action::Restart}, 1},
        {"an unknown button", "Help=H,;Trigger|" + good, {Action::Restart}, 1},
        {"an unknown action", "Jump=J,;A|" + good, {Action::Restart}, 1},
        {"no equals sign", "Submit|" + good, {Action::Restart}, 1},
        {"three keys", "Submit=Z,Return,P;A|" + good, {Action::Restart}, 1},
        {"no controller part", "Submit=Z,Return|" + good, {Action::Restart}, 1},
        {"plain garbage", "\x01\xff|||==;;,,", {}, 1},
        {"empty", "", {}, 0},
        {"only the good part", good, {Action::Restart}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logged.clear();
        InputBindings b;
        b.BindKey(Action::Menu, 1, "Q");  // what was there before does not linger
        b.Restore(c.stored);
        for (Action action : engine::kActions) {
            SCOPED_TRACE(engine::ActionName(action));
            const bool kept = std::find(c.kept.begin(), c.kept.end(), action) != c.kept.end();
            if (kept) {
                EXPECT_NE(b.Of(action), InputBindings::DefaultOf(action));
            } else {
                EXPECT_EQ(b.Of(action), InputBindings::DefaultOf(action));
            }
        }
        EXPECT_GE(Warnings(), c.warnings);
        if (c.warnings == 0) {
            EXPECT_EQ(Warnings(), 0);
        }
    }
}

// Cancel loses both Z and A because Submit claimed them earlier in the text, and each loss logs
// one warning. Unlike BindKey, nothing is swapped, and Cancel keeps its valid second key.
TEST_F(StoredBindings, AKeyStoredForTwoActionsStaysWithTheFirst) {
    InputBindings b;
    b.Restore("Submit=Z,Return;A|Cancel=Z,Backspace;A");
    EXPECT_EQ(b.ActionOfKey("Z"), Action::Submit);
    EXPECT_EQ(b.Of(Action::Cancel).keys[1], "Backspace");
    EXPECT_EQ(b.Of(Action::Cancel).padButton, "");
    EXPECT_EQ(Warnings(), 2);
}

// Offering returns true when the capture takes the press, so the caller can keep it from acting
// elsewhere. A result is ready after one press and can be taken once. Escape cancels for either
// want, and a controller button cancels while a key is wanted. The name is only checked for
// results that were not cancelled.
TEST(InputCapture, TheNextPressIsCaughtOnceAndEscapeGivesUp) {
    using Want = engine::InputCapture::Want;
    struct Case {
        const char* what;
        Want want;
        bool key;
        const char* name;
        bool cancelled;
    };
    const Case cases[] = {
        {"a key for a key", Want::Key, true, "P", false},
        {"escape while a key is wanted", Want::Key, true, "Escape", true},
        {"a button while a key is wanted", Want::Key, false, "B", true},
        {"a button for a button", Want::PadButton, false, "B", false},
        {"back for a button", Want::PadButton, false, "Back", false},
        {"escape while a button is wanted", Want::PadButton, true, "Escape", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::InputCapture capture;
        EXPECT_FALSE(capture.OfferKey("P")) << "not listening";
        capture.Listen(c.want);
        EXPECT_TRUE(c.key ? capture.OfferKey(c.name) : capture.OfferPadButton(c.name));
        EXPECT_FALSE(capture.listening());
        const auto result = capture.TakeResult();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->cancelled, c.cancelled);
        if (!c.cancelled) {
            EXPECT_EQ(result->name, c.name);
        }
        EXPECT_FALSE(capture.TakeResult().has_value());
        EXPECT_FALSE(capture.OfferKey("Q")) << "done listening";
    }
}

// The reverse mismatch does not cancel: a key other than Escape is taken without effect, and the
// capture still waits for a button.
TEST(InputCapture, AKeyWhileAButtonIsWantedIsSwallowedAndTheListeningGoesOn) {
    engine::InputCapture capture;
    capture.Listen(engine::InputCapture::Want::PadButton);
    EXPECT_TRUE(capture.OfferKey("P"));
    EXPECT_TRUE(capture.listening());
    EXPECT_FALSE(capture.TakeResult().has_value());
}

}  // namespace
