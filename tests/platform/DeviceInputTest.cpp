/*
 * Checks how raw SDL events become buttons, keys, axes and a pointer. Events go to DeviceInput,
 * which writes to the feed, and the engine's input takes its snapshot from that feed once per
 * frame. The three objects live through a whole test, so what one frame holds down is still held
 * in the next. Time comes from a variable the tests set by hand. The controller tests use the same
 * path, but take their events from SDL's own queue through a virtual joystick.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Input.h"
#include "platform/sdl/DeviceInput.h"

namespace {

// Feeds hand-made device events through DeviceInput and reads the engine's next snapshot.
class DeviceInputTest : public ::testing::Test {
  protected:
    DeviceInputTest() {
        platform::PointerGeometry g;
        // Window and screen have the same size, so x passes through unchanged and y is only
        // flipped.
        g.viewport = engine::Viewport::Fit(1280, 720, 1280, 720);
        devices.SetGeometry(g);
        // The clock reads the variable at each call, so a test moves time by assigning to it and
        // doesn't wait.
        devices.SetClock([this] { return now; });
    }

    void Key(SDL_Keycode code, bool down) {
        // Zeroing the event also leaves its repeat flag at 0, which makes this a fresh press.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = code;
        devices.Handle(e, feed);
    }
    void MouseButton(Uint8 button, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        devices.Handle(e, feed);
    }
    // SDL gives finger positions as fractions of the window, not pixels, with y growing downwards.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        devices.Handle(e, feed);
    }
    // One frame: the poll brackets around `events`, then the engine's snapshot.
    template <class F>
    void Frame(F events) {
        // The snapshot is taken last, so the expectations after a Frame see what its events did.
        // Polls without events matter too: a long press is noticed in one.
        devices.BeginPoll(feed);
        events();
        devices.EndPoll(feed);
        input.BeginFrame(feed);
    }
    void Frame() {
        Frame([] {});
    }

    double now = 0;
    platform::DeviceInput devices;
    engine::InputFeed feed;
    engine::Input input;
};

TEST_F(DeviceInputTest, MouseIsThePointerInScreenPoints) {
    // 620 down from the top of a window 720 high is 100 up from the bottom.
    Frame([&] { MouseButton(SDL_BUTTON_LEFT, true, 100, 620); });
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(input.mousePosition().x, 100);
    EXPECT_FLOAT_EQ(input.mousePosition().y, 100);
    // Two buttons change in one poll. The pointer ends where the later event put it, at the top
    // left corner, which is y = 720 in screen points.
    Frame([&] {
        MouseButton(SDL_BUTTON_LEFT, false, 100, 620);
        MouseButton(SDL_BUTTON_RIGHT, true, 0, 0);
    });
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FLOAT_EQ(input.mousePosition().y, 720);
}

TEST_F(DeviceInputTest, KeysThatMeanTheSameAreMerged) {
    Frame([&] { Key(SDLK_z, true); });
    EXPECT_TRUE(input.GetButtonDown("Submit"));
    EXPECT_TRUE(input.GetKeyDown("Z"));
    // Enter feeds the same button as Z, which is still held, so this is no new press.
    Frame([&] { Key(SDLK_RETURN, true); });
    EXPECT_FALSE(input.GetButtonDown("Submit"));
    // Letting go of Z while Enter is held keeps "Submit" held.
    Frame([&] { Key(SDLK_z, false); });
    EXPECT_TRUE(input.GetButton("Submit"));
    EXPECT_FALSE(input.GetButtonUp("Submit"));
    EXPECT_TRUE(input.GetKeyUp("Z"));
    Frame([&] { Key(SDLK_RETURN, false); });
    EXPECT_TRUE(input.GetButtonUp("Submit"));
}

TEST_F(DeviceInputTest, EscapeIsAKeyAndTheMenuButton) {
    Frame([&] { Key(SDLK_ESCAPE, true); });
    EXPECT_TRUE(input.GetKeyDown("Escape"));
    EXPECT_TRUE(input.GetButtonDown("Menu"));
}

TEST_F(DeviceInputTest, HeldDirectionsSetTheAxesAndOppositesCancel) {
    Frame([&] { Key(SDLK_LEFT, true); });
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1);
    EXPECT_TRUE(input.GetKeyDown("Left"));
    // D pushes right while the left arrow is still held: -1 and 1 make 0. Letting go of the arrow
    // then leaves D's 1 without a new press.
    Frame([&] { Key(SDLK_d, true); });
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
    Frame([&] { Key(SDLK_LEFT, false); });
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1);
    Frame([&] {
        Key(SDLK_d, false);
        Key(SDLK_w, true);
    });
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 1);
}

TEST_F(DeviceInputTest, ATapWithinOneFramePushesTheAxisForThatFrameOnly) {
    // By the end of the poll nothing is held, yet the push must still show for one frame, or a
    // quick tap would be lost. The empty frame after it brings the axis back to 0.
    Frame([&] {
        Key(SDLK_DOWN, true);
        Key(SDLK_DOWN, false);
    });
    EXPECT_EQ(input.GetAxisRaw("Vertical"), -1);
    Frame();
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0);
}

TEST_F(DeviceInputTest, KeyRepeatsAreNotNewPresses) {
    Frame([&] { Key(SDLK_x, true); });
    EXPECT_TRUE(input.GetButtonDown("Cancel"));
    // Built by hand because Key can't set the repeat flag. The button stays held but must not
    // report a second press.
    Frame([&] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = 1;
        e.key.keysym.sym = SDLK_x;
        devices.Handle(e, feed);
    });
    EXPECT_FALSE(input.GetButtonDown("Cancel"));
    EXPECT_TRUE(input.GetButton("Cancel"));
}

TEST_F(DeviceInputTest, FirstFingerIsThePrimaryButton) {
    Frame([&] {
        Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
        Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger is ignored
    });
    // Not pressed yet: a tap, a drag and a long press only tell apart later.
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FLOAT_EQ(input.mousePosition().x, 640);
    EXPECT_FLOAT_EQ(input.mousePosition().y, 360);
    // The second finger's release changes nothing, since the first is the one followed. The first
    // one's move makes it a drag, so the button goes down at the new place: 0.25 * 1280 = 320
    // across, and 720 - 0.75 * 720 = 180 up.
    Frame([&] {
        Finger(SDL_FINGERUP, 8, 0.1f, 0.1f);
        Finger(SDL_FINGERMOTION, 7, 0.25f, 0.75f);
    });
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FLOAT_EQ(input.mousePosition().x, 320);
    EXPECT_FLOAT_EQ(input.mousePosition().y, 180);
    Frame([&] { Finger(SDL_FINGERUP, 7, 0.25f, 0.75f); });
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(DeviceInputTest, ATapIsAClickAtTheFinger) {
    Frame([&] { Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f); });
    now = 0.1;
    // Lifting the finger early and without a move is what makes it a tap. The press shows in this
    // frame and the release in the next, so that each gets a snapshot of its own.
    Frame([&] { Finger(SDL_FINGERUP, 7, 0.25f, 0.5f); });
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(input.mousePosition().x, 320);
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(1));
}

TEST_F(DeviceInputTest, ALongPressHoldsTheSecondaryButtonAndNeverClicks) {
    Frame([&] { Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f); });
    now = 0.3;
    Frame();
    EXPECT_FALSE(input.GetMouseButton(1));
    // The limit lies between 0.3 and 0.6. No event arrives in this frame, so the poll itself has
    // to notice that the time is up.
    now = 0.6;
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    // Once the secondary button is held, moving the finger carries the pointer along (0.4 * 1280 =
    // 512) and doesn't turn the press into a drag.
    now = 2;
    Frame([&] { Finger(SDL_FINGERMOTION, 7, 0.4f, 0.5f); });
    EXPECT_TRUE(input.GetMouseButton(1));
    EXPECT_FLOAT_EQ(input.mousePosition().x, 512);
    Frame([&] { Finger(SDL_FINGERUP, 7, 0.4f, 0.5f); });
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    // A tap would report its release one frame after the finger lifts, so the check for a stray
    // click waits for this frame.
    Frame();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST_F(DeviceInputTest, LosingFocusLetsGoOfEverything) {
    Frame([&] {
        Key(SDLK_r, true);
        Key(SDLK_z, true);
        Key(SDLK_UP, true);
        MouseButton(SDL_BUTTON_LEFT, true, 10, 10);
    });
    // No key or button release is sent; the focus event alone must produce the releases and bring
    // the axis back to 0.
    Frame([&] {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        devices.Handle(e, feed);
    });
    EXPECT_TRUE(input.GetKeyUp("R"));
    EXPECT_TRUE(input.GetButtonUp("Submit"));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0);
}

TEST_F(DeviceInputTest, WhileSomethingListensAPressIsCaughtAndMeansNothingElse) {
    engine::InputCapture capture;
    devices.SetCapture(capture);
    capture.Listen(engine::InputCapture::Want::Key);
    Frame([&] { Key(SDLK_z, true); });
    EXPECT_FALSE(input.GetButtonDown("Submit"));
    EXPECT_FALSE(input.GetKeyDown("Z"));
    // The release of a caught key is held back as well, or the game would see a button let go that
    // it never saw pressed.
    Frame([&] { Key(SDLK_z, false); });
    EXPECT_FALSE(input.GetButtonUp("Submit"));
    const auto caught = capture.TakeResult();
    ASSERT_TRUE(caught.has_value());
    EXPECT_EQ(caught->name, "Z");
    // Escape gives up without reaching the menus that read it.
    capture.Listen(engine::InputCapture::Want::Key);
    Frame([&] { Key(SDLK_ESCAPE, true); });
    Frame([&] { Key(SDLK_ESCAPE, false); });
    EXPECT_FALSE(input.GetButtonDown("Menu"));
    EXPECT_FALSE(input.GetKeyUp("Escape"));
    // Giving up still leaves a result to take, marked as cancelled.
    EXPECT_TRUE(capture.TakeResult()->cancelled);
    // Done listening, the key means what it did.
    Frame([&] { Key(SDLK_z, true); });
    EXPECT_TRUE(input.GetButtonDown("Submit"));
}

TEST_F(DeviceInputTest, TheKeyboardAndTheMouseAreTheDeviceInHand) {
    engine::LastDevice last;
    devices.SetLastDevice(last);
    // Puts the controller in hand first, so that the change can only come from the key event; the
    // same is done again before the mouse.
    last.UseController(engine::GlyphFamily::Shapes);
    Frame([&] { Key(SDLK_LEFT, true); });
    EXPECT_FALSE(last.controller());
    last.UseController(engine::GlyphFamily::Shapes);
    Frame([&] { MouseButton(SDL_BUTTON_LEFT, true, 10, 10); });
    EXPECT_FALSE(last.controller());
}

TEST(GlyphFamily, PlayStationPadsAreMarkedWithShapesAndTheRestWithLetters) {
    const std::pair<SDL_GameControllerType, engine::GlyphFamily> cases[] = {
        {SDL_CONTROLLER_TYPE_PS3, engine::GlyphFamily::Shapes},
        {SDL_CONTROLLER_TYPE_PS4, engine::GlyphFamily::Shapes},
        {SDL_CONTROLLER_TYPE_PS5, engine::GlyphFamily::Shapes},
        {SDL_CONTROLLER_TYPE_XBOX360, engine::GlyphFamily::Letters},
        {SDL_CONTROLLER_TYPE_XBOXONE, engine::GlyphFamily::Letters},
        {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, engine::GlyphFamily::Letters},
        {SDL_CONTROLLER_TYPE_UNKNOWN, engine::GlyphFamily::Letters},
    };
    // The trace adds the type's number to a failure, which would otherwise not tell which row it
    // came from.
    for (const auto& [type, family] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(platform::GlyphFamilyOf(type), family);
    }
}

// A virtual controller, plugged in and out while running.
class ControllerTest : public DeviceInputTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // The virtual device has as many axes and buttons as SDL's controller enums, so the tests
        // can use those enum values as joystick indices.
        deviceIndex =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(deviceIndex, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(deviceIndex);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        // Delivers the event that announces the new device, so DeviceInput already has the
        // controller when a test starts.
        Poll();
    }
    void TearDown() override {
        // GoogleTest runs this even after a failed SetUp, and one test closes the joystick itself,
        // so the pointer may be null here.
        if (joystick) SDL_JoystickClose(joystick);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // Delivers SDL's pending events to the devices as one frame.
    void Poll() {
        // Values set on a virtual joystick turn into events only at an update. The loop then
        // empties the queue, so nothing is left over for a later frame.
        SDL_JoystickUpdate();
        Frame([&] {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                devices.Handle(e, feed);
        });
    }

    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(ControllerTest, AControllerPressMakesItTheDeviceInHandAndTheKeyboardTakesItBack) {
    engine::LastDevice last;
    devices.SetLastDevice(last);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    Poll();
    EXPECT_TRUE(last.controller());
    EXPECT_EQ(last.family(), engine::GlyphFamily::Letters);
    // B is still down on the controller here and through the next check. A button merely held
    // doesn't take the device back.
    Frame([&] { Key(SDLK_x, true); });
    EXPECT_FALSE(last.controller());
    // A stick at rest says nothing; pushed, it is the controller again.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 1000);
    Poll();
    EXPECT_FALSE(last.controller());
    // SDL's axes run from -32768 to 32767, so this is nearly a full push, while the 1000 before it
    // was about 3 percent.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Poll();
    EXPECT_TRUE(last.controller());
}

TEST_F(ControllerTest, ButtonsDpadAndStickWhilePluggedIn) {
    ASSERT_EQ(devices.controllerCount(), 1u);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    Poll();
    EXPECT_TRUE(input.GetButtonDown("Submit"));
    // A release and a press of different buttons fall into one poll, and both must show in the
    // same snapshot.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
    Poll();
    EXPECT_TRUE(input.GetButtonUp("Submit"));
    EXPECT_TRUE(input.GetButtonDown("Menu"));

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
    Poll();
    EXPECT_EQ(input.GetAxisRaw("Vertical"), -1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0);
    // SDL's stick gives negative values upwards, the reverse of the engine's "Vertical", so -30000
    // reads as 1. At 10000, not quite a third of the way, the other axis still reads as 0.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -30000);  // pushed up
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 10000);   // inside dead zone
    Poll();
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 1);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);

    // Pulled out while Start and the stick are held: nothing stays held.
    SDL_JoystickClose(joystick);
    // Tells TearDown that there is nothing left to close.
    joystick = nullptr;
    SDL_JoystickDetachVirtual(deviceIndex);
    Poll();
    EXPECT_EQ(devices.controllerCount(), 0u);
    EXPECT_TRUE(input.GetButtonUp("Menu"));
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0);
}

}  // namespace
