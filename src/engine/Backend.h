#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;
class InputFeed;

// One resolution a display offers, in pixels.
struct DisplayMode {
    int width = 0;
    int height = 0;
    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

// The window's size in pixels and whether it fills the screen.
struct WindowMode {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    friend bool operator==(const WindowMode&, const WindowMode&) = default;
};

// Everything the engine and the game may ask of the platform: device input before each
// frame, drawing and sound after it, the display and window, and links. The engine always
// has one; with no window it is the headless backend.
class Backend {
  public:
    virtual ~Backend() = default;

    virtual void PollInput(Engine& engine, InputFeed& feed) = 0;
    virtual void Present(Engine& engine) = 0;

    // The resolutions the display offers, largest first, each once.
    virtual std::vector<DisplayMode> DisplayModes() const = 0;
    virtual WindowMode GetWindowMode() const = 0;
    // The platform may pick a nearby mode that it can give; GetWindowMode tells what it chose.
    virtual void SetWindowMode(const WindowMode& mode) = 0;
    // Shows the page in the user's browser; false when none could be opened. Only a safe web
    // link (engine/Links.h) reaches the platform: anything else is refused with a warning in
    // the log, here, so that no backend can forget the check.
    bool OpenLink(const std::string& url);

  protected:
    // Opens a link that has passed the check.
    virtual bool OpenWebLink(const std::string& url) = 0;
};

}  // namespace engine
