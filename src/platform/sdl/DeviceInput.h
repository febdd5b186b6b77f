#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <functional>
#include <map>
#include <string>

#include "engine/input/HeldInputs.h"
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
// What keys and controller buttons mean, merged, is engine::HeldInputs's.
class DeviceInput {
  public:
    DeviceInput() = default;
    ~DeviceInput();
    DeviceInput(const DeviceInput&) = delete;
    DeviceInput& operator=(const DeviceInput&) = delete;

    void SetGeometry(const PointerGeometry& geometry) { geometry_ = geometry; }
    // The table that says what keys and buttons mean; it must outlive its use here.
    void SetBindings(const engine::InputBindings& bindings) { held_.SetBindings(bindings); }
    // Where the next raw press goes while something listens for one, ahead of its meaning.
    void SetCapture(engine::InputCapture& capture) { held_.SetCapture(capture); }
    // Told which device each real press came from.
    void SetLastDevice(engine::LastDevice& lastDevice) { held_.SetLastDevice(lastDevice); }
    // Seconds on any steady clock; a touch's long press is timed by it.
    void SetClock(std::function<double()> seconds) { clock_ = std::move(seconds); }
    // Call before the frame's events.
    void BeginPoll(engine::InputFeed& feed) { held_.BeginPoll(feed); }
    void Handle(const SDL_Event& event, engine::InputFeed& feed);
    // Call after the frame's events: a direction pressed and released again within one frame
    // still pushes its axis for that frame, and a finger held still becomes a long press.
    void EndPoll(engine::InputFeed& feed);
    // Lets go of everything held, as when the window loses focus.
    void ReleaseAll(engine::InputFeed& feed);

    size_t controllerCount() const { return pads_.size(); }

  private:
    void Pointer(float windowX, float windowY, engine::InputFeed& feed);
    void Key(const SDL_KeyboardEvent& key, engine::InputFeed& feed);
    void Finger(const SDL_TouchFingerEvent& finger, engine::InputFeed& feed);
    void ApplyTouch(engine::InputFeed& feed);
    double Now() const;
    void AddController(int deviceIndex);
    void RemoveController(SDL_JoystickID id, engine::InputFeed& feed);

    PointerGeometry geometry_;
    engine::HeldInputs held_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    engine::TouchPress touch_;
    std::function<double()> clock_;
};

}  // namespace platform
