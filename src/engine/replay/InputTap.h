#pragma once

namespace engine {

class Engine;
class InputFeed;

// Sees the input feed at the start of every frame, after the devices have filled it and
// before the frame reads it: a recorder writes it down, a player replaces it.
class InputTap {
  public:
    virtual ~InputTap() = default;
    virtual void BeforeInput(Engine& engine, InputFeed& feed) = 0;
    // Whether the devices play no part in the game while this tap is on.
    virtual bool HoldsDevices() const { return false; }
};

}  // namespace engine
