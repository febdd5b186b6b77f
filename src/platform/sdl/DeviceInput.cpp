#include "platform/sdl/DeviceInput.h"

#include <SDL_timer.h>
#include <SDL_touch.h>

#include "engine/Input.h"
#include "engine/Log.h"

namespace platform {

namespace {
const char* const kAxes[] = {"Horizontal", "Vertical"};
}

const engine::InputBindings DeviceInput::kDefaultBindings;

DeviceInput::~DeviceInput() {
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad.controller);
}

void DeviceInput::BeginPoll(engine::InputFeed& feed) {
    // Last frame's taps are over: back to what is held.
    if (!axisTaps_.empty()) {
        for (const char* axis : kAxes)
            feed.SetAxis(axis, static_cast<float>(AxisNow(axis)));
    }
    axisTaps_.clear();
    keysPressedNow_.clear();
    padPressedNow_.clear();
}

void DeviceInput::Pointer(float windowX, float windowY, engine::InputFeed& feed) {
    feed.SetPointer(engine::WindowToScreen(geometry_.viewport, geometry_.windowWidth,
                                           geometry_.windowHeight, geometry_.outputWidth,
                                           geometry_.outputHeight, windowX, windowY));
}

void DeviceInput::Handle(const SDL_Event& e, engine::InputFeed& feed) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            lastDevice_->UseKeyboard();
            Pointer(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), feed);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            lastDevice_->UseKeyboard();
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
            auto it = pads_.find(e.cbutton.which);
            if (it == pads_.end()) break;
            const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            const engine::PadBinding b = PadMeaning(button);
            if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                lastDevice_->UseController(it->second.family);
                if (capture_->OfferPadButton(PadButtonName(button))) break;
                it->second.held.insert(button);
                padPressedNow_.insert({it->first, button});
            } else {
                it->second.held.erase(button);
                if (!b.axis.empty() && padPressedNow_.contains({it->first, button})) {
                    axisTaps_[b.axis] = b.direction;
                }
            }
            Refresh(feed);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto it = pads_.find(e.caxis.which);
            if (it == pads_.end()) break;
            const StickBinding b =
                BindingForControllerAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
            if (b.axis.empty()) break;
            const int direction = StickDirection(e.caxis.value) * b.sign;
            if (direction != 0) lastDevice_->UseController(it->second.family);
            it->second.sticks[b.axis] = direction;
            Refresh(feed);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(feed);
            break;
        default:
            break;
    }
}

void DeviceInput::Key(const SDL_KeyboardEvent& key, engine::InputFeed& feed) {
    if (key.repeat) return;
    const SDL_Keycode code = key.keysym.sym;
    const engine::KeyBinding b = bindings_->ForKey(KeyName(code));
    const bool down = key.state == SDL_PRESSED;
    if (down) {
        lastDevice_->UseKeyboard();
        if (capture_->OfferKey(KeyName(code))) return;
    }
    if (!b.key.empty()) feed.SetKey(b.key, down);
    if (b.key.empty() && b.virtualButton.empty() && b.axis.empty()) return;
    if (down) {
        heldKeys_[code] = b;
        keysPressedNow_.insert(code);
    } else {
        heldKeys_.erase(code);
        if (!b.axis.empty() && keysPressedNow_.contains(code)) axisTaps_[b.axis] = b.direction;
    }
    Refresh(feed);
}

void DeviceInput::Finger(const SDL_TouchFingerEvent& f, engine::InputFeed& feed) {
    // One finger is the pointer; others are ignored until it lifts.
    const bool landing = f.type == SDL_FINGERDOWN && !touch_.fingerDown();
    if (!landing && !touch_.Tracks(f.fingerId)) return;
    Pointer(f.x * geometry_.windowWidth, f.y * geometry_.windowHeight, feed);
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

void DeviceInput::AddController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        engine::LogEvents::Raise(
            std::string("A game controller could not be opened: ") + SDL_GetError(), "",
            engine::LogType::Warning);
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.contains(id)) {
        SDL_GameControllerClose(controller);  // already open: the open above took a second hold
        return;
    }
    pads_[id].controller = controller;
    pads_[id].family = GlyphFamilyOf(SDL_GameControllerGetType(controller));
}

void DeviceInput::RemoveController(SDL_JoystickID id, engine::InputFeed& feed) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    Refresh(feed);
}

engine::PadBinding DeviceInput::PadMeaning(SDL_GameControllerButton button) const {
    return bindings_->ForPadButton(PadButtonName(button));
}

int DeviceInput::AxisNow(const std::string& axis) const {
    int sum = 0;
    for (const auto& [code, b] : heldKeys_) {
        if (b.axis == axis) sum += b.direction;
    }
    for (const auto& [id, pad] : pads_) {
        int padSum = 0;
        for (SDL_GameControllerButton button : pad.held) {
            const engine::PadBinding b = PadMeaning(button);
            if (b.axis == axis) padSum += b.direction;
        }
        if (padSum == 0) {
            auto it = pad.sticks.find(axis);
            if (it != pad.sticks.end()) padSum = it->second;
        }
        sum += padSum;
    }
    return CombineDirections(sum);
}

void DeviceInput::Refresh(engine::InputFeed& feed) {
    std::set<std::string> now;
    for (const auto& [code, b] : heldKeys_) {
        if (!b.virtualButton.empty()) now.insert(b.virtualButton);
    }
    for (const auto& [id, pad] : pads_) {
        for (SDL_GameControllerButton button : pad.held) {
            const engine::PadBinding b = PadMeaning(button);
            if (!b.virtualButton.empty()) now.insert(b.virtualButton);
        }
    }
    for (const std::string& name : now) {
        if (!virtualHeld_.contains(name)) feed.SetVirtualButton(name, true);
    }
    for (const std::string& name : virtualHeld_) {
        if (!now.contains(name)) feed.SetVirtualButton(name, false);
    }
    virtualHeld_ = std::move(now);
    for (const char* axis : kAxes)
        feed.SetAxis(axis, static_cast<float>(AxisNow(axis)));
}

double DeviceInput::Now() const {
    return clock_ ? clock_() : SDL_GetTicks64() / 1000.0;
}

void DeviceInput::EndPoll(engine::InputFeed& feed) {
    touch_.Tick(Now());
    ApplyTouch(feed);
    for (const auto& [axis, direction] : axisTaps_) {
        if (AxisNow(axis) == 0) feed.SetAxis(axis, static_cast<float>(direction));
    }
}

void DeviceInput::ReleaseAll(engine::InputFeed& feed) {
    for (const auto& [code, b] : heldKeys_) {
        if (!b.key.empty()) feed.SetKey(b.key, false);
    }
    heldKeys_.clear();
    for (auto& [id, pad] : pads_) {
        pad.held.clear();
        pad.sticks.clear();
    }
    touch_.Cancel();
    touch_.TakeChanges();
    feed.SetButton(0, false);
    feed.SetButton(1, false);
    Refresh(feed);
}

}  // namespace platform
