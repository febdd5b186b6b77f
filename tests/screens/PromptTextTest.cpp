/*
 * Checks that hints naming a control are reworded when the device in use or a key binding changes
 * while they are on screen. Each test starts level 1 through the match fixture, changes
 * engine.lastDevice or engine.bindings directly, runs a frame and reads the text of the hint's
 * TextMesh.
 */
#include <gtest/gtest.h>

#include <string>

#include "../match/MatchFixture.h"
#include "engine/render/TextMesh.h"
#include "screens/HelpPage.h"

namespace {

using engine::Action;
using engine::GlyphFamily;

// The match's hints that name a control, as the device in hand and the bindings change.
class PromptTextTest : public MatchFixture {
  protected:
    std::string TextOf(engine::GameObject& object) {
        return object.GetComponent<engine::TextMesh>()->text;
    }
};

TEST_F(PromptTextTest, TheRetryHintNamesWhatRestartsTheLevelOnTheDeviceInHand) {
    StartLevel(1);
    engine::GameObject& retry = *game()->retryText;
    // Switched on directly, so the level need not be played to a point where the hint shows.
    retry.SetActive(true);
    Frames(1);
    struct Step {
        const char* what;
        void (*change)(engine::Engine&);
        const char* says;
    };
    // The steps build on one another and can't be reordered. F5 stays bound after the second step,
    // so the last expects F5 and not R, and Restart has no pad button until the fourth binds X,
    // which the shapes family calls Square.
    const Step steps[] = {
        {"the keyboard, as always", [](engine::Engine&) {}, "Press R to restart the level."},
        {"a rebound key", [](engine::Engine& e) { e.bindings.BindKey(Action::Restart, 0, "F5"); },
         "Press F5 to restart the level."},
        {"a controller with no restart button",
         [](engine::Engine& e) { e.lastDevice.UseController(GlyphFamily::Letters); },
         "Press the restart button to restart the level."},
        {"a shapes controller with one",
         [](engine::Engine& e) {
             e.lastDevice.UseController(GlyphFamily::Shapes);
             e.bindings.BindPadButton(Action::Restart, "X");
         },
         "Press Square to restart the level."},
        {"the keyboard again", [](engine::Engine& e) { e.lastDevice.UseKeyboard(); },
         "Press F5 to restart the level."},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(engine);
        Frames(1);
        EXPECT_EQ(TextOf(retry), step.says);
    }
}

TEST_F(PromptTextTest, TheHelpPagesKeyLineNamesTheControllersButtons) {
    StartLevel(1);
    game()->HandleHelpButton();
    Frames(2);
    engine::GameObject* overlay = HelpPage::Instance()->currentHelpObject();
    ASSERT_NE(overlay, nullptr);
    engine::Transform* hint = overlay->transform().Find("closeBar")->Find("closeHint");
    ASSERT_NE(hint, nullptr);
    // No controller has been used yet, so the line speaks of tapping. The overlay stays open
    // below, and the same TextMesh must change its words.
    EXPECT_EQ(TextOf(hint->gameObject()), "Tap anywhere to close");
    engine.lastDevice.UseController(GlyphFamily::Letters);
    Frames(1);
    EXPECT_EQ(TextOf(hint->gameObject()), "B or Start to close");
    engine.lastDevice.UseController(GlyphFamily::Shapes);
    Frames(1);
    EXPECT_EQ(TextOf(hint->gameObject()), "Circle or Options to close");
}

}  // namespace
