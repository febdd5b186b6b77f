#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/HeldInputs.h"

namespace platform {

// One controller as the browser's Gamepad API reports it on one poll.
struct GamepadReading {
    int index = 0;
    std::string id;
    // Only the "standard" mapping says which button is where.
    std::string mapping;
    std::vector<bool> pressed;
    std::vector<float> axes;
};

// The engine's name for a button of the standard mapping by its index (0 the bottom face
// button ... 16 the centre button); empty for the triggers and anything past 16.
std::string StandardButtonName(int index);

// Which engine axis a standard axis drives and with which sign: axes 0 and 1 are the left
// stick, whose y grows downward while the engine's "Vertical" grows upward.
struct StandardAxis {
    std::string axis;
    int sign = 0;
};
StandardAxis StandardAxisBinding(int index);

// How a controller marks its face buttons, from the id string the browser gives it: Sony's
// pads by shapes, the rest by letters.
engine::GlyphFamily GamepadGlyphFamily(std::string_view id);

// Turns successive polls of the controllers into presses and releases on HeldInputs: the API
// only tells what is down now, so each poll is compared with the one before. A controller that
// is missing from a poll, or not in the standard mapping, lets go of all it held.
class GamepadTracker {
  public:
    void Update(const std::vector<GamepadReading>& readings, engine::HeldInputs& held,
                engine::InputFeed& feed);
    size_t connected() const { return last_.size(); }

  private:
    std::vector<GamepadReading> last_;
};

}  // namespace platform
