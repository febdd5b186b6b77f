#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/input/InputBindings.h"
#include "engine/input/InputCapture.h"
#include "engine/input/LastDevice.h"
#include "engine/input/TouchPress.h"
#include "engine/render/Viewport.h"
#include "platform/sdl/InputMapping.h"

namespace engine {
class InputFeed;
}

namespace platform {

// The window's size in points and in pixels, and where the virtual screen sits in it.
struct PointerGeometry {
    engine::Viewport viewport;
    int windowWidth = 1280;
    int windowHeight = 720;
    int outputWidth = 1280;
    int outputHeight = 720;
};

// Turns mouse, touch, keyboard and game controller events into the engine's input feed.
// Keys and buttons that mean the same thing (Z and Enter, the d-pad and the stick) are
// merged, so letting go of one while another is held keeps the meaning held.
class DeviceInput {
  public:
    DeviceInput() = default;
    ~DeviceInput();
    DeviceInput(const DeviceInput&) = delete;
    DeviceInput& operator=(const DeviceInput&) = delete;

    void SetGeometry(const PointerGeometry& geometry) { geometry_ = geometry; }
    // The table that says what keys and buttons mean; it must outlive its use here.
    void SetBindings(const engine::InputBindings& bindings) { bindings_ = &bindings; }
    // Where the next raw press goes while something listens for one, ahead of its meaning.
    void SetCapture(engine::InputCapture& capture) { capture_ = &capture; }
    // Told which device each real press came from.
    void SetLastDevice(engine::LastDevice& lastDevice) { lastDevice_ = &lastDevice; }
    // Seconds on any steady clock; a touch's long press is timed by it.
    void SetClock(std::function<double()> seconds) { clock_ = std::move(seconds); }
    // Call before the frame's events.
    void BeginPoll(engine::InputFeed& feed);
    void Handle(const SDL_Event& event, engine::InputFeed& feed);
    // Call after the frame's events: a direction pressed and released again within one frame
    // still pushes its axis for that frame, and a finger held still becomes a long press.
    void EndPoll(engine::InputFeed& feed);
    // Lets go of everything held, as when the window loses focus.
    void ReleaseAll(engine::InputFeed& feed);

    size_t controllerCount() const { return pads_.size(); }

  private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        std::set<SDL_GameControllerButton> held;
        std::map<std::string, int> sticks;  // axis name -> -1, 0 or 1
        engine::GlyphFamily family = engine::GlyphFamily::Letters;
    };

    void Pointer(float windowX, float windowY, engine::InputFeed& feed);
    void Key(const SDL_KeyboardEvent& key, engine::InputFeed& feed);
    void Finger(const SDL_TouchFingerEvent& finger, engine::InputFeed& feed);
    void ApplyTouch(engine::InputFeed& feed);
    double Now() const;
    void AddController(int deviceIndex);
    void RemoveController(SDL_JoystickID id, engine::InputFeed& feed);
    // Recomputes the merged virtual buttons and axes from what is held.
    void Refresh(engine::InputFeed& feed);
    int AxisNow(const std::string& axis) const;

    engine::PadBinding PadMeaning(SDL_GameControllerButton button) const;

    static const engine::InputBindings kDefaultBindings;
    const engine::InputBindings* bindings_ = &kDefaultBindings;
    engine::InputCapture ownCapture_;
    engine::InputCapture* capture_ = &ownCapture_;
    engine::LastDevice ownLastDevice_;
    engine::LastDevice* lastDevice_ = &ownLastDevice_;
    PointerGeometry geometry_;
    // What each held key meant when it went down, so that letting go undoes that.
    std::map<SDL_Keycode, engine::KeyBinding> heldKeys_;
    std::map<SDL_JoystickID, Pad> pads_;
    std::set<std::string> virtualHeld_;
    // Directions pressed during this poll, and the axes of those already released again.
    std::set<SDL_Keycode> keysPressedNow_;
    std::set<std::pair<SDL_JoystickID, SDL_GameControllerButton>> padPressedNow_;
    std::map<std::string, int> axisTaps_;
    engine::TouchPress touch_;
    std::function<double()> clock_;
};

}  // namespace platform
