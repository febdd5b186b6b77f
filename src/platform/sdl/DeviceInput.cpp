/*
 * Routes SDL events to the part that understands them: mouse events go straight to the feed,
 * fingers through touch_, and keys and controllers through held_. Positions are first mapped from
 * the window to the virtual screen with the current geometry. touch_ turns one finger into button
 * changes, which ApplyTouch passes on after each finger event and again in EndPoll. pads_ owns the
 * open controllers by instance id, and events from other ids are ignored.
 */
#include "platform/sdl/DeviceInput.h"

#include <SDL_timer.h>
#include <SDL_touch.h>

#include <string>

#include "engine/Input.h"
#include "engine/Log.h"

namespace platform {

DeviceInput::~DeviceInput() {
    for (auto& [id, controller] : pads_)
        SDL_GameControllerClose(controller);
}

void DeviceInput::Pointer(float windowX, float windowY, engine::InputFeed& feed) {
    feed.SetPointer(engine::WindowToScreen(geometry_.viewport, geometry_.windowWidth,
                                           geometry_.windowHeight, geometry_.outputWidth,
                                           geometry_.outputHeight, windowX, windowY));
}

void DeviceInput::Handle(const SDL_Event& e, engine::InputFeed& feed) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events; the finger events already cover those, and
            // taking both would press twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            held_.PointerUsed();
            Pointer(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), feed);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            held_.PointerUsed();
            Pointer(static_cast<float>(e.button.x), static_cast<float>(e.button.y), feed);
            if (e.button.button == SDL_BUTTON_LEFT)
                feed.SetButton(0, e.type == SDL_MOUSEBUTTONDOWN);
            if (e.button.button == SDL_BUTTON_RIGHT) {
                feed.SetButton(1, e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            Finger(e.tfinger, feed);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(e.key, feed);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            AddController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemoveController(e.cdevice.which, feed);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            if (!pads_.contains(e.cbutton.which)) break;
            const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            held_.PadButton(e.cbutton.which, PadButtonName(button),
                            e.type == SDL_CONTROLLERBUTTONDOWN, feed);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (!pads_.contains(e.caxis.which)) break;
            const StickBinding b =
                BindingForControllerAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
            if (b.axis.empty()) break;
            // The direction is multiplied by the binding's sign, so an axis that runs the opposite
            // way can share the same name.
            held_.PadStick(e.caxis.which, b.axis, StickDirection(e.caxis.value) * b.sign, feed);
            break;
        }
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus may not arrive here, which
            // would leave inputs stuck down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(feed);
            break;
        default:
            break;
    }
}

void DeviceInput::Key(const SDL_KeyboardEvent& key, engine::InputFeed& feed) {
    // Auto-repeat is not a new press.
    if (key.repeat) return;
    const SDL_Keycode code = key.keysym.sym;
    held_.Key(std::to_string(code), KeyName(code), key.state == SDL_PRESSED, feed);
}

void DeviceInput::Finger(const SDL_TouchFingerEvent& f, engine::InputFeed& feed) {
    // One finger is the pointer; others are ignored until it lifts.
    const bool landing = f.type == SDL_FINGERDOWN && !touch_.fingerDown();
    if (!landing && !touch_.Tracks(f.fingerId)) return;
    // SDL gives finger positions as fractions of the window, so 0.5 across a 1280-point window is
    // 640.
    Pointer(f.x * geometry_.windowWidth, f.y * geometry_.windowHeight, feed);
    // Read back after the mapping, so touch_ measures movement in the same space as the pointer.
    const engine::Vec2 at = feed.pointer();
    const double now = Now();
    if (landing) {
        touch_.Down(f.fingerId, at, now);
    } else if (f.type == SDL_FINGERMOTION) {
        touch_.Move(f.fingerId, at, now);
    } else if (f.type == SDL_FINGERUP) {
        touch_.Up(f.fingerId, at, now);
    }
    ApplyTouch(feed);
}

void DeviceInput::ApplyTouch(engine::InputFeed& feed) {
    for (const engine::TouchPress::Change& change : touch_.TakeChanges())
        feed.SetButton(change.button, change.down);
}

double DeviceInput::Now() const {
    // Without a clock set, SDL's millisecond ticks are turned into seconds.
    return clock_ ? clock_() : SDL_GetTicks64() / 1000.0;
}

void DeviceInput::EndPoll(engine::InputFeed& feed) {
    // A finger held still sends no events, so only this tick lets its long press come due; the
    // change is applied within the same poll.
    touch_.Tick(Now());
    ApplyTouch(feed);
    held_.EndPoll(feed);
}

void DeviceInput::AddController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        engine::LogEvents::Raise(
            std::string("A game controller could not be opened: ") + SDL_GetError(), "",
            engine::LogType::Warning);
        return;
    }
    // An added event names a device index, while later events carry the instance id, so the id is
    // the key.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.contains(id)) {
        SDL_GameControllerClose(controller);  // already open: the open above took a second hold
        return;
    }
    pads_[id] = controller;
    held_.AddPad(id, GlyphFamilyOf(SDL_GameControllerGetType(controller)));
}

void DeviceInput::RemoveController(SDL_JoystickID id, engine::InputFeed& feed) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    held_.RemovePad(id, feed);
}

void DeviceInput::ReleaseAll(engine::InputFeed& feed) {
    touch_.Cancel();
    // Throws away any changes still pending, since the buttons are released directly below and a
    // late press must not follow.
    touch_.TakeChanges();
    feed.SetButton(0, false);
    feed.SetButton(1, false);
    held_.ReleaseAll(feed);
}

}  // namespace platform
