#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/input/InputBindings.h"
#include "engine/input/InputCapture.h"
#include "engine/input/LastDevice.h"

namespace engine {

class InputFeed;

// What is held on keyboards and controllers, merged into the virtual buttons and axes the
// game reads, for any platform. Keys and buttons that mean the same thing (Z and Enter, the
// d-pad and the stick) are merged, so letting go of one while another is held keeps the
// meaning held. Platforms name what was pressed; a key is told apart by the platform's own
// code for it, a controller by a number of the platform's choosing. While something listens
// for a raw press, a press goes there and means nothing else; every real press also tells
// which device is in hand.
class HeldInputs {
  public:
    HeldInputs();

    // The table that says what keys and buttons mean; it must outlive its use here.
    void SetBindings(const InputBindings& bindings) { bindings_ = &bindings; }
    const InputBindings& bindings() const { return *bindings_; }
    // Where the next raw press goes while something listens for one; it must outlive its use.
    void SetCapture(InputCapture& capture) { capture_ = &capture; }
    // Told which device each real press came from; it must outlive its use here.
    void SetLastDevice(LastDevice& lastDevice) { lastDevice_ = &lastDevice; }

    // Call before the frame's events.
    void BeginPoll(InputFeed& feed);
    // `keyName` is the engine's name for the key, empty when it has none.
    void Key(const std::string& code, const std::string& keyName, bool down, InputFeed& feed);
    // A pointer moved or pressed: the keyboard and mouse are in hand.
    void PointerUsed() { lastDevice_->UseKeyboard(); }
    // How controller `pad` marks its face buttons, for the hints once it is used.
    void AddPad(int pad, GlyphFamily family);
    void PadButton(int pad, const std::string& buttonName, bool down, InputFeed& feed);
    // `direction` is -1, 0 or 1 on the engine's axis, already past the dead zone.
    void PadStick(int pad, const std::string& axis, int direction, InputFeed& feed);
    void RemovePad(int pad, InputFeed& feed);
    // Call after the frame's events: a direction pressed and released again within one frame
    // still pushes its axis for that frame.
    void EndPoll(InputFeed& feed);
    // Lets go of every key and controller button, as when the window loses focus.
    void ReleaseAll(InputFeed& feed);

  private:
    struct Pad {
        std::set<std::string> held;
        std::map<std::string, int> sticks;  // axis name -> -1, 0 or 1
        GlyphFamily family = GlyphFamily::Letters;
    };

    // Recomputes the merged virtual buttons and axes from what is held.
    void Refresh(InputFeed& feed);
    int AxisNow(const std::string& axis) const;

    const InputBindings* bindings_;
    InputCapture ownCapture_;
    InputCapture* capture_ = &ownCapture_;
    LastDevice ownLastDevice_;
    LastDevice* lastDevice_ = &ownLastDevice_;
    // What each held key meant when it went down, so that letting go undoes that.
    std::map<std::string, KeyBinding> heldKeys_;
    std::map<int, Pad> pads_;
    std::set<std::string> virtualHeld_;
    // Directions pressed during this poll, and the axes of those already released again.
    std::set<std::string> keysPressedNow_;
    std::set<std::pair<int, std::string>> padPressedNow_;
    std::map<std::string, int> axisTaps_;
};

// The sign of the sum of pushes, so that opposite keys held together cancel out.
int CombineDirections(int sum);

// How far a stick must lean, from -1 to 1, before it counts as a push.
constexpr float kStickDeadZone = 0.5f;

// -1, 0 or 1 for a stick reading from -1 to 1, with a dead zone around the centre.
int StickDirection(float value, float deadZone = kStickDeadZone);

}  // namespace engine
