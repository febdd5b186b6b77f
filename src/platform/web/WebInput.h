#pragma once

// The page's devices for WebBackend. Calls, once a frame before the engine's step:
//   input.SetGeometry(viewport, canvasPixelsPerCssPixel);  // the viewport is in canvas pixels
//   input.Poll(engine, feed);
//   if (input.hadUserGesture()) audio.Unlock();
// SetWake(fn) is called from every DOM event the game may care about, for a loop at rest to ask
// for a frame; pollsEveryFrame() is true while a controller is connected, since the Gamepad API
// has no events for presses and must be polled, and while a finger is down. Poll(engine)
// also hands a listened-for press to engine.capture alone and tells engine.lastDevice which
// device is in hand; keys bound to "Fullscreen" switch the page's full screen.

#include <functional>
#include <string>
#include <vector>

#include "engine/input/HeldInputs.h"
#include "engine/input/TouchPress.h"
#include "engine/render/Viewport.h"
#include "platform/web/StandardGamepad.h"

namespace engine {
class Engine;
class InputFeed;
}  // namespace engine

namespace platform {

// Mouse, touch, keyboard and controllers in the browser, into the engine's input feed with the
// same meanings as in the window. DOM events are queued as they come and applied in Poll.
class WebInput {
  public:
    // The canvas as a CSS selector, e.g. "#canvas".
    explicit WebInput(std::string canvasSelector);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    void SetGeometry(const engine::Viewport& viewport, float canvasPixelsPerCssPixel);
    void Poll(engine::Engine& engine, engine::InputFeed& feed);
    // The same with the table of meanings given: what Poll(engine) does with the engine's.
    void Poll(const engine::InputBindings& bindings, engine::InputFeed& feed);
    // Whether the player has pressed, clicked or tapped anything yet: browsers let a page
    // make sound only after that.
    bool hadUserGesture() const { return hadUserGesture_; }

    void SetWake(std::function<void()> wake) { wake_ = std::move(wake); }
    // A held finger must be looked at each frame: holding it still becomes a long press.
    bool pollsEveryFrame() const { return pads_.connected() > 0 || touch_.fingerDown(); }

    // What a DOM callback queued; public for the callbacks only.
    struct Event {
        enum class Kind { Move, Button, FingerDown, FingerMove, FingerUp, Key, LetGo };
        Kind kind = Kind::Move;
        // Page (client) CSS pixels.
        float x = 0, y = 0;
        int button = 0;
        bool down = false;
        long finger = 0;
        double timeMs = 0;
        std::string code, keyName;
    };
    void Queue(Event event);
    void Wake();
    void NoteUserGesture() { hadUserGesture_ = true; }
    const std::string& canvasSelector() const { return canvas_; }
    // Whether a key going down is the page's full screen switch rather than the game's.
    bool TogglesFullscreen(const std::string& keyName, bool altHeld) const;

  private:
    void Apply(const Event& event, engine::InputFeed& feed);
    void Pointer(const Event& event, engine::InputFeed& feed);
    void Finger(const Event& event, engine::InputFeed& feed);
    void ApplyTouch(engine::InputFeed& feed);
    void PollGamepads(engine::InputFeed& feed);
    void LetGo(engine::InputFeed& feed);

    std::string canvas_;
    engine::Viewport viewport_;
    float pixelsPerCssPixel_ = 1;
    engine::HeldInputs held_;
    const engine::InputCapture* capture_ = nullptr;
    GamepadTracker pads_;
    std::vector<Event> queue_;
    std::function<void()> wake_;
    bool hadUserGesture_ = false;
    engine::TouchPress touch_;
};

}  // namespace platform
