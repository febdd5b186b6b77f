#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Math.h"

namespace engine {

// What devices (or the script runner) report; applied at the start of the next frame.
class InputFeed {
  public:
    void SetPointer(Vec2 screenPosition) { pointer_ = screenPosition; }
    void SetButton(int button, bool down);
    void SetKey(const std::string& name, bool down);
    void SetVirtualButton(const std::string& name, bool down);
    void SetAxis(const std::string& name, float value) { axes_[name] = value; }
    // Drops the presses waiting for the next frame, as that frame's start would.
    void ForgetTaps();

    // What the next frame will see, for a recorder.
    Vec2 pointer() const { return pointer_; }
    bool button(int button) const { return Valid(button) && buttons_[button]; }
    bool buttonTapped(int button) const { return Valid(button) && tapped_[button]; }
    const std::set<std::string>& keys() const { return keys_; }
    const std::set<std::string>& keyTaps() const { return keyTaps_; }
    const std::set<std::string>& virtualButtons() const { return virtualButtons_; }
    const std::set<std::string>& virtualTaps() const { return virtualTaps_; }
    const std::map<std::string, float>& axes() const { return axes_; }

  private:
    static bool Valid(int button) { return button == 0 || button == 1; }

    friend class Input;
    Vec2 pointer_;
    bool buttons_[2] = {false, false};
    // Presses that were released again before the frame saw them still count once.
    bool tapped_[2] = {false, false};
    std::set<std::string> keys_, keyTaps_, virtualButtons_, virtualTaps_;
    std::map<std::string, float> axes_;
};

// The per-frame input snapshot. Pointer positions are in units of the virtual screen
// (Engine::screen, 1280 x 720), origin bottom left, y up, whatever the window's size. Button 0
// is the primary (the first finger too), 1 the secondary. A press and release that both came
// between two frames reads as down on the first, up on the next.
class Input {
  public:
    void BeginFrame(InputFeed& feed);

    Vec2 mousePosition() const { return pointer_; }
    bool GetMouseButtonDown(int button) const { return Valid(button) && down_[button]; }
    bool GetMouseButton(int button) const { return Valid(button) && held_[button]; }
    bool GetMouseButtonUp(int button) const { return Valid(button) && up_[button]; }

    // Keys by name: letters and digits as themselves ("R", "7"), the others by a word ("Escape",
    // "Return", "Left", "F10").
    bool GetKeyDown(const std::string& name) const { return keysDown_.contains(name); }
    bool GetKey(const std::string& name) const { return keysHeld_.contains(name); }
    bool GetKeyUp(const std::string& name) const { return keysUp_.contains(name); }

    // The virtual buttons "Submit", "Cancel", "Menu", "Help", "Restart" and "Panel" (and
    // "Fullscreen", which the window answers itself).
    bool GetButtonDown(const std::string& name) const { return Seen(buttonsDown_, name); }
    bool GetButton(const std::string& name) const { return Seen(buttonsHeld_, name); }
    bool GetButtonUp(const std::string& name) const { return Seen(buttonsUp_, name); }

    // The press of a virtual button has been answered (a control took it): from now until it
    // is let go, the button reads as not pressed, so nothing else answers it too.
    void Take(const std::string& name);

    // The raw axes "Horizontal" and "Vertical": -1, 0 or 1.
    float GetAxisRaw(const std::string& name) const;

  private:
    static bool Valid(int button) { return button == 0 || button == 1; }
    bool Seen(const std::set<std::string>& set, const std::string& name) const {
        return set.contains(name) && !taken_.contains(name);
    }
    static void Advance(std::set<std::string>& held, std::set<std::string>& down,
                        std::set<std::string>& up, const std::set<std::string>& now,
                        std::set<std::string>& taps);

    Vec2 pointer_;
    bool down_[2] = {}, held_[2] = {}, up_[2] = {};
    std::set<std::string> keysDown_, keysHeld_, keysUp_;
    std::set<std::string> buttonsDown_, buttonsHeld_, buttonsUp_;
    std::set<std::string> taken_;
    std::map<std::string, float> axes_;
};

}  // namespace engine
