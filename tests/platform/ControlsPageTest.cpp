/*
 * Takes the page for rebinding keys and controller buttons from raw device events through to the
 * stored bindings. DeviceInput is given the engine's own bindings, capture and last device, so a
 * change made on the page alters how the next press is read. One fixture feeds key events
 * directly, and the one derived from it uses a virtual SDL controller. The longer tests are chains
 * in which later presses depend on swaps made earlier, so their steps cannot be reordered.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "../screens/MenuFixture.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/Toggle.h"
#include "platform/sdl/DeviceInput.h"
#include "screens/ScreenControls.h"

namespace {

using engine::Action;

// The Controls page driven through the window's own device input, one device at a time.
class ControlsPageTest : public MenuFixture {
  protected:
    // Stops at the play settings, one page short of the Controls page. Each test goes on from
    // there by its own route, since the way in is part of what is tested.
    void SetUp() override {
        devices.SetBindings(engine.bindings);
        devices.SetCapture(engine.capture);
        devices.SetLastDevice(engine.lastDevice);
        OpenMenu();
        Press("optionsButton");
        Frames(30);
        Press("playSettingsButton");
    }

    // Runs events between BeginPoll() and EndPoll(), so that what it feeds in belongs to the poll
    // that the following step acts on.
    template <class F>
    void Frame(F events) {
        devices.BeginPoll(engine.inputFeed);
        events();
        devices.EndPoll(engine.inputFeed);
        engine.Step(1.0f / 60);
    }
    // Goes straight to DeviceInput and not through SDL's queue, so it has to be called inside
    // Frame(). The scancode stays zero, which leaves sym alone to tell the key.
    void Key(SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = code;
        devices.Handle(e, engine.inputFeed);
    }
    // Down and up get a frame each, so the press is seen before the release. The key is up again
    // when this returns.
    void Tap(SDL_Keycode code) {
        Frame([&] { Key(code, true); });
        Frame([&] { Key(code, false); });
    }
    // Where the keys' focus starts when the page is opened from its button by the keys.
    void FocusOpener() {
        engine.ui.SetFocus(Get<engine::Button>("controlsButton"));
        Frames(1);
    }

    ScreenControls& page() { return *Get<ScreenControls>("controlsObject"); }
    std::string Hint() { return Get<engine::TextMesh>("controlsFocusHint")->text; }
    std::string Status() { return page().statusText->text; }
    // The action's number is the row, so places has to follow the order of the Action enum. Places
    // 0 and 1 hold keys, and PAD_PLACE, two steps to the right of 0, holds the controller button.
    std::string Label(Action action, int place) {
        return page().places[static_cast<int>(action)][place]->label()->text;
    }
    engine::UiItem* Focused() { return engine.ui.focused(); }
    engine::Button* Place(Action action, int place) {
        return page().places[static_cast<int>(action)][place].get();
    }
    std::string Stored() { return engine.prefs().GetString(engine::InputBindings::PREF_KEY); }

    platform::DeviceInput devices;
};

TEST_F(ControlsPageTest, WithOnlyAKeyboardAKeyIsPickedBoundSwappedAndStored) {
    FocusOpener();
    Tap(SDLK_RETURN);
    ASSERT_TRUE(Shown("controlsObject"));
    EXPECT_EQ(Focused(), Place(Action::Submit, 0));
    EXPECT_EQ(Hint(), "Arrow Keys move, Z or Enter picks, X or Backspace goes back");
    Tap(SDLK_DOWN);
    ASSERT_EQ(Focused(), Place(Action::Cancel, 0));
    Tap(SDLK_RETURN);
    ASSERT_TRUE(page().listening());
    EXPECT_EQ(Label(Action::Cancel, 0), "Press...");

    // Z belonged to Select: the two swap, and the press itself selects nothing.
    Tap(SDLK_z);
    // Cancel's first key was X and Select's was Z, and one tap has traded them.
    EXPECT_FALSE(page().listening());
    EXPECT_EQ(Status(), "Z was on Select: the two swapped.");
    EXPECT_EQ(Label(Action::Cancel, 0), "Z");
    EXPECT_EQ(Label(Action::Submit, 0), "X");
    EXPECT_EQ(engine.bindings.ForKey("Z").virtualButton, "Cancel");
    // Had the caught Z gone on to act in its new role as Cancel, the page would have closed and
    // the focus would have left this place.
    EXPECT_EQ(Focused(), Place(Action::Cancel, 0));
    // A second object reads the stored text, so the comparison shows what was saved and not just
    // what the live bindings hold.
    engine::InputBindings restored;
    restored.Restore(Stored());
    EXPECT_EQ(restored.Of(Action::Cancel), engine.bindings.Of(Action::Cancel));
    EXPECT_EQ(restored.Of(Action::Submit), engine.bindings.Of(Action::Submit));

    // Escape gives up, and neither closes the page nor asks to quit.
    Tap(SDLK_RETURN);
    // Enter is Select's second key and took no part in the swap, so it still picks.
    ASSERT_TRUE(page().listening());
    Tap(SDLK_ESCAPE);
    EXPECT_FALSE(page().listening());
    EXPECT_EQ(Status(), "Nothing changed.");
    EXPECT_EQ(Label(Action::Cancel, 0), "Z");
    EXPECT_TRUE(Shown("controlsObject"));
    EXPECT_FALSE(PopupUp());

    // The new Cancel key leaves the page, back to the button that opened it.
    Tap(SDLK_z);
    EXPECT_FALSE(Shown("controlsObject"));
    EXPECT_TRUE(Shown("playSettingsObject"));
    EXPECT_EQ(Focused(), Get<engine::Button>("controlsButton"));
}

TEST_F(ControlsPageTest, TheArrowsReachThePageFromThePlaySettingsFirstControl) {
    engine.ui.SetFocus(Get<engine::Toggle>("threatOverlayToggle"));
    Frames(1);
    auto* door = Get<engine::Button>("controlsButton");
    // The door sits in the top right corner, beside the first row.
    Tap(SDLK_RIGHT);
    ASSERT_EQ(Focused(), door);
    Tap(SDLK_RETURN);
    EXPECT_TRUE(Shown("controlsObject"));
    EXPECT_EQ(Focused(), Place(Action::Submit, 0));
}

TEST_F(ControlsPageTest, ResetToDefaultsUndoesEveryChangeAndStoresIt) {
    // Bound before the page opens, so the label check shows that the page takes up the bindings as
    // they stand and not the defaults.
    engine.bindings.BindKey(Action::Restart, 0, "F5");
    Press("controlsButton");
    EXPECT_EQ(Label(Action::Restart, 0), "F5");
    Press("controlsResetButton");
    EXPECT_TRUE(engine.bindings.AreDefaults());
    EXPECT_EQ(Label(Action::Restart, 0), "R");
    engine::InputBindings restored;
    // Moves the copy off its defaults first. A fresh object would pass the check below even if
    // Restore() did nothing.
    restored.BindKey(Action::Restart, 0, "F5");
    restored.Restore(Stored());
    EXPECT_TRUE(restored.AreDefaults());
}

// A virtual controller is the only device.
class ControllerOnlyTest : public ControlsPageTest {
  protected:
    // The controller is attached first, but the queue is read only after the base SetUp() has tied
    // devices to the engine. Poll() then hands over the event for the new device, which brings the
    // count to 1.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        deviceIndex =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(deviceIndex, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(deviceIndex);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        ControlsPageTest::SetUp();
        Poll();
        ASSERT_EQ(devices.controllerCount(), 1u);
    }
    void TearDown() override {
        // TearDown() runs even when SetUp() stopped at an assertion, so joystick may still be
        // null. It is closed before its device is detached, and the subsystem goes last.
        if (joystick) SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(deviceIndex);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // SDL_JoystickUpdate() turns the virtual button states into queued events, which are then
    // drained within a single frame.
    void Poll() {
        SDL_JoystickUpdate();
        Frame([&] {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                devices.Handle(e, engine.inputFeed);
        });
    }
    // Each state needs its own Poll(). If the button went down and up with no update in between,
    // SDL would see no change and send no event.
    void Push(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick, button, 1);
        Poll();
        SDL_JoystickSetVirtualButton(joystick, button, 0);
        Poll();
    }

    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(ControllerOnlyTest, TheControllerRebindsItsOwnButtonsEvenTheOnesThatCancel) {
    FocusOpener();
    Push(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(Shown("controlsObject"));
    EXPECT_TRUE(engine.lastDevice.controller());
    EXPECT_EQ(Hint(), "DPad or Joystick move, A picks, B goes back");
    Push(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Push(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_EQ(Focused(), Place(Action::Submit, ScreenControls::PAD_PLACE));
    Push(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(page().listening());

    // B is Cancel's, and is caught like any other button rather than leaving the page.
    Push(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(page().listening());
    EXPECT_TRUE(Shown("controlsObject"));
    EXPECT_EQ(Status(), "B was on Cancel: the two swapped.");
    EXPECT_EQ(Label(Action::Submit, ScreenControls::PAD_PLACE), "B");
    EXPECT_EQ(Label(Action::Cancel, ScreenControls::PAD_PLACE), "A");
    EXPECT_EQ(engine.bindings.ForPadButton("B").virtualButton, "Submit");

    // The way out while a button is wanted: the one already there keeps its place.
    Push(SDL_CONTROLLER_BUTTON_B);
    // Submit has been on B since the swap, so the first push picks the place and the second is the
    // one caught.
    ASSERT_TRUE(page().listening());
    Push(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(page().listening());
    EXPECT_EQ(engine.bindings.Of(Action::Submit).padButton, "B");
    EXPECT_EQ(engine.bindings.Of(Action::Cancel).padButton, "A");

    // A key's place picked by mistake: any button gives up.
    Push(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    // One step left of the controller's place is the second key place, which a controller button
    // cannot fill. That is why Y changes nothing and Enter stays.
    ASSERT_EQ(Focused(), Place(Action::Submit, 1));
    Push(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(page().listening());
    Push(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_FALSE(page().listening());
    EXPECT_EQ(Status(), "Nothing changed.");
    EXPECT_EQ(Label(Action::Submit, 1), "Enter");

    // The hint follows the bindings: before the swap it said that A picks and B goes back.
    EXPECT_EQ(Hint(), "DPad or Joystick move, B picks, A goes back");
    // The new Cancel button goes back.
    Push(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(Shown("controlsObject"));
    EXPECT_TRUE(Shown("playSettingsObject"));
}

}  // namespace
