/*
 * Checks the help text for the controls against the current bindings and the device used last.
 * Message() gives the main lines and MoreKeys() the additional ones; the plain tests call both
 * directly with a device built by Keyboard() or Controller(). The fixture test at the end opens
 * the real popup in a running level and expects the same words there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchFixture.h"
#include "match/ControlsSheet.h"
#include "support/PopupManager.h"
#include "support/PopupOneButton.h"

namespace {

using engine::Action;
using engine::GlyphFamily;

// A LastDevice that nothing has touched stands for the keyboard; UseController() switches it over
// and sets the glyph family.
engine::LastDevice Keyboard() {
    return {};
}

engine::LastDevice Controller(GlyphFamily family) {
    engine::LastDevice device;
    device.UseController(family);
    return device;
}

TEST(ControlsSheet, TheKeyboardsDefaultWordsAreThoseTheGameHasAlwaysShown) {
    const engine::InputBindings defaults;
    EXPECT_EQ(
        ControlsSheet::Message(defaults, Keyboard()),
        "Controls:\nArrow Keys or WASD to move cursor.\nZ or Enter to Select.\nX or Backspace "
        "to Cancel.\n\n A,B and DPad or Joystick on Xbox 360 or similar controller.");
    EXPECT_EQ(ControlsSheet::MoreKeys(defaults, Keyboard()),
              "Also:\n"
              "H, or Y or Back on a controller: the help page\n"
              "R: restart a tutorial level\n"
              "Escape or Start: the quit question; they close a popup or the help page\n"
              "Tab or a shoulder button: the buttons beside the board\n"
              "F11 or Alt+Enter: full screen\n"
              "Hold X, Backspace or B on an enemy: the cells it threatens");
}

TEST(ControlsSheet, TheWordsFollowTheDeviceInHandAndItsMarks) {
    struct Case {
        const char* what;
        engine::LastDevice device;
        // Phrases that must appear somewhere in the joined text of Message() and MoreKeys(), and
        // below them words of other devices that must not. The restart line is barred for the
        // letters because no controller button is bound to Restart by default.
        std::vector<std::string> says;
        std::vector<std::string> never;
    };
    const Case cases[] = {
        {"keyboard",
         Keyboard(),
         {"Z or Enter to Select.", "X or Backspace to Cancel.", "R: restart"},
         {"Cross", "Circle"}},
        {"letters",
         Controller(GlyphFamily::Letters),
         {"DPad or Joystick to move cursor.", "A to Select.", "B to Cancel.",
          "Y or Back: the help page", "Start: the quit question",
          "LB or RB:", "Hold B on an enemy"},
         {"Enter", "Backspace", "Cross", "Escape", "R: restart"}},
        {"shapes",
         Controller(GlyphFamily::Shapes),
         {"Cross to Select.", "Circle to Cancel.", "Triangle or Share: the help page",
          "Options: the quit question", "L1 or R1:", "Hold Circle on an enemy"},
         {"Enter", "A to Select", "B to Cancel", "Escape"}},
    };
    const engine::InputBindings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = ControlsSheet::Message(defaults, c.device) + "\n" +
                                 ControlsSheet::MoreKeys(defaults, c.device);
        for (const std::string& words : c.says)
            EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
        for (const std::string& words : c.never)
            EXPECT_EQ(text.find(words), std::string::npos) << words << "\n" << text;
    }
}

// Slot 0 is the first key named and slot 1 the second, so rebinding Submit's slot 0 turns "Z or
// Enter" into "P or Enter". The second movement keys are listed in the order up, left, down,
// right, here I/J/K/L. Binding a controller button to Restart adds it to the keyboard's line as
// "F5 or X" and gives the controller a restart line of its own, where the shapes family calls X
// "Square".
TEST(ControlsSheet, TheWordsNameTheBoundKeysAndButtons) {
    engine::InputBindings b;
    b.BindKey(Action::Submit, 0, "P");
    b.BindKey(Action::Restart, 0, "F5");
    b.BindKey(Action::Up, 1, "I");
    b.BindKey(Action::Left, 1, "J");
    b.BindKey(Action::Down, 1, "K");
    b.BindKey(Action::Right, 1, "L");
    b.BindPadButton(Action::Restart, "X");
    const std::string keys =
        ControlsSheet::Message(b, Keyboard()) + ControlsSheet::MoreKeys(b, Keyboard());
    for (const char* words :
         {"Arrow Keys or I/J/K/L to move", "P or Enter to Select", "F5 or X: restart"}) {
        EXPECT_NE(keys.find(words), std::string::npos) << words << "\n" << keys;
    }
    const engine::LastDevice pad = Controller(GlyphFamily::Shapes);
    const std::string buttons = ControlsSheet::MoreKeys(b, pad);
    EXPECT_NE(buttons.find("Square: restart a tutorial level"), std::string::npos) << buttons;
}

class ControlsPopupTest : public MatchFixture {};

TEST_F(ControlsPopupTest, ThePopupNamesTheControllerWhenAControllerWasUsedLast) {
    StartLevel(1);
    // The device is switched before the click, so the popup is already built for the controller.
    // Its text then lacks the closing controller line that the keyboard version has.
    engine.lastDevice.UseController(GlyphFamily::Shapes);
    game()->controlsButton->OnPointerClick();
    Frames(1);
    PopupOneButton* popup = PopupManager::Instance()->CurrentPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text(),
              "Controls:\nDPad or Joystick to move cursor.\nCross to Select.\nCircle to Cancel.");
    // The additional keys sit in a separate text object under the popup, found by name. The check
    // for null comes first because the next lines dereference it.
    engine::Transform* more = popup->transform().Find(ControlsSheet::MORE_KEYS_OBJECT);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->gameObject().GetComponent<engine::TextMesh>()->text,
              ControlsSheet::MoreKeys(engine.bindings, engine.lastDevice));
}

}  // namespace
