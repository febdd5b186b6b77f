#pragma once

namespace engine {

class Engine;
class InputFeed;

// What a platform supplies to the frame step: device input before it, drawing and sound
// after it. The headless backend does nothing for either.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual void PollInput(Engine&, InputFeed&) {}
    virtual void Present(Engine&) {}
};

}  // namespace engine
